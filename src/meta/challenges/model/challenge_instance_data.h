/*
 * Holds a challenge's state in three forms: the live instance, the record kept after it ended, and
 * a frozen copy for display. The live instance answers from its own fields, above all
 * CurrentScore, RewardTiers and LastSeenGroupId; several stage queries come in pairs, one taking a
 * group id and one passing LastSeenGroupId to it. No field links back to ChallengeModel, so a
 * setter called directly on an instance announces nothing. The instance and the snapshot implement
 * the same two interfaces, so display code can draw from either.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/time/vovezur_time.h"
#include "meta/challenges/challenge_requirements.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/data/elite_challenge.h"
#include "meta/challenges/data/event_item_data.h"
#include "meta/challenges/milestone_display_data.h"
#include "meta/challenges/model/elite_challenge_instance_data.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "meta/rewards/reward_state.h"
#include "meta/rewards/reward_with_fallback.h"
#include "meta/rewards/widgets/reward_progress.h"
#include "meta/shop/wallet/currency.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct EliteChallengeInstanceData;
struct MutatorData;
struct RewardTierData;
struct TimeSlotData;

class IChallengeProgress {
public:
    virtual ~IChallengeProgress() = default;
    virtual bool IsComplete() const = 0;
};

/// The rewards of a challenge that ended unclaimed, kept through its sunset.
struct SunsetChallengeInfo {
    std::string Id;
    RewardWithFallbackList Rewards;
    DateTime EndTime;
    std::string HeaderId;
    std::string Image;
    std::string ColorSchemaId;
    int SunsetPeriodInSeconds = 0;
};

/// The player's state of one running or recently ended challenge: the game data it was built from, its window,
/// scores, tiers, stages, elite part, bought access and requirements. Lives in `ChallengeModel`, which wraps every
/// change that must be saved.
struct ChallengeInstanceData : IRewardProgress, IChallengeProgress {
    static constexpr auto DefaultCity = "default";

    int64_t AbsoluteProgress() const override { return CurrentScore; }
    int PreviousRewardTarget() const override;
    int NextRewardTarget() const override;
    bool HasUnclaimedReward() const override;
    bool IsComplete() const override;
    // Another name for HasUnclaimedReward; the overload with a group id narrows the question to
    // one stage.
    bool HasClaimableRewards() const { return HasUnclaimedReward(); }
    bool HasClaimableRewards(int groupId) const;
    bool IsCompleteAndClaimed() const;
    // The start belongs to the window and the end does not: a window from 10:00 to 12:00 runs at
    // 10:00 and no longer at 12:00. With both dates at their default no time counts as running.
    bool IsRunning(DateTime now) const { return StartDate <= now && now < EndDate; }
    bool ShowUnrevealedState() const { return RevealReward != nullptr; }
    bool SetScore(int64_t score);
    void SetLastSeenScoreFromRewards();

    int GetHighestGroupId() const;
    // Needs both a group above 0 and unlock offsets; tiers spread over groups without any offset
    // still count as unstaged.
    bool IsStagedChallenge() const { return GetHighestGroupId() > 0 && !GroupRewardUnlockOffset.empty(); }
    bool IsLastStage() const { return LastSeenGroupId == GetHighestGroupId(); }
    bool IncreaseGroup();
    std::vector<Shared<RewardTierData>> GetRewardTiersByGroup(int groupId) const;
    // Filters by LastSeenGroupId even when the challenge is not staged, which is where it differs
    // from GetCurrentRewards.
    std::vector<Shared<RewardTierData>> GetRewardTiers() const { return GetRewardTiersByGroup(LastSeenGroupId); }
    /// The current stage's tiers when staged, else all.
    std::vector<Shared<RewardTierData>> GetCurrentRewards() const;
    // For a staged challenge this counts the current stage only, not the whole challenge.
    int GetTotalTiers() const { return static_cast<int>(GetCurrentRewards().size()); }
    int GetIndexOffsetByGroup(int groupId) const;
    int GetIndexOffset() const { return GetIndexOffsetByGroup(LastSeenGroupId); }
    int GetGroupHighestRequirement(int groupId) const;
    // For group 0 this asks about group -1, so GetGroupHighestRequirement has to cope with an id
    // that no tier carries.
    int GetPrevGroupHighestRequirement(int groupId) const { return GetGroupHighestRequirement(groupId - 1); }
    int GetHighestRequirement() const;
    int GetCurrentStageScore() const;
    bool IsGroupCompleted(int groupId) const;
    bool IsAllRewardsClaimedInGroup(int groupId) const { return IsGroupCompleted(groupId); }
    bool IsCurrentGroupCompleted() const { return IsGroupCompleted(LastSeenGroupId); }
    bool HasGroupLockedRewards(int groupId) const;
    bool HasCurrentGroupLockedRewards() const { return HasGroupLockedRewards(LastSeenGroupId); }
    /// Until the stage may be left; negative once passed, zero without an offset.
    TimeSpan GetGroupRemainingTime(int groupId, DateTime utcTime) const;
    // The wait for the next stage is the time left in the current one, so this passes
    // LastSeenGroupId itself, while GetNextGroupAccess passes the id plus one.
    TimeSpan GetNextGroupRemainingTime(DateTime utcTime) const {
        return GetGroupRemainingTime(LastSeenGroupId, utcTime);
    }
    bool GetGroupAccess(int groupId) const;
    // On the last stage this asks about an id beyond the highest group.
    bool GetNextGroupAccess() const { return GetGroupAccess(LastSeenGroupId + 1); }

    Shared<RewardTierData> GetNextLockedRewardTier() const;
    std::vector<Shared<RewardTierData>> GetLockedRewardTiers() const;
    int GetLockedTierIndex() const;
    std::vector<int> GetUnclaimedTierIndex() const;
    std::vector<int> GetUnclaimedExclusiveTierIndex() const;
    bool HasNonAdsUnclaimedReward() const;
    bool HasUnclaimedExclusiveReward() const;
    int NumUnclaimedReward() const;
    int NumClaimedReward() const;
    bool CanRewardTierBeClaimed(int index) const;
    static bool SetRewardState(RewardTierData& tier, RewardState state);
    // Marks the rewards only and leaves the tier's State alone. ChallengeModel::SetClaimedReward
    // is the operation that changes both.
    static bool SetClaimedReward(RewardTierData& tier, const RewardList& rewards) {
        return tier.SetClaimedRewards(rewards);
    }
    bool MarkAdTiersAsSeen();
    bool TryGetEventRewardItem(Shared<RewardItemData>& reward) const;
    void SetContext(Shared<Vovezur::EventItemContext> context) { EventItemContext = std::move(context); }

    // False without an elite part, so callers need no null check of their own.
    bool HasJoinedEliteChallenge() const { return EliteChallenge && EliteChallenge->Participating; }
    bool HasUnclaimedEliteReward() const;
    // Tests neither Participating nor the score: the elite part refuses only by tier index and
    // tier state.
    bool UnlockEliteReward(int tierIndex) { return EliteChallenge && EliteChallenge->UnlockEliteReward(tierIndex); }

    /// Refused while access is set.
    bool SetChallengeAccess(const Currency& payout, double endTimeTs);
    // Forgets the pending payment but leaves EndAccessTs as it is, so access already granted
    // stays.
    void ResetPendingTransactions() { PendingAccessTransaction.reset(); }
    /// Undoes a pending purchase.
    bool ResetAccessTransaction();
    // Both times are Unix milliseconds: an end of 90000 seen at 60000 gives 30.0 seconds. The
    // result is negative once access has run out, and also for the -1 that stands for no access.
    double GetTimeLeftSeconds(int64_t nowUnixMilliseconds) const {
        return (EndAccessTs - static_cast<double>(nowUnixMilliseconds)) / 1000.0;
    }
    bool AccessRequirementsMet() const;
    bool ProgressRequirementsMet() const;

    bool IsInSunset(DateTime now) const;
    // Moves the end one hour before the given time, so IsRunning is false from then on. StartDate
    // stays, so a challenge begun less than an hour ago ends up with its end before its start.
    void ForceExpire(DateTime now) { EndDate = now - TimeSpan::FromHours(1); }
    void BuildTimeSlot();

    std::string ChallengeID;
    std::string CurrentSetEntryID;
    /// Empty for a fallback entry.
    std::string CurrentSetEntryTimeSlot;
    bool Default = false;
    // May fall as well as rise, since ChallengeModel::SetScoreOverride accepts a lower score.
    int64_t CurrentScore = 0;
    int64_t HighScore = 0;
    int64_t LastSeenScore = 0;
    /// The current stage.
    int LastSeenGroupId = 0;
    DateTime StartDate = VovezurTime::MinValueUTC;
    DateTime EndDate = VovezurTime::MinValueUTC;
    int SunsetPeriodInSeconds = 0;
    /// Also the matchmaking value.
    int MultiplierOnStart = 1;
    Shared<EliteChallengeInstanceData> EliteChallenge;
    // Order matters: merging with the cloud pairs the two copies' tiers by position. Entries can
    // be null in stored data.
    std::vector<Shared<RewardTierData>> RewardTiers;
    // When empty, the challenge is not staged, whatever group ids its tiers carry.
    std::vector<int> GroupRewardUnlockOffset;
    // Written together with RoundingValue by ChallengeModel::SetRewardsScore.
    float RequirementsMultiplier = 1;
    int RoundingValue = 0;
    ChallengeSuccessParameter SuccessParameter = ChallengeSuccessParameter::Score;
    ChallengeSuccessBehaviour SuccessBehaviour = ChallengeSuccessBehaviour::SingleRun;
    std::string MatchmakingId;
    std::string RuleSetId;
    std::string RelatedChallenge;
    /// `CurrentScore` when the service last accepted it.
    int64_t LastSubmittedScore = 0;
    /// Unix milliseconds; -1 without bought access.
    double EndAccessTs = -1;
    // Can be null, in which case the model's cooldown operations do nothing.
    Shared<ChallengeRequirements> Requirements;
    ChallengeKind Kind = ChallengeKind::Daily;
    std::string TargetCity;
    std::string RouteConfig;
    // The type is written with its namespace because the member has the same name, which would
    // otherwise change the meaning of the plain name inside this struct.
    Shared<Vovezur::ParticipationCost> ParticipationCost;
    bool MarkAsSeen = false;
    int TooltipPriority = 0;
    bool Accessed = false;
    Shared<Vovezur::RunHint> RunHint;
    bool Debug = false;
    std::string GameMode = "default";
    std::vector<Shared<MutatorData>> Mutators;
    Shared<RewardItemData> RevealReward;
    std::optional<Currency> SkipStageCost;
    bool SkipStageByAds = false;
    Shared<Vovezur::EventItemContext> EventItemContext;

    // Not stored.
    std::optional<Currency> PendingAccessTransaction;
    bool IsUpcoming = false;
    Shared<TimeSlotData> EntryTimeSlot;
};

/// An instance's progress when a run started, for the widgets that animate to its state after the run.
struct ChallengeProgressSnapshot : IRewardProgress, IChallengeProgress {
    ChallengeProgressSnapshot() = default;
    explicit ChallengeProgressSnapshot(const ChallengeInstanceData& instance);

    int64_t AbsoluteProgress() const override { return CurrentScore; }
    int PreviousRewardTarget() const override { return PreviousTarget; }
    int NextRewardTarget() const override { return NextTarget; }
    bool HasUnclaimedReward() const override { return Unclaimed; }
    bool IsComplete() const override { return Complete; }

    // Plain values and no pointer to the instance, so a score gained during the run cannot alter
    // what the snapshot reports.
    bool Unclaimed = false;
    bool Complete = false;
    int64_t CurrentScore = 0;
    int PreviousTarget = 0;
    int NextTarget = 0;
};

}  // namespace Brantel::Vovezur
