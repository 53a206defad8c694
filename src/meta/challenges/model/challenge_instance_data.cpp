/*
 * Keeps the progress of one running challenge and answers questions about its score, stages,
 * rewards and access. The methods mostly walk `RewardTiers`, and several rely on its ascending
 * order of requirement. `SetScore` changes only the score: a tier stays `Locked` until its state
 * is set separately, so score and states must be updated together. Stages are the tiers' group
 * ids, and `IncreaseGroup` moves `LastSeenGroupId` through them. Setters return whether anything
 * changed, which lets a caller skip work after a call without effect.
 */
#include "core/time/vovezur_time.h"
#include "meta/challenges/challenge_requirements.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/data/elite_challenge.h"
#include "meta/challenges/data/event_item_data.h"
#include "meta/challenges/model/elite_challenge_instance_data.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "meta/rewards/reward_with_fallback.h"
#include "meta/rewards/widgets/reward_progress.h"
#include "meta/shop/wallet/currency.h"

#include <algorithm>

#include "core/requirements/requirements_factory.h"
#include "json/field_flag_attributes.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/elite_challenge_instance_data.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/describe.h"
#include "runner/powers/mutators/mutator_data.h"

namespace Brantel::Vovezur {

// The keys here begin with a capital letter, unlike those of `ChallengeInstanceData`, so they
// can't be swapped between the two records.
DESCRIBE(SunsetChallengeInfo) {
    FIELD(Id, "Id");
    FIELD(Rewards, "Rewards");
    FIELD(EndTime, "EndTime");
    FIELD(HeaderId, "HeaderId");
    FIELD(Image, "Image");
    FIELD(ColorSchemaId, "ColorSchemaId");
    FIELD(SunsetPeriodInSeconds, "SunsetPeriodInSeconds");
}

// `EntryTimeSlot` and `PendingAccessTransaction` have no key here, so they don't travel with the
// JSON; `BuildTimeSlot` makes the slot again from the stored dates.
DESCRIBE(ChallengeInstanceData) {
    FIELD(ChallengeID, "challengeId");
    FIELD(CurrentSetEntryID, "currentSetEntryID");
    FIELD(CurrentSetEntryTimeSlot, "currentSetEntryTimeSlot");
    FIELD(Default, "default");
    FIELD(CurrentScore, "currentScore");
    FIELD(HighScore, "highScore");
    FIELD(LastSeenScore, "lastSeenScore");
    FIELD(LastSeenGroupId, "lastSeenGroupId");
    FIELD(StartDate, "startDate", kForceSerialize);
    FIELD(EndDate, "endDate", kForceSerialize);
    FIELD(SunsetPeriodInSeconds, "sunsetPeriodInSeconds");
    FIELD(MultiplierOnStart, "multiplierOnStart", kForceSerialize);
    FIELD(EliteChallenge, "eliteChallenge");
    // The key differs from the member name; the tiers are stored along with their claim states.
    FIELD(RewardTiers, "rewardStates");
    FIELD(GroupRewardUnlockOffset, "rewardUnlockOffset");
    FIELD(RequirementsMultiplier, "requirementsMultiplier", kForceSerialize);
    FIELD(RoundingValue, "roundingValue");
    FIELD(SuccessParameter, "successParameter");
    FIELD(SuccessBehaviour, "successBehaviour");
    FIELD(MatchmakingId, "matchmakingId");
    FIELD(RuleSetId, "ruleSetId");
    FIELD(RelatedChallenge, "relatedChallenge");
    FIELD(LastSubmittedScore, "lastSubmittedScore");
    FIELD(EndAccessTs, "endAccess", kForceSerialize);
    FIELD(Requirements, "requirements");
    FIELD(Kind, "kind");
    FIELD(TargetCity, "targetCity");
    FIELD(RouteConfig, "routeConfig");
    FIELD(ParticipationCost, "participationCost");
    FIELD(MarkAsSeen, "markAsSeen");
    FIELD(TooltipPriority, "tooltipPriority");
    FIELD(Accessed, "accessed");
    FIELD(RunHint, "runHint");
    FIELD(Debug, "debug");
    FIELD(GameMode, "gameMode", kForceSerialize);
    FIELD(Mutators, "mutators", kForceSerialize);
    FIELD(RevealReward, "revealReward");
    FIELD(SkipStageCost, "skipStageCost");
    FIELD(SkipStageByAds, "skipStageByAds");
    FIELD(EventItemContext, "eventItemContext");
}

// Finds the last requirement below the score and stops at the first that isn't, which needs
// ascending tiers. With tiers at 100, 200 and 300 and a score of 250 it gives 200; below the first
// tier it gives 0.
int ChallengeInstanceData::PreviousRewardTarget() const {
    int target = 0;
    for (const Shared<RewardTierData>& tier : RewardTiers) {
        if (tier->RequiredScore >= CurrentScore) break;
        target = tier->RequiredScore;
    }
    return target;
}

// With tiers at 100, 200 and 300, a score of 250 gives 300. Once the score has reached the last
// tier, that tier's requirement stays the target; without tiers the result is 0.
int ChallengeInstanceData::NextRewardTarget() const {
    for (const Shared<RewardTierData>& tier : RewardTiers) {
        if (tier->RequiredScore > CurrentScore) return tier->RequiredScore;
    }
    return RewardTiers.empty() ? 0 : RewardTiers.back()->RequiredScore;
}

bool ChallengeInstanceData::HasUnclaimedReward() const {
    return std::ranges::any_of(RewardTiers, [](const Shared<RewardTierData>& tier) { return tier->IsUnclaimed(); });
}

bool ChallengeInstanceData::HasClaimableRewards(int groupId) const {
    return std::ranges::any_of(RewardTiers, [groupId](const Shared<RewardTierData>& tier) {
        return tier->GroupId == groupId && tier->IsUnclaimed();
    });
}

// Complete means that no tier is locked, so rewards may still wait to be claimed. An instance
// without tiers counts as complete.
bool ChallengeInstanceData::IsComplete() const {
    return std::ranges::none_of(RewardTiers,
                                [](const Shared<RewardTierData>& tier) { return tier->State == RewardState::Locked; });
}

bool ChallengeInstanceData::IsCompleteAndClaimed() const {
    return std::ranges::all_of(RewardTiers, [](const Shared<RewardTierData>& tier) { return tier->IsClaimed(); });
}

// The score only rises: an equal or lower value is ignored and returns false.
bool ChallengeInstanceData::SetScore(int64_t score) {
    if (score <= CurrentScore) return false;
    CurrentScore = score;
    return true;
}

// Raises the seen score to the highest claimed requirement and never lowers it: claimed tiers at
// 100 and 300 turn a seen score of 150 into 300, while 400 stays.
void ChallengeInstanceData::SetLastSeenScoreFromRewards() {
    for (const Shared<RewardTierData>& tier : RewardTiers) {
        if (tier->IsClaimed() && tier->RequiredScore > LastSeenScore) LastSeenScore = tier->RequiredScore;
    }
}

int ChallengeInstanceData::GetHighestGroupId() const {
    int highest = 0;
    for (const Shared<RewardTierData>& tier : RewardTiers)
        highest = std::max(highest, tier->GroupId);
    return highest;
}

// Stops at the highest stage: with groups 0 to 2, a call at 1 moves to 2 and the next returns
// false.
bool ChallengeInstanceData::IncreaseGroup() {
    if (LastSeenGroupId >= GetHighestGroupId()) return false;
    ++LastSeenGroupId;
    return true;
}

std::vector<Shared<RewardTierData>> ChallengeInstanceData::GetRewardTiersByGroup(int groupId) const {
    std::vector<Shared<RewardTierData>> tiers;
    for (const Shared<RewardTierData>& tier : RewardTiers) {
        if (tier->GroupId == groupId) tiers.push_back(tier);
    }
    return tiers;
}

// For a staged challenge an index into this list need not be an index into `RewardTiers`; don't
// pass one where the other is expected.
std::vector<Shared<RewardTierData>> ChallengeInstanceData::GetCurrentRewards() const {
    return IsStagedChallenge() ? GetRewardTiers() : RewardTiers;
}

// The position of the stage's first tier in `RewardTiers`: groups 0, 0, 1 give 2 for group 1. An
// unknown group also gives 0, the same as a stage that starts the list.
int ChallengeInstanceData::GetIndexOffsetByGroup(int groupId) const {
    for (size_t index = 0; index < RewardTiers.size(); ++index) {
        if (RewardTiers[index]->GroupId == groupId) return static_cast<int>(index);
    }
    return 0;
}

// Takes the last tier of the stage as its highest, so it depends on the ascending order. An
// unknown stage gives 0.
int ChallengeInstanceData::GetGroupHighestRequirement(int groupId) const {
    const std::vector<Shared<RewardTierData>> tiers = GetRewardTiersByGroup(groupId);
    return tiers.empty() ? 0 : tiers.back()->RequiredScore;
}

int ChallengeInstanceData::GetHighestRequirement() const {
    return RewardTiers.empty() ? 0 : RewardTiers.back()->RequiredScore;
}

// Compares the tiers instead of taking the last, so their order doesn't matter here.
int ChallengeInstanceData::GetCurrentStageScore() const {
    int highest = 0;
    for (const Shared<RewardTierData>& tier : GetRewardTiers())
        highest = std::max(highest, tier->RequiredScore);
    return highest;
}

// Tiers must be claimed, not just unlocked. A group without tiers passes, so a true result doesn't
// prove that the stage exists.
bool ChallengeInstanceData::IsGroupCompleted(int groupId) const {
    return std::ranges::all_of(RewardTiers, [groupId](const Shared<RewardTierData>& tier) {
        return tier->GroupId != groupId || tier->IsClaimed();
    });
}

bool ChallengeInstanceData::HasGroupLockedRewards(int groupId) const {
    return std::ranges::any_of(RewardTiers, [groupId](const Shared<RewardTierData>& tier) {
        return tier->GroupId == groupId && tier->State == RewardState::Locked;
    });
}

// Counts down to the hour at which the stage may be left. With offsets 24 and 48, group 1 has 18
// hours left 30 hours after the start. The result turns negative once the hour has passed, and an
// id outside the offsets gives zero.
TimeSpan ChallengeInstanceData::GetGroupRemainingTime(int groupId, DateTime utcTime) const {
    if (groupId < 0 || groupId >= static_cast<int>(GroupRewardUnlockOffset.size())) return TimeSpan::Zero();
    return StartDate + TimeSpan::FromHours(GroupRewardUnlockOffset[groupId]) - utcTime;
}

// Without requirements each stage is open.
bool ChallengeInstanceData::GetGroupAccess(int groupId) const {
    return !Requirements || Requirements->HasAccessToStage(groupId);
}

// Searches the tiers of all stages, not just the current one, and gives null when none is locked.
Shared<RewardTierData> ChallengeInstanceData::GetNextLockedRewardTier() const {
    for (const Shared<RewardTierData>& tier : RewardTiers) {
        if (tier->State == RewardState::Locked) return tier;
    }
    return nullptr;
}

std::vector<Shared<RewardTierData>> ChallengeInstanceData::GetLockedRewardTiers() const {
    std::vector<Shared<RewardTierData>> locked;
    for (const Shared<RewardTierData>& tier : IsStagedChallenge() ? GetRewardTiers() : RewardTiers) {
        if (tier->State == RewardState::Locked) locked.push_back(tier);
    }
    return locked;
}

// The index refers to `GetCurrentRewards`. When nothing is locked it falls back to the last tier,
// which makes it -1 for an empty list, so check before indexing.
int ChallengeInstanceData::GetLockedTierIndex() const {
    const std::vector<Shared<RewardTierData>> tiers = GetCurrentRewards();
    for (size_t index = 0; index < tiers.size(); ++index) {
        if (tiers[index]->State == RewardState::Locked) return static_cast<int>(index);
    }
    return static_cast<int>(tiers.size()) - 1;
}

// These indices refer to the full `RewardTiers` and so fit `CanRewardTierBeClaimed`.
std::vector<int> ChallengeInstanceData::GetUnclaimedTierIndex() const {
    std::vector<int> indices;
    for (size_t index = 0; index < RewardTiers.size(); ++index) {
        if (RewardTiers[index]->IsUnclaimed()) indices.push_back(static_cast<int>(index));
    }
    return indices;
}

// These indices refer to `GetCurrentRewards`, unlike those of `GetUnclaimedTierIndex`.
std::vector<int> ChallengeInstanceData::GetUnclaimedExclusiveTierIndex() const {
    const std::vector<Shared<RewardTierData>> tiers = GetCurrentRewards();
    std::vector<int> indices;
    for (size_t index = 0; index < tiers.size(); ++index) {
        if (tiers[index]->IsUnclaimedExclusive()) indices.push_back(static_cast<int>(index));
    }
    return indices;
}

bool ChallengeInstanceData::HasNonAdsUnclaimedReward() const {
    return std::ranges::any_of(RewardTiers,
                               [](const Shared<RewardTierData>& tier) { return tier->IsNonAdsUnclaimed(); });
}

bool ChallengeInstanceData::HasUnclaimedExclusiveReward() const {
    return std::ranges::any_of(GetCurrentRewards(),
                               [](const Shared<RewardTierData>& tier) { return tier->IsUnclaimedExclusive(); });
}

int ChallengeInstanceData::NumUnclaimedReward() const {
    return static_cast<int>(
        std::ranges::count_if(RewardTiers, [](const Shared<RewardTierData>& tier) { return tier->IsUnclaimed(); }));
}

int ChallengeInstanceData::NumClaimedReward() const {
    return static_cast<int>(
        std::ranges::count_if(RewardTiers, [](const Shared<RewardTierData>& tier) { return tier->IsClaimed(); }));
}

// Takes an index into the full tier list; one out of range gives false, so callers needn't check
// it first.
bool ChallengeInstanceData::CanRewardTierBeClaimed(int index) const {
    return index >= 0 && index < static_cast<int>(RewardTiers.size()) && RewardTiers[index]->IsUnclaimed();
}

bool ChallengeInstanceData::SetRewardState(RewardTierData& tier, RewardState state) {
    if (tier.State == state) return false;
    tier.State = state;
    return true;
}

// Moves only tiers in the plain `Unclaimed` state, so a second call finds nothing to do and
// returns false.
bool ChallengeInstanceData::MarkAdTiersAsSeen() {
    bool changed = false;
    for (const Shared<RewardTierData>& tier : RewardTiers) {
        if (tier->MustWatchAdToClaim() && tier->State == RewardState::Unclaimed) {
            tier->State = RewardState::Unclaimed_AdSeen;
            changed = true;
        }
    }
    return changed;
}

bool ChallengeInstanceData::TryGetEventRewardItem(Shared<RewardItemData>& reward) const {
    // Starts from the last tier, so the event item of the highest tier wins; within a tier the
    // first one does.
    for (auto tier = RewardTiers.rbegin(); tier != RewardTiers.rend(); ++tier) {
        for (const Shared<RewardWithFallback>& entry : (*tier)->Rewards) {
            if (entry && entry->Reward && entry->Reward->Type == RewardType::EventItem) {
                reward = entry->Reward;
                return true;
            }
        }
    }
    reward = nullptr;
    return false;
}

// The elite tiers are read only after the check for joining. Only the exact `Unclaimed` state
// counts here.
bool ChallengeInstanceData::HasUnclaimedEliteReward() const {
    if (!HasJoinedEliteChallenge()) return false;
    return std::ranges::any_of(EliteChallenge->RewardTiers, [](const Shared<EliteRewardTierData>& tier) {
        return tier && tier->State == RewardState::Unclaimed;
    });
}

// Refuses while an end time above 0 is set, even one that has already passed, so a second payment
// can't replace the first. The payout is kept so that `ResetAccessTransaction` can tell that there
// is a grant to take back.
bool ChallengeInstanceData::SetChallengeAccess(const Currency& payout, double endTimeTs) {
    if (EndAccessTs > 0) return false;
    PendingAccessTransaction = payout;
    EndAccessTs = endTimeTs;
    return true;
}

bool ChallengeInstanceData::ResetAccessTransaction() {
    if (!PendingAccessTransaction) return false;
    // Any value not above 0 lets `SetChallengeAccess` succeed again.
    EndAccessTs = -1;
    PendingAccessTransaction.reset();
    return true;
}

// An instance without requirements passes, here and in `ProgressRequirementsMet`.
bool ChallengeInstanceData::AccessRequirementsMet() const {
    return !Requirements || RequirementsFactory::Validate(Requirements->Access, true);
}

bool ChallengeInstanceData::ProgressRequirementsMet() const {
    return !Requirements || RequirementsFactory::Validate(Requirements->Progress, true);
}

// The time after the end in which rewards can still be collected; it needs an unclaimed reward,
// and a period of 0 turns it off. Both limits count: an end at 12:00 with 3600 seconds covers
// 12:00 up to and including 13:00.
bool ChallengeInstanceData::IsInSunset(DateTime now) const {
    if (!HasUnclaimedReward() || SunsetPeriodInSeconds == 0) return false;
    const double seconds = (now - EndDate).TotalSeconds();
    return seconds >= 0 && seconds <= SunsetPeriodInSeconds;
}

// Takes the dates as they are now, so call it again after `StartDate` or `EndDate` changes. Each
// call makes a new slot, and holders of the earlier one keep the old times.
void ChallengeInstanceData::BuildTimeSlot() {
    EntryTimeSlot = MakeShared<TimeSlotData>();
    EntryTimeSlot->ID = ChallengeID;
    EntryTimeSlot->StartTime = StartDate;
    EntryTimeSlot->EndTime = EndDate;
}

// Records the results at this moment, so that a snapshot taken before a change can be compared
// with the instance afterwards.
ChallengeProgressSnapshot::ChallengeProgressSnapshot(const ChallengeInstanceData& instance)
    : Unclaimed(instance.HasUnclaimedReward()),
      Complete(instance.IsComplete()),
      CurrentScore(instance.CurrentScore),
      PreviousTarget(instance.PreviousRewardTarget()),
      NextTarget(instance.NextRewardTarget()) {}

}  // namespace Brantel::Vovezur
