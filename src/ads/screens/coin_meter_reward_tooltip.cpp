#include "ads/screens/coin_meter_reward_tooltip.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "ui/tooltips/tooltip_kind.h"

namespace Brantel::Vovezur {

DESCRIBE(CoinMeterRewardTooltip) {
    FIELD(_rewardWidgets);
    FIELD(_localized);
}

Shared<CoinMeterRewardTooltipData> CoinMeterRewardTooltip::CreateData(TooltipLocale locale,
                                                                      std::optional<RewardWithFallbackList> rewards) {
    return MakeShared<CoinMeterRewardTooltipData>(std::move(locale), std::move(rewards));
}

void CoinMeterRewardTooltip::OnInitialize(CoinMeterRewardTooltipData& data) {
    // The data outlives the label: the tooltip keeps it for as long as it shows.
    _localized->SetText([data = _data] { return data->GetLocalizedText(); });
    if (data.Rewards) RefreshRewards(*data.Rewards);
}

void CoinMeterRewardTooltip::RefreshRewards(const RewardWithFallbackList& rewards) {
    RewardsManager& manager = AppManagers::Rewards();
    for (size_t index = 0; index < _rewardWidgets.size(); ++index) {
        const Ref<ModularRewardWidget>& widget = _rewardWidgets[index];
        // An unbound widget slot or an empty reward entry would throw when followed and leave the other widgets
        // unset; the slot is skipped and an empty entry hidden.
        if (!widget) continue;
        const bool shown = index < rewards.size() && rewards[index];
        widget->GetObject().SetActive(shown);
        if (shown) widget->SetData(manager.GetAvailableReward(*rewards[index]));
    }
}

namespace {

const TooltipKind kCoinMeterCenterTooltip(TooltipIdentifier::CoinMeterAwardCenter, "coin_meter_reward_tooltip");
const TooltipKind kCoinMeterRightTooltip(TooltipIdentifier::CoinMeterAwardRight, "coin_meter_reward_tooltip_right");

}  // namespace

}  // namespace Brantel::Vovezur
