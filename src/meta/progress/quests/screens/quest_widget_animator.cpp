/*
 * Builds tweens that scale the object to zero and up again, in unscaled time so that a slowed game
 * clock does not stretch them.
 */
#include "meta/progress/quests/screens/quest_widget_animator.h"

#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE(QuestWidgetAnimator) {
    FIELD(_inTime);
    FIELD(_outTime);
    FIELD(_inEase);
    FIELD(_outEase);
}

// The animator.

Tween QuestWidgetAnimator::EaseIn() {
    return Tweens::Scale(&GetTransform(), 0.0f, _inTime).SetEase(_inEase).SetUnscaled();
}

Tween QuestWidgetAnimator::EaseOut() {
    // Ends at scale 1, whatever the scale was before the shrink.
    return Tweens::Scale(&GetTransform(), 1.0f, _outTime).SetEase(_outEase).SetUnscaled();
}

}  // namespace Brantel::Vovezur
