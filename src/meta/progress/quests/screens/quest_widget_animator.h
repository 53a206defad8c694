#pragma once

#include "platform/animation/ease.h"
#include "platform/animation/tween.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// The shrink and grow of a quest row or the refresh panel, for the board's sequences.
class QuestWidgetAnimator final : public Component {
public:
    /// To nothing over `inTime`.
    Tween EaseIn();
    /// Back to its size over `outTime`.
    Tween EaseOut();
    void AppendAnimateIn(const TweenSequence& sequence) { sequence.Append(EaseIn()); }
    void AppendAnimateOut(const TweenSequence& sequence) { sequence.Append(EaseOut()); }
    void InsertAnimateIn(const TweenSequence& sequence, float time) { sequence.Insert(time, EaseIn()); }
    void InsertAnimateOut(const TweenSequence& sequence, float time) { sequence.Insert(time, EaseOut()); }

private:
    DESCRIBED(QuestWidgetAnimator);

    float _inTime = 0.4f;
    float _outTime = 0.8f;
    Ease _inEase = Ease::InBack;
    Ease _outEase = Ease::OutQuint;
};

}  // namespace Brantel::Vovezur
