/*
 * Fills one day of the streak: SetData sets the reward and its label, and SetRewardStatus switches
 * the elements that mark the day as current or collected. Enabling and disabling the widget also
 * switches the reward root when a 3D model is used.
 */
#include "meta/events/hunts/screens/word_hunt_day_reward_widget.h"

#include "meta/rewards/widgets/reward_item_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(WordHuntDayRewardWidget) {
    FIELD(_rewardWidget);
    FIELD(_dayText, OptionalReference());
    FIELD(_use3DModel);
    FIELD(_rewardRoot, OptionalReference());
    FIELD(_currentDayElements);
    FIELD(_collectedElements);
}

// A day's reward.

void WordHuntDayRewardWidget::SetData(const Shared<RewardItemData>& reward, int streakTarget, bool isMax) {
    _rewardWidget->SetData(reward, _use3DModel, true);
    if (_dayText) {
        // The suffix marks the last reward, which also stands for later days: a target of 7 ends
        // in "7+", earlier ones in the bare number.
        _dayText->SetText(fmt::format("{0} {1}{2}", Translate(DayKey), streakTarget, isMax ? MaxStreakSuffix : ""));
    }
}

void WordHuntDayRewardWidget::SetRewardStatus(bool isCurrent, bool wasCollected) {
    for (const Ref<SceneObject>& element : _currentDayElements) {
        // Empty places in the list are skipped.
        if (element) element->SetActive(isCurrent);
    }
    for (const Ref<SceneObject>& element : _collectedElements) {
        if (element) element->SetActive(wasCollected);
    }
}

void WordHuntDayRewardWidget::OnEnabled() {
    if (_use3DModel && _rewardRoot) _rewardRoot->SetActive(true);
}

void WordHuntDayRewardWidget::OnDisabled() {
    if (_use3DModel && _rewardRoot) _rewardRoot->SetActive(false);
}

}  // namespace Brantel::Vovezur
