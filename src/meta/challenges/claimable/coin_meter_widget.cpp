/*
 * Feeds the shared rewarded meter from one challenge instance: the scores, groups and reward tiers
 * it works with are read from `_instanceData`. SetupChallenge stores the instance and starts the
 * meter, AddEntries turns the tiers into claimable entries, and OnWidgetCreated hands the same
 * instance to the slots, which need its challenge id for their tooltip line. Claims and seen marks
 * go back through the challenge manager and its model, so the widget keeps no progress of its own.
 */
#include "meta/challenges/claimable/coin_meter_widget.h"

#include <cmath>

#include "ads/placements/ad_placement_options_id.h"
#include "ads/screens/coin_meter_reward_tooltip.h"
#include "app/app_managers.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_model.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(CoinMeterWidget) {}

DESCRIBE(CoinMeterRewardWidget) {
    FIELD(_isLastReward);
}

// The instance is stored before Initialize because the overrides below answer from it. A null
// instance is stored too but starts nothing: the value and group queries then give 0, and the
// claim methods have no effect.
void CoinMeterWidget::SetupChallenge(Shared<ChallengeInstanceData> instance) {
    _instanceData = std::move(instance);
    if (!_instanceData) return;
    AppManagers::Challenges().MarkAdTierAsSeen(*_instanceData);
    Initialize();
}

DetailedRewardOrigin CoinMeterWidget::GetDetailedRewardOrigin(int globalIndex) const {
    return ChallengeManager::GetDetailedOrigin(*_instanceData, globalIndex);
}

// Reads the instance without a null check, so it may run only after SetupChallenge was given one.
// Entries are added in tier order.
void CoinMeterWidget::AddEntries() {
    for (const Shared<RewardTierData>& tier : _instanceData->RewardTiers)
        AddEntry(MakeShared<ClaimableChallengeEntry>(tier));
}

float CoinMeterWidget::CurrentValue() const {
    return _instanceData ? static_cast<float>(_instanceData->CurrentScore) : 0.0f;
}

float CoinMeterWidget::LastSeenValue() const {
    return _instanceData ? static_cast<float>(_instanceData->LastSeenScore) : 0.0f;
}

int CoinMeterWidget::IndexOffset() const {
    return _instanceData ? _instanceData->GetIndexOffsetByGroup(CurrentGroupId()) : 0;
}

int CoinMeterWidget::LastSeenGroupId() const {
    return _instanceData ? _instanceData->LastSeenGroupId : 0;
}

int CoinMeterWidget::HighestGroupId() const {
    return _instanceData ? _instanceData->GetHighestGroupId() : 0;
}

void CoinMeterWidget::OnWidgetCreated(RewardedMeterReward& slot) {
    if (auto* coinSlot = dynamic_cast<CoinMeterRewardWidget*>(&slot)) coinSlot->SetupChallenge(_instanceData);
}

void CoinMeterWidget::TryUpdateLastSeenValue(float value) {
    if (!_instanceData) return;
    const float limited =
        std::min(value, static_cast<float>(_instanceData->GetGroupHighestRequirement(CurrentGroupId())));
    if (static_cast<int64_t>(limited) > _instanceData->LastSeenScore) {
        AppManagers::Challenges().UpdateLastSeenScore(*_instanceData, static_cast<int64_t>(value));
    }
}

void CoinMeterWidget::OnPreclaimingRewards(ClaimableEntry& entry, int) {
    entry.TryApplyOptionalMultiplier();
}

RewardList CoinMeterWidget::GetClaimedRewardsFrom(int globalIndex) {
    // The index counts through the tiers of the whole instance, not those of the shown group. With
    // 5 tiers, 0 to 4 pass, while -1 or 5 gives an empty list.
    if (!_instanceData || globalIndex < 0 || globalIndex >= static_cast<int>(_instanceData->RewardTiers.size())) {
        return {};
    }
    return AppManagers::Rewards().GetClaimableRewardsForTier(*_instanceData->RewardTiers[globalIndex], -1);
}

void CoinMeterWidget::ClaimRewardsFrom(int globalIndex) {
    if (!_instanceData || globalIndex < 0 || globalIndex >= static_cast<int>(_instanceData->RewardTiers.size())) return;
    AppManagers::Challenges().MarkTierAsClaimed(_instanceData, _instanceData->RewardTiers[globalIndex], globalIndex,
                                                false, -1);
}

void CoinMeterWidget::UpdateLastSeenGroupId(int) {
    // The meter pages by itself: the group it shows now is the one the player has seen.
    if (!_instanceData) return;
    if (ChallengeModel* model = AppManagers::Challenges().Model()) {
        model->UpdateLastSeenGroupId(*_instanceData, CurrentGroupId());
    }
}

std::string CoinMeterRewardWidget::AdPlacement() const {
    return AdPlacementOptionsId::ChallengeReward.Value;
}

std::string CoinMeterRewardWidget::GetTooltipText() const {
    if (!_entry) return {};
    // Claimed is tested first, so a claimed slot says it was got whatever `_claimable` holds. A
    // claimable slot gets no line; only a locked one goes on to the requirement text.
    if (_entry->Claimed) return Translate("ui.common.yougot");
    if (_claimable) return {};
    const std::string challengeId = _instanceData ? _instanceData->ChallengeID : std::string();
    const std::string key = LocalizationHelper::GetChallengeRewardDescription(challengeId, _entry->HasEnforcedAds());
    return AppManagers::Localization().FormatString(
        key, LocalizationExtensions::ToFormattedNumber(static_cast<int>(_entry->Requirement)));
}

// The line is worked out when the tooltip calls the function, so it follows a later change of the
// entry, while the rewards are handed over here. The test of `self` gives an empty line once the
// slot is gone.
Shared<TooltipData> CoinMeterRewardWidget::CreateTooltipData(TooltipIdentifier& identifier) const {
    identifier = _isLastReward ? TooltipIdentifier::CoinMeterAwardRight : TooltipIdentifier::CoinMeterAwardCenter;
    // The coin meter's tooltip lists the slot's rewards under its line.
    return MakeShared<CoinMeterRewardTooltipData>(
        [self = Ref<const CoinMeterRewardWidget>(this)] { return self ? self->GetTooltipText() : std::string(); },
        _entry ? std::optional<RewardWithFallbackList>(_entry->Rewards) : std::nullopt);
}

}  // namespace Brantel::Vovezur
