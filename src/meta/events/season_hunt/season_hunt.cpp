/*
 * Answers how far the player has come in a season by reading the model's token count against a
 * ladder of tiers and a list of day-long parts. TierIndex names the tier being worked towards, and
 * the reward targets are totals since the season's start, from which the display methods subtract
 * to get single steps. The time gate depends on CurrentPart, so RefreshCurrentPart has to run
 * before Refresh, which stores the gate and the claimable tier in the tiers. The snapshot copies
 * these answers so that later progress can be compared with them.
 */
#include "meta/events/season_hunt/season_hunt.h"

#include <algorithm>
#include <cmath>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "meta/rewards/rewards_manager.h"

namespace Brantel::Vovezur {
namespace {

DateTime Now() {
    return AppCore::Time().UTCTime();
}

}  // namespace

std::vector<SeasonRewardStatus> SeasonHuntTier::GetMainRewardStatus() const {
    return MainRewardState ? MainRewardState->MainRewardsStatus : std::vector{SeasonRewardStatus::None};
}

void SeasonHuntTier::RefreshRewardState(const SeasonHuntModel& model) {
    // A tier that the model has no state for keeps the state it had, so a refresh doesn't lock it
    // again.
    if (const Shared<SeasonHuntRewardState> state = model.GetRewardForTier(TierIndex)) MainRewardState = state;
}

RewardList SeasonHuntTier::GetClaimedRewards() const {
    RewardList rewards;
    if (!MainRewardState || !MainRewardData) return rewards;
    // Statuses and rewards are paired by position, and the shorter list ends the loop: three
    // statuses with two rewards give at most two entries.
    for (size_t i = 0; i < MainRewardState->MainRewardsStatus.size() && i < MainRewardData->TierRewards.size(); ++i) {
        const Shared<RewardWithFallback>& reward = MainRewardData->TierRewards[i];
        if (!reward) continue;
        rewards.push_back(MainRewardState->MainRewardsStatus[i] == SeasonRewardStatus::ClaimedAsFallback
                              ? RewardsManager::GetFallbackRewardFrom(*reward)
                              : reward->Reward);
    }
    return rewards;
}

// An empty slot id means that no progress is stored yet, so there is nothing to reset. An expired
// season keeps its stored progress whatever the ids say.
bool SeasonHunt::ShouldReset() const {
    if (_model->CurrentTimeSlotId.empty() || Expired) return false;
    return _model->CurrentTimeSlotId != ID();
}

bool SeasonHunt::IsComplete() const {
    // The index must be past the end by more than one: with three tiers, index 3 is not complete
    // and index 4 is.
    return Data && TierIndex > static_cast<int>(Tiers.size());
}

int SeasonHunt::CurrentTokens() const {
    // When the model's progress belongs to another time slot, its tokens don't count for this
    // expired season.
    if (Expired && !HasSavedProgress()) return 0;
    return _model->CollectedTokens;
}

Shared<SeasonHuntTier> SeasonHunt::CurrentTier() const {
    if (Tiers.empty()) return nullptr;
    return TierIndex < static_cast<int>(Tiers.size()) ? Tiers[static_cast<size_t>(std::max(0, TierIndex))]
                                                      : Tiers.back();
}

bool SeasonHunt::CurrentTierRepeating() const {
    const Shared<SeasonHuntTier> tier = CurrentTier();
    return tier && tier->IsRepeatingTier;
}

int SeasonHunt::TierRequirement(int index) const {
    if (index < 0 || index >= static_cast<int>(Tiers.size())) return 0;
    return Tiers[static_cast<size_t>(index)]->TokensRequired();
}

int SeasonHunt::NextRewardTarget() const {
    const Shared<SeasonHuntTier> tier = CurrentTier();
    return tier ? tier->TokensRequired() : 0;
}

int SeasonHunt::PreviousRewardTarget() const {
    if (TierIndex == 0) return 0;
    // A complete season's index is one further past the ladder, hence the extra step back. With
    // three tiers at 5, 12 and 20, index 4 reads Tiers[2] and gives 20; index 4 - 1 would be out
    // of range and give 0.
    return TierRequirement(IsComplete() ? TierIndex - 2 : TierIndex - 1);
}

int SeasonHunt::RelativeDisplayTarget() const {
    if (IsComplete()) return CurrentTokens() - PreviousRewardTarget();
    if (TierIndex == 0) return 0;
    // Tokens that exactly meet the previous target still show the step they finished. With tiers
    // at 5, 12 and 20 and index 2, 12 tokens give 12 - 5 = 7, and 13 tokens give 20 - 12 = 8.
    if (CurrentTokens() == PreviousRewardTarget())
        return TierRequirement(TierIndex - 1) - TierRequirement(TierIndex - 2);
    return TierRequirement(TierIndex) - TierRequirement(TierIndex - 1);
}

bool SeasonHunt::HasUnclaimedReward() const {
    return std::ranges::any_of(_model->Rewards,
                               [](const Shared<SeasonHuntRewardState>& state) { return state->IsUnlocked(); });
}

// Compares tokens alone, so it can be true before TierIndex has moved far enough for IsComplete.
bool SeasonHunt::LastTierCompleted() const {
    return !Tiers.empty() && _model->CollectedTokens >= Tiers.back()->TokensRequired();
}

int SeasonHunt::LastUnlockedTierIndex() const {
    if (!Data) return 0;
    // Tier indices 0 and 1 both give 0, so a change of this value first appears when the index
    // reaches 2.
    return TierIndex == 0 ? 0 : TierIndex - 1;
}

// Null once the season is complete, since the index then lies past the last tier.
Shared<SeasonHuntTier> SeasonHunt::LastUnlockedTier() const {
    const int index = LastUnlockedTierIndex();
    return index < static_cast<int>(Tiers.size()) ? Tiers[static_cast<size_t>(index)] : nullptr;
}

Shared<SeasonHuntTier> SeasonHunt::GetTierByIndex(int index) const {
    if (index < 1 || index >= static_cast<int>(Tiers.size())) return nullptr;
    return Tiers[static_cast<size_t>(index)];
}

Shared<SeasonHuntTier> SeasonHunt::GetNextClaimableTier() const {
    if (Expired) return nullptr;
    for (const Shared<SeasonHuntRewardState>& state : _model->Rewards) {
        if (!state->IsUnlocked()) continue;
        for (const Shared<SeasonHuntTier>& tier : Tiers) {
            if (tier->TierIndex == state->TierIndex) return tier;
        }
        // The first unlocked state in the model's order decides; when the ladder lacks its tier,
        // later states are not tried.
        return nullptr;
    }
    return nullptr;
}

Shared<SeasonHuntRewardData> SeasonHunt::GetNextUnlockableRewardData() const {
    for (const Shared<SeasonHuntTier>& tier : Tiers) {
        if (!tier->IsMainRewardUnlockedOrClaimed()) return tier->MainRewardData;
    }
    return nullptr;
}

// Call after tokens, reward states, the current part or the tiers change, as the flags on the
// tiers are not updated otherwise. The claimable tier is found first because the loop compares
// each tier with it, so at most one tier object on the ladder is the claimable one.
void SeasonHunt::Refresh() {
    NextClaimableTier = GetNextClaimableTier();
    const bool gated = ReachedTimeGate();
    for (const Shared<SeasonHuntTier>& tier : Tiers) {
        tier->IsTimeGated = gated && !tier->IsRepeatingTier;
        tier->IsClaimable = tier == NextClaimableTier;
    }
}

// The regular tiers must be in place already, because the new tier's index is the ladder's length.
// Without data for that index nothing is added, so a caller that loops has to check whether the
// ladder grew.
void SeasonHunt::AddRepeatingTier() {
    if (!Data) return;
    const int index = static_cast<int>(Tiers.size());
    const Shared<SeasonHuntRewardData> data = Data->GetRewardDataForRepeatingTier(index);
    if (!data) return;
    auto tier = MakeShared<SeasonHuntTier>();
    tier->TierIndex = index;
    tier->MainRewardData = data;
    tier->IsRepeatingTier = true;
    tier->MainRewardState = _model->GetRewardForTier(index);
    Tiers.push_back(std::move(tier));
}

// Takes the earliest repeating tier that is paid for and unclaimed, so that rewards are offered in
// order; otherwise the end of the ladder.
Shared<SeasonHuntTier> SeasonHunt::GetRepeatingTierToDisplay() const {
    for (const Shared<SeasonHuntTier>& tier : Tiers) {
        if (tier->TierIndex >= NumberOfNonRepeatingTiers && HasEnoughTokensFor(*tier) && !tier->IsMainRewardClaimed()) {
            return tier;
        }
    }
    return Tiers.empty() ? nullptr : Tiers.back();
}

bool SeasonHunt::TryGetVisualStateForRepeatingTier(int tierIndex, SeasonHuntTierVisualState& visualState) const {
    visualState = SeasonHuntTierVisualState::Default;
    if (tierIndex < 0 || tierIndex >= static_cast<int>(Tiers.size())) return false;
    const SeasonHuntTier& tier = *Tiers[static_cast<size_t>(tierIndex)];
    if (!tier.IsRepeatingTier) return false;
    visualState = tier.IsClaimable ? SeasonHuntTierVisualState::Claimable : SeasonHuntTierVisualState::ClaimableBlocked;
    return true;
}

Shared<SeasonPartData> SeasonHunt::GetCurrentPart(DateTime currentTime) const {
    if (!Data || Data->SeasonParts.empty()) return nullptr;
    // Each part lasts one day from the slot's start. With three parts, 1.5 days give part 1, 5
    // days stay on part 2, and a time before the start gives part 0.
    const double days = std::floor((currentTime - TimeSlot.StartTime).TotalDays());
    const int last = static_cast<int>(Data->SeasonParts.size()) - 1;
    return Data->SeasonParts[static_cast<size_t>(std::clamp(static_cast<int>(days), 0, last))];
}

Shared<SeasonPartData> SeasonHunt::RefreshCurrentPart(DateTime currentTime) {
    CurrentPart = GetCurrentPart(currentTime);
    return CurrentPart;
}

int SeasonHunt::CurrentPartIndex() const {
    if (!Data || !CurrentPart) return -1;
    // Parts are matched by pointer, so after Data is replaced the old CurrentPart isn't found
    // until RefreshCurrentPart runs.
    const auto found = std::ranges::find(Data->SeasonParts, CurrentPart);
    return found == Data->SeasonParts.end() ? -1 : static_cast<int>(found - Data->SeasonParts.begin());
}

DateTime SeasonHunt::CurrentPartEndTime() const {
    // Part 0 ends one day after the start. Without a current part the index is -1, and the end is
    // the start itself.
    return TimeSlot.StartTime.AddDays(CurrentPartIndex() + 1);
}

bool SeasonHunt::IsCurrentPartExpired(DateTime currentTime) const {
    return Expired || CurrentPartEndTime() < currentTime;
}

bool SeasonHunt::IsOnLastPart() const {
    return Data && CurrentPart && CurrentPart == Data->GetLastPart();
}

bool SeasonHunt::ReachedTimeGate() const {
    if (!Data || !CurrentPart) return true;
    if (IsOnLastPart()) return false;
    // TotalTokens is measured against the whole season's count, so it is a running total over the
    // parts. The gate opens when the part's day ends, even if CurrentPart has not been refreshed.
    return _model->CollectedTokens >= CurrentPart->TotalTokens && Now() < CurrentPartEndTime();
}

// The season must not be null. _season is declared first and so is initialised first; the other
// members read from it because the parameter has been moved from. Expiry is not copied and stays
// live.
SeasonHuntProgressSnapshot::SeasonHuntProgressSnapshot(Shared<SeasonHunt> season)
    : _season(std::move(season)),
      _isComplete(_season->IsComplete()),
      _hasUnclaimedReward(_season->HasUnclaimedReward()),
      _currentTokens(_season->CurrentTokens()),
      _previousRewardTarget(_season->PreviousRewardTarget()),
      _nextRewardTarget(_season->NextRewardTarget()),
      _currentTierIndex(_season->CurrentTierIndex()),
      _currentTierRepeating(_season->CurrentTierRepeating()),
      _reachedTimeGate(_season->ReachedTimeGate()) {}

}  // namespace Brantel::Vovezur
