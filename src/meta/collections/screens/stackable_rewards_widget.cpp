#include "meta/collections/screens/stackable_rewards_widget.h"

#include <algorithm>

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/challenges/data/reward_tier.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_with_fallback.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Vovezur {

DESCRIBE(StackableRewardsWidget) {
    FIELD(_button);
    FIELD(_containersRoot);
    FIELD(_highlightsRoot);
    FIELD(_visibleRewards);
    FIELD(_stackedAmount);
    FIELD(_claimButton);
    FIELD(_claimRoot);
    FIELD(_showText);
}

namespace {

constexpr auto StackedFormat = "+{0}";

/// The reward a tier shows: what it gave once claimed, else what it would give now.
Shared<RewardItemData> ShownReward(const RewardTier& tier, const MeterStateData* state) {
    if (tier.Rewards.empty() || !tier.Rewards.front()) return nullptr;
    const RewardWithFallback& first = *tier.Rewards.front();
    if (state && state->Claimed) return state->IsAvailable ? first.Reward : first.FallbackReward;
    return AppManagers::Rewards().GetAvailableReward(first);
}

}  // namespace

// A stacked tier.

void StackableRewardsWidget::HandleClick() {
    if (_onClick) _onClick();
}

void StackableRewardsWidget::SetData(const Shared<RewardTier>& tier, const MeterStateData* state, bool claimable,
                                     std::function<void()> onClick) {
    _onClick = std::move(onClick);
    const int n = tier ? static_cast<int>(tier->Rewards.size()) : 0;
    for (int i = 0; i < std::ssize(_stackedAmount); ++i) {
        if (!_stackedAmount[i]) continue;
        const bool shown = n > 1 && i == n - 1 && _showText;
        _stackedAmount[i]->GetObject().SetActive(shown);
        if (shown) _stackedAmount[i]->SetValue(n - 1, StackedFormat);
    }
    // Clamped: a tier with no reward, or with more rewards than there are widgets, would index outside the widget
    // lists, and the meter would show no reward at all for it.
    const int slot = std::clamp(n - 1, 0, std::max(0, static_cast<int>(_visibleRewards.size()) - 1));
    if (tier && slot < std::ssize(_visibleRewards) && _visibleRewards[slot]) {
        _visibleRewards[slot]->SetData(ShownReward(*tier, state));
    }
    for (int j = 0; j < std::ssize(_containersRoot); ++j) {
        if (_containersRoot[j]) _containersRoot[j]->GetObject().SetActive(j == slot);
    }
    for (int k = 0; k < std::ssize(_highlightsRoot); ++k) {
        if (_highlightsRoot[k]) _highlightsRoot[k]->GetObject().SetActive(k == slot && claimable);
    }
    _claimRoot->SetActive(claimable);
    // Listened to once, however often the widget is filled: a second fill without a clear would otherwise run the
    // tap twice, a claim and then the meter popup.
    for (const Ref<ButtonBase>* button : {&_button, &_claimButton}) {
        (*button)->OnClick.RemoveAll(this);
        (*button)->OnClick.Add(this, &StackableRewardsWidget::HandleClick);
    }
}

void StackableRewardsWidget::Clear() {
    _button->OnClick.Clear();
    _claimButton->OnClick.Clear();
    _onClick = nullptr;
}

}  // namespace Brantel::Vovezur
