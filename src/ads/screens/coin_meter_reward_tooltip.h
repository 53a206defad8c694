#pragma once

#include <vector>

#include <optional>

#include "meta/rewards/reward_with_fallback.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_view.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class ModularRewardWidget;

/// What a meter's reward step shows when tapped: a line, and the rewards of the step (none leaves the widgets alone).
struct CoinMeterRewardTooltipData : TooltipData {
    CoinMeterRewardTooltipData(TooltipLocale localizedText, std::optional<RewardWithFallbackList> rewards)
        : LocalizedText(std::move(localizedText)), Rewards(std::move(rewards)) {}

    std::string GetLocalizedText() const { return LocalizedText ? LocalizedText() : std::string(); }

    TooltipLocale LocalizedText;
    std::optional<RewardWithFallbackList> Rewards;
};

/// The tooltip of a meter's reward step: its line, and one reward widget for each reward, as many as it has widgets;
/// each shows the reward as it can be given now, else its fallback. Shown with `TooltipIdentifier::CoinMeterAward...`.
class CoinMeterRewardTooltip final : public SimpleTooltip<CoinMeterRewardTooltipData> {
public:
    static Shared<CoinMeterRewardTooltipData> CreateData(TooltipLocale locale,
                                                         std::optional<RewardWithFallbackList> rewards);

protected:
    void OnInitialize(CoinMeterRewardTooltipData& data) override;

private:
    DESCRIBED(CoinMeterRewardTooltip);

    void RefreshRewards(const RewardWithFallbackList& rewards);

    std::vector<Ref<ModularRewardWidget>> _rewardWidgets;
    Ref<BaseLocalized> _localized;
};

}  // namespace Brantel::Vovezur
