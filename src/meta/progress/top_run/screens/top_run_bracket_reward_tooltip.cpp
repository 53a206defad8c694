/*
 * Fills the bracket tooltip with one reward row per reward, a title and a description. The two
 * texts are handed over as functions over the shared data, so each evaluation formats them anew
 * through the localization manager. The rows live only until the tooltip is disabled.
 */
#include "meta/progress/top_run/screens/top_run_bracket_reward_tooltip.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_manager.h"
#include "ui/tooltips/tooltip_kind.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(TopRunBracketRewardTooltip) {
    FIELD(_title);
    FIELD(_description);
    FIELD(_scoreColor);
    FIELD(_countColor);
    FIELD(_rewardTemplate);
    FIELD(_rewardsRoot);
}

// Only the translated bracket name is put in capitals here; the text around it is used as
// localized.
std::string TopRunBracketRewardTooltip::Title(const TopRunRewardsTooltipData& data) {
    return AppManagers::Localization().FormatString(RewardPopoverHeaderAllCaps,
                                                    Strings::ToUpper(Translate(data.BracketNameKey)));
}

std::string TopRunBracketRewardTooltip::Description(const TopRunRewardsTooltipData& data, Color scoreColor,
                                                    Color countColor) {
    const LocalizationManager& localization = AppManagers::Localization();
    std::string score;
    // A threshold of 0 leaves this part empty. With 0 and 3 users, the result is a blank followed
    // by the plural head count.
    if (data.ThreshHold > 0) {
        score = localization.FormatString(
            RewardPopoverScorePointsKey,
            Format("<color=#{0}>{1}</color>", scoreColor.ToHtmlRgba(), std::to_string(data.ThreshHold)));
    }
    std::string count;
    // One user takes the singular key, two or more the plural one, and 0 or less adds no head
    // count.
    if (data.MaxUsers >= 1) {
        count = localization.FormatString(
            data.MaxUsers > 1 ? RewardPopoverMaxUsersKeyPlural : RewardPopoverMaxUsersKeySingular,
            countColor.ToHtmlRgba(), data.MaxUsers, Translate(data.BracketNameKey));
    }
    return score + " " + count;
}

void TopRunBracketRewardTooltip::OnInitialize(TopRunRewardsTooltipData& data) {
    for (const Shared<RewardItemData>& reward : data.Rewards) {
        const Ref<BaseRewardWidget> row = Instantiate(_rewardTemplate, _rewardsRoot);
        row->SetData(reward);
        row->GetObject().SetActive(true);
        _rewards.push_back(row);
    }
    // The functions share ownership of the data, so it outlives this call for as long as either of
    // them is held.
    const Shared<TopRunRewardsTooltipData> kept = _data;
    _title->SetText([kept] { return Title(*kept); });
    _description->SetText(
        [kept, score = _scoreColor, count = _countColor] { return Description(*kept, score, count); });
}

void TopRunBracketRewardTooltip::OnDisabled() {
    for (const Ref<BaseRewardWidget>& row : _rewards) {
        // A row may have been destroyed already, so each reference is tested first. Clearing the
        // list then keeps a later disable from handling the same rows again.
        if (row) row->GetObject().Destroy();
    }
    _rewards.clear();
    SimpleTooltip::OnDisabled();
}

namespace {

const TooltipKind kBracketRewardTooltip(TooltipIdentifier::TopRunBracketReward, "tooltip_top_run_bracket");

}  // namespace

}  // namespace Brantel::Vovezur
