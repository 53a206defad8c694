/*
 * Declares the display of one streak day, which its owner fills through SetData and marks through
 * SetRewardStatus.
 */
#pragma once

#include <vector>

#include "meta/rewards/reward_item_data.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class RewardItemWidget;

/// The reward of one day of the word hunt's streak.
class WordHuntDayRewardWidget final : public Component {
public:
    static constexpr auto DayKey = "ui.time.day";
    static constexpr auto MaxStreakSuffix = "+";

    // `streakTarget` is the day's number as shown, counted from 1; `isMax` adds the suffix.
    void SetData(const Shared<RewardItemData>& reward, int streakTarget, bool isMax);
    void SetRewardStatus(bool isCurrent, bool wasCollected);

private:
    DESCRIBED(WordHuntDayRewardWidget);

    void OnEnabled() override;
    void OnDisabled() override;

    Ref<RewardItemWidget> _rewardWidget;
    Ref<TextLabel> _dayText;
    bool _use3DModel = false;
    // Optional; switched on and off with the widget, but only when `_use3DModel` is set.
    Ref<SceneObject> _rewardRoot;
    std::vector<Ref<SceneObject>> _currentDayElements;
    std::vector<Ref<SceneObject>> _collectedElements;
};

}  // namespace Brantel::Vovezur
