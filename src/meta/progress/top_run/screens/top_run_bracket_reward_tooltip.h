#pragma once

#include <string>
#include <vector>

#include "meta/rewards/reward_item_data.h"
#include "platform/base/color.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_view.h"

namespace Brantel {
class Transform;
}

namespace Brantel::Vovezur {

class BaseRewardWidget;
class RichTextLocalized;

/// What the bracket's tooltip lists: its rewards, its entry score and how many it takes.
struct TopRunRewardsTooltipData final : TooltipData {
    RewardList Rewards;
    std::string BracketNameKey;
    int64_t ThreshHold = 0;
    int MaxUsers = 0;
};

/// The rewards of a bracket, with what it takes to be in it.
class TopRunBracketRewardTooltip final : public SimpleTooltip<TopRunRewardsTooltipData> {
public:
    static constexpr auto RewardPopoverHeaderAllCaps = "ui.toprun.rewardPopoverHeaderAllCaps";
    static constexpr auto RewardPopoverScorePointsKey = "ui.toprun.rewardPopoverScorePoints";
    static constexpr auto RewardPopoverMaxUsersKeySingular = "ui.toprun.rewardPopoverPlayersSingular";
    static constexpr auto RewardPopoverMaxUsersKeyPlural = "ui.toprun.rewardPopoverPlayersPlural";

    static std::string Title(const TopRunRewardsTooltipData& data);
    /// The entry score's part, one blank, and the head count's part; either part may be empty.
    static std::string Description(const TopRunRewardsTooltipData& data, Color scoreColor, Color countColor);

protected:
    void OnInitialize(TopRunRewardsTooltipData& data) override;

private:
    DESCRIBED(TopRunBracketRewardTooltip);

    void OnDisabled() override;

    Ref<RichTextLocalized> _title;
    Ref<RichTextLocalized> _description;
    Color _scoreColor = Color::White();
    Color _countColor = Color::White();
    Ref<BaseRewardWidget> _rewardTemplate;
    Ref<Transform> _rewardsRoot;
    std::vector<Ref<BaseRewardWidget>> _rewards;
};

}  // namespace Brantel::Vovezur
