#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/time/vovezur_time.h"
#include "meta/challenges/challenge_requirements.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/milestone_display_data.h"
#include "meta/rewards/reward_state.h"
#include "meta/rewards/reward_with_fallback.h"
#include "meta/rewards/widgets/reward_progress.h"
#include "meta/shop/wallet/currency.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct MutatorData;
struct TimeSlotData;

class IChallengeProgress {
public:
    virtual ~IChallengeProgress() = default;
    virtual bool IsComplete() const = 0;
};

/// The player's state of one reward tier, with its own copies of the rewards.
struct RewardTierData : IRewardedGroupTier {
    bool MustWatchAdToClaim() const { return AdRequired && OptionalMultiplier == 0; }
    bool HasOptionalAd() const { return AdRequired && OptionalMultiplier > 0; }
    bool IsUnclaimed() const override {
        return State == RewardState::Unclaimed || State == RewardState::Unclaimed_AdSeen;
    }
    bool IsUnclaimedExclusive() const { return State == RewardState::Unclaimed; }
    bool IsNonAdsUnclaimed() const { return State == RewardState::Unclaimed && !MustWatchAdToClaim(); }
    bool IsClaimed() const { return State == RewardState::Claimed; }
    /// -1 is every group.
    bool IsInGroup(int groupId) const override { return groupId == -1 || groupId == GroupId; }
    RewardWithFallbackList GetRewards() const override { return Rewards; }
    /// With the optional ad watched, multiplies every reward and fallback. Each call multiplies again.
    void ApplyOptionalMultiplier();
    /// Marks the rewards claimed; true when there was one.
    bool SetClaimedRewards(const RewardList& rewards);
    bool Equals(const RewardTierData& other) const;

    RewardState State = RewardState::Locked;
    /// After the player's multiplier scaled it.
    int RequiredScore = 0;
    int OriginalRequiredScore = 0;
    bool AdRequired = false;
    int OptionalMultiplier = 0;
    bool ClaimedWithOptionalMultiplier = false;
    int GroupId = 0;
    RewardWithFallbackList Rewards;
    bool IsUnique = false;
};

struct EliteRewardTierData : RewardTierData {
    std::string Label;
};

/// The elite part of an instance: its tiers, of which at most one is open at a time.
struct EliteChallengeInstanceData {
    /// While participating, opens the highest tier that the score reaches.
    void UpdateEliteChallengeRewards(int64_t score);
    /// Opens a locked tier and locks the other open ones. Nothing opens once a tier is claimed, and a claimed tier is
    /// never locked again.
    bool UnlockEliteReward(int tierIndex);
    int GetUnlockedTierIndex() const;
    Shared<EliteRewardTierData> GetUnlockedTier() const;
    int GetClaimedTierIndex() const;

    std::string Id;
    std::string ReviveHint;
    std::vector<Shared<EliteRewardTierData>> RewardTiers;
    int UnlockingValue = 0;
    bool Unlocked = false;
    bool Participating = false;
    Shared<Vovezur::MilestoneDisplayData> MilestoneDisplayData;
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
    bool HasClaimableRewards() const { return HasUnclaimedReward(); }
    bool HasClaimableRewards(int groupId) const;
    bool IsCompleteAndClaimed() const;
    bool IsRunning(DateTime now) const { return StartDate <= now && now < EndDate; }
    bool ShowUnrevealedState() const { return RevealReward != nullptr; }
    bool SetScore(int64_t score);
    void SetLastSeenScoreFromRewards();

    int GetHighestGroupId() const;
    bool IsStagedChallenge() const { return GetHighestGroupId() > 0 && !GroupRewardUnlockOffset.empty(); }
    bool IsLastStage() const { return LastSeenGroupId == GetHighestGroupId(); }
    bool IncreaseGroup();
    std::vector<Shared<RewardTierData>> GetRewardTiersByGroup(int groupId) const;
    std::vector<Shared<RewardTierData>> GetRewardTiers() const { return GetRewardTiersByGroup(LastSeenGroupId); }
    /// The current stage's tiers when staged, else all.
    std::vector<Shared<RewardTierData>> GetCurrentRewards() const;
    int GetTotalTiers() const { return static_cast<int>(GetCurrentRewards().size()); }
    int GetIndexOffsetByGroup(int groupId) const;
    int GetIndexOffset() const { return GetIndexOffsetByGroup(LastSeenGroupId); }
    int GetGroupHighestRequirement(int groupId) const;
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
    TimeSpan GetNextGroupRemainingTime(DateTime utcTime) const {
        return GetGroupRemainingTime(LastSeenGroupId, utcTime);
    }
    bool GetGroupAccess(int groupId) const;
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
    static bool SetClaimedReward(RewardTierData& tier, const RewardList& rewards) {
        return tier.SetClaimedRewards(rewards);
    }
    bool MarkAdTiersAsSeen();
    bool TryGetEventRewardItem(Shared<RewardItemData>& reward) const;
    void SetContext(Shared<Vovezur::EventItemContext> context) { EventItemContext = std::move(context); }

    bool HasJoinedEliteChallenge() const { return EliteChallenge && EliteChallenge->Participating; }
    bool HasUnclaimedEliteReward() const;
    bool UnlockEliteReward(int tierIndex) { return EliteChallenge && EliteChallenge->UnlockEliteReward(tierIndex); }

    /// Refused while access is set.
    bool SetChallengeAccess(const Currency& payout, double endTimeTs);
    void ResetPendingTransactions() { PendingAccessTransaction.reset(); }
    /// Undoes a pending purchase.
    bool ResetAccessTransaction();
    double GetTimeLeftSeconds(int64_t nowUnixMilliseconds) const {
        return (EndAccessTs - static_cast<double>(nowUnixMilliseconds)) / 1000.0;
    }
    bool AccessRequirementsMet() const;
    bool ProgressRequirementsMet() const;

    bool IsInSunset(DateTime now) const;
    void ForceExpire(DateTime now) { EndDate = now - TimeSpan::FromHours(1); }
    void BuildTimeSlot();

    std::string ChallengeID;
    std::string CurrentSetEntryID;
    /// Empty for a fallback entry.
    std::string CurrentSetEntryTimeSlot;
    bool Default = false;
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
    std::vector<Shared<RewardTierData>> RewardTiers;
    std::vector<int> GroupRewardUnlockOffset;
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
    Shared<ChallengeRequirements> Requirements;
    ChallengeKind Kind = ChallengeKind::Daily;
    std::string TargetCity;
    std::string RouteConfig;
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

    bool Unclaimed = false;
    bool Complete = false;
    int64_t CurrentScore = 0;
    int PreviousTarget = 0;
    int NextTarget = 0;
};

/// The prize of one stage, for the stages indicator.
struct StagedRewardGroup {
    int StageNumber() const { return GroupId + 1; }

    Shared<RewardItemData> Reward;
    bool WasAvailable = false;
    int GroupId = 0;
};

/// What changed in a challenge: the payload of `ChallengeManager::OnChallengeUpdated`.
struct ChallengeUpdateData {
    std::string ChallengeID;
    Vovezur::RewardState RewardState = Vovezur::RewardState::Locked;
    int TierIndex = 0;
    bool IsEliteTier = false;
};

struct UpcomingChallengeInfo {
    Shared<ChallengeData> Data;
    DateTime NextStartTime;
};

}  // namespace Brantel::Vovezur
