#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/challenge_update_data.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "meta/challenges/progress_tracker.h"
#include "meta/rewards/reward_origin.h"
#include "platform/base/cancellation.h"
#include "platform/base/event.h"
#include "platform/base/object.h"
#include "platform/base/ordered_map.h"
#include "platform/base/ref.h"
#include "platform/base/task.h"

namespace Brantel {
class Transform;
}

namespace Brantel::Vovezur {

class ChallengeModel;
class ChallengesService;
class DerivedRewardResponse;
class ProfileModel;
struct AdPlacementData;
struct BaseResponse;
struct ChallengeResponse;
struct Milestone;
struct PurchaseEventData;
struct SubmitChallengeScoresRequest;
struct TimeSlotData;

/// How far the player is into the elite part of a challenge.
enum class EliteChallengeStatus { Ineligible = 0, Eligible = 1, Joined = 2 };

/// The one manager of the challenges, reached as `AppManagers::Challenges()`. It keeps the player's instances in the
/// current profile's `ChallengeModel`, builds them from the game data's "challenges" whenever the profile or the game
/// data changes (daily, coin-meter and city challenges, stages, elite parts, sunsets), has the scheduler process the
/// game data again when an instance starts or ends, and gives the inventory the item sources of its challenges.
///
/// A finished run reaches it through `ProgressTracker` under `ProgressProviderKey`: the run's challenge is that of
/// the `ChallengeInfo` of the current scene. Scores go to the challenge service only while the player is connected to
/// the social provider that shares them; a run made while the service is down is sent at the next chance.
///
/// Screens change challenges only through it, and refresh on its events. Main thread only.
class ChallengeManager final : public Object, public IProgressProvider {
public:
    static constexpr std::string_view ProgressProviderKey = "ChallengeManagerProvider";
    static constexpr std::string_view DailyChallengeId = "dailyChallenge";
    static constexpr std::string_view SunsetEventPrefix = "sunset_exp_";
    /// Stands for every upcoming challenge in `GetVisibleChallenges`.
    static constexpr std::string_view UpcomingId = "upcoming";
    /// The key of a revealed challenge: its id and the time slot of its set entry.
    static constexpr std::string_view ChallengeAndSetIdFormat = "{0}:{1}";
    /// The colour schema kind written into milestone display data.
    static constexpr std::string_view ChallengeColorSchemaType = "ChallengeWidgetColorSchema";

    ChallengeManager();
    ~ChallengeManager() override;

    void Initialize();

    // Events, in the order in which a claim raises them.

    /// A built instance (before it enters the model), or none when a hidden challenge is dropped.
    Event<std::string, Shared<ChallengeInstanceData>> OnChallengeCreated;
    Event<> OnChallengeRefreshedByEvents;
    Event<ChallengeUpdateData> OnChallengeUpdated;
    /// The handler lists that analytics listens to: the instance, and for a tier the tier and its index.
    using ChallengeAnalyticsEvent = Event<Shared<ChallengeInstanceData>, Shared<RewardTierData>, int>;
    using EliteChallengeJoinedAnalyticsEvent = Event<Shared<ChallengeInstanceData>>;
    using EliteChallengeClaimedAnalyticsEvent = Event<Shared<ChallengeInstanceData>, Shared<EliteRewardTierData>, int>;

    ChallengeAnalyticsEvent OnChallengeRewardUnlocked;
    ChallengeAnalyticsEvent OnChallengeRewardCollected;
    EliteChallengeClaimedAnalyticsEvent OnEliteChallengeRewardCollected;
    EliteChallengeJoinedAnalyticsEvent OnEliteChallengeJoined;
    Event<> OnUpdateChallengeNotifications;
    Event<Shared<ChallengeInstanceData>> OnChallengeGroupUpdated;
    Event<Shared<ChallengeInstanceData>> OnChallengeStartedFirstTime;
    Event<Shared<ChallengeInstanceData>> OnClearChallenge;
    Event<std::string, Currency> OnSkipCooldown;

    // Building and bookkeeping.

    /// Moves ended instances into sunsets and drops those that are no longer wanted.
    void CheckProfileChallenges();
    /// Builds new instances, sets up the upcoming ones, observes their time slots and drops expired sunsets.
    void HandleGameData();
    std::vector<Shared<ChallengeInstanceData>> BuildFromGameData();
    bool BuildChallengeFromGameData(const ChallengeData& data, Shared<ChallengeInstanceData>& instance);
    bool BuildChallengeAndRelatedFromGameData(std::string_view challengeId);
    static Shared<ChallengeRequirements> MergeAllRequirements(const ChallengeData& data,
                                                              const ChallengeSetEntry& entry);
    /// In single precision, truncated, then floored to the rounding step (below 1: none).
    static int GetRoundedScoreRequirement(int baseScore, float multiplier, int rounding);
    /// Registers the products of the collection's product-owned requirements, so that owning one rebuilds.
    void AddRequiredVisibilityListeners(const Shared<RequirementsCollection>& requirements);
    void AddChallenge(const Shared<ChallengeInstanceData>& instance);
    void AddIndividualChallenge(const std::string& challengeId, const Shared<ChallengeInstanceData>& instance);
    void TryRemoveIndividualChallenge(const std::string& challengeId);
    void AddItemSources();
    void ToggleRewardsFrom(const ChallengeInstanceData& instance, bool add);
    void ToggleRequirementsFrom(const ChallengeInstanceData& instance, bool add);
    void ProcessChallengeInSunset(const ChallengeInstanceData& instance, const ChallengeData& data);
    RewardWithFallbackList GetSunsetUnclaimedRewards(const ChallengeInstanceData& instance) const;
    /// Sorted by end time, earliest first.
    std::vector<Shared<SunsetChallengeInfo>> GetSunsetsByEndDate();
    bool HasPendingChallenge(std::string_view challengeId) const;
    bool HasPendingChallenge(const ChallengeInstanceData* instance) const;
    bool NeedsToClaimPreviousChallenge(const ChallengeInstanceData& instance) const;
    bool IsRelatedChallenge(const ChallengeInstanceData& instance) const;
    void SetupUpcomingChallenges();
    Shared<TimeSlotData> GetNextTimeSlot(const ChallengeData& data) const;
    /// When the set's slot starts next, by UTC; the maximum date, with `isHappening`, while it runs.
    static DateTime GetNextStartDate(const ChallengeSet& set, bool& isHappening);
    void UpdateNewChallengeNotification(const std::vector<Shared<ChallengeInstanceData>>& newInstances);
    /// By the UI data's order.
    void SortChallenges(std::vector<Shared<ChallengeInstanceData>>& instances) const;
    /// Below, at or above 0 as the first's order comes before, with or after the second's.
    int CompareChallenges(const Shared<ChallengeInstanceData>& a, const Shared<ChallengeInstanceData>& b) const;
    /// Checks the stored challenges and builds them again, with their item sources, as a fresh profile would.
    void Debug_FullRefresh();

    const OrderedMap<std::string, UpcomingChallengeInfo>& UpcomingChallenges() const { return _upcoming; }
    const ChallengeAccess& Access() const { return _access; }
    const Shared<ChallengeProgressSnapshot>& LastChallengeProgressSnapshot() const { return _lastSnapshot; }
    void SetLastChallengeProgressSnapshot(Shared<ChallengeProgressSnapshot> snapshot) {
        _lastSnapshot = std::move(snapshot);
    }

    // Runs.

    bool UpdateLocalProgress(const RunSessionData& sessionData) override;
    bool UpdateChallengeInstanceProgress(ChallengeInstanceData& instance, const RunSessionData& sessionData);
    static int64_t ScoreForRun(ChallengeSuccessParameter parameter, const RunSessionData& sessionData);
    static int64_t ClampStageChallenge(const ChallengeInstanceData& instance, int64_t newScore);
    bool UpdateChallengeInstance(ChallengeInstanceData& instance, int64_t newScore);
    void UpdateRewardStates(ChallengeInstanceData& instance, const std::string& challengeId, int64_t score);
    /// What the widgets have shown.
    void UpdateLastSeenScore(ChallengeInstanceData& instance, int64_t score);
    /// At a run's start, of the scene's challenge.
    void TakeProgressSnapshot();
    void GetRunMilestones(std::vector<Shared<Milestone>>& milestones);
    void FillMilestonesFrom(const ChallengeInstanceData& instance, std::vector<Shared<Milestone>>& milestones);
    bool IsChallengeActive(const ChallengeInstanceData& instance) const;
    /// At a run's end: puts the run's required character and board on cooldown.
    void SetCurrentChallengeFinish();
    void SkipStage(const Currency& price, const std::function<void(const PurchaseEventData&)>& callback);
    void GetStageSkipData(const ChallengeInstanceData& instance, std::optional<Currency>& price,
                          Shared<AdPlacementData>& placement) const;
    /// After the caller took the payment.
    void SkipCooldown(std::string_view challengeId, std::string_view itemId, bool character,
                      const std::function<void(const PurchaseEventData&)>& callback, bool alternativeCost);
    void TryIncreaseChallengeGroupOnStagedChallenges(const Shared<ChallengeInstanceData>& instance);
    void TryIncreaseChallengeGroup(const Shared<ChallengeInstanceData>& instance);
    std::vector<std::string> GetRunChallengeAnalyticsList() const;
    std::string GetRunChallengeAnalyticsMap() const;
    /// The challenge of the current scene's `ChallengeInfo`; null without one.
    static Shared<ChallengeInstanceData> RunChallenge();

    // Groups and scores.

    bool ShouldSubmitProgress() override;
    std::vector<Shared<ChallengeScore>> PackProgressForSubmission() override;
    void OnProgressSubmitSuccess() override;
    void OnProgressSubmitFailed() override {}
    std::string_view ProviderKey() const override { return ProgressProviderKey; }
    bool IsScoreShared() const;
    /// The id under which the service knows the challenge: the challenge and the player's country.
    std::string GetSubmissionChallengeId(std::string_view challengeId) const;
    Task<BaseResponse> SubmitNewHighScores(const SubmitChallengeScoresRequest& request);
    Task<> SubmitLocalChallengeProgress();
    /// Null when there is no group to show, also once `cancellation` is cancelled. Never fails. A cancellation
    /// stops the fetch when a reply arrives, not while a request is in flight: the reply is then not taken into use.
    Task<Shared<ChallengeGroup>> FetchChallengeGroup(std::string challengeId, CancellationToken cancellation = {});
    Task<Shared<ChallengeGroup>> ShowOrRequestCompetitorsAsync(std::string challengeId,
                                                               Shared<ChallengeInstanceData> instance,
                                                               CancellationToken cancellation = {});
    Task<Shared<ChallengeGroup>> CreateChallengeGroupAsync(std::string challengeId,
                                                           Shared<ChallengeInstanceData> instance,
                                                           CancellationToken cancellation = {});
    Task<ChallengeResponse> RequestChallengeGroup(std::string challengeId);
    Shared<ChallengeGroup> HandleGroupReceived(const std::string& challengeId, Shared<ChallengeGroup> group,
                                               const ChallengeInstanceData& instance);
    Shared<ChallengeMetaPlayer> GetDummyMePlayer(const ChallengeInstanceData& instance) const;
    /// Null when none is cached.
    Shared<ChallengeGroup> GetCachedGroup(std::string_view challengeId) const;

    // Claims, access and elite parts.

    /// Marks the tier claimed and returns its rewards, which the caller gives.
    RewardList MarkTierAsClaimed(const Shared<ChallengeInstanceData>& instance, const Shared<RewardTierData>& tier,
                                 int tierIndex, bool eliteTiers, int groupId);
    RewardList GetFreeClaimableRewards(const Shared<ChallengeInstanceData>& instance);
    /// Of the instance and its related one, merged.
    RewardList GetClaimAllRewards(const Shared<ChallengeInstanceData>& instance);
    void TestForOptionalMultiplier(RewardTierData& tier);
    void MarkAdTierAsSeen(ChallengeInstanceData& instance);
    /// After claiming on the challenge tab: drops what ended and builds the next.
    void RemoveIfNeeded(const ChallengeInstanceData& instance);
    void NotifyOnClearChallenge(const Shared<ChallengeInstanceData>& instance) { OnClearChallenge(instance); }
    std::vector<StagedRewardGroup> GetNonConsumeableStageRewards(const ChallengeInstanceData& instance) const;
    bool HasUnclaimedExclusiveRewards(const ChallengeInstanceData& instance) const;
    bool IsCompleteAndClaimed(const ChallengeInstanceData& instance) const;
    bool IsAnyEventInSunset() const;
    /// Pays every sunset's rewards once, flying from `from`.
    void ClaimAllMissedRewards(Ref<Transform> from);
    static RewardOrigin GetOrigin(const ChallengeInstanceData& instance);
    static DetailedRewardOrigin GetDetailedOrigin(const ChallengeInstanceData& instance, int globalRewardIndex);
    static bool TryGetChallengeIdFromDetailRewardOrigin(const DetailedRewardOrigin& origin, std::string& challengeId);
    AccessState GetAccessState(const ChallengeInstanceData* instance) const;
    bool IsAccessGranted(const ChallengeInstanceData& instance) const;
    double GetTimeLeftInChallenge(const ChallengeInstanceData& instance) const;
    double GetAccessToChallengeTimeLeft(const ChallengeInstanceData* instance) const;
    void PurchaseChallengeAccess(ChallengeInstanceData& instance, const Currency& price, float durationHours);
    void RefundAccessTransaction(ChallengeInstanceData& instance, const Currency& price);
    void MarkChallengeAsStarted(const Shared<ChallengeInstanceData>& instance);
    void JoinEliteChallenges(const Shared<ChallengeInstanceData>& instance);
    void TryUnlockEliteReward(ChallengeInstanceData& instance);
    EliteChallengeStatus GetEliteChallengeStatus(const ChallengeInstanceData& instance) const;
    EliteChallengeStatus GetEliteChallengeEligibility(const ChallengeInstanceData& instance) const;
    int GetRequiredEliteScore(const ChallengeInstanceData& instance) const;

    // Queries.

    Shared<ChallengeInstanceData> GetChallenge(std::string_view challengeId) const;
    bool TryGetChallenge(std::string_view challengeId, Shared<ChallengeInstanceData>& instance) const;
    Shared<ChallengeUIData> GetChallengeUIData(std::string_view challengeId) const;
    std::vector<Shared<ChallengeInstanceData>> GetActiveMainChallenges() const;
    std::vector<Shared<ChallengeInstanceData>> GetActiveChallenges() const;
    std::vector<Shared<ChallengeInstanceData>> GetAllChallenges() const;
    std::vector<Shared<ChallengeInstanceData>> GetCurrentChallenges() const { return GetAllChallenges(); }
    std::vector<Shared<ChallengeInstanceData>> GetCurrentChallengesByKind(ChallengeKind kind) const;
    Shared<ChallengeInstanceData> GetChallengeByGameMode(std::string_view gameMode) const;
    Shared<ChallengeInstanceData> GetChallengeInTargetCity(std::string_view cityId) const;
    DateTime GetCurrentSetEndDate(std::string_view challengeId) const;
    bool IsRunning(const ChallengeInstanceData& instance) const;
    bool HasAnyActiveChallenge() const;
    int GetFirstUnclaimedOrReadyChallengeIndex() const;
    bool IsRelatedChallenge(std::string_view challengeId, Shared<ChallengeInstanceData>& parent) const;
    /// The stored instances of the ids in order; "upcoming" adds unsaved ones for the upcoming challenges.
    std::vector<Shared<ChallengeInstanceData>> GetVisibleChallenges(const std::vector<std::string>& challengeIds) const;
    /// The challenge that the start popup advertises, or null.
    Shared<ChallengeInstanceData> GetNextChallengeToShow() const;
    Shared<ChallengeInstanceData> GetChallengeFromLastSeenPopup() const;
    bool ShouldShowChallengeFTUE(const ChallengeInstanceData& instance) const;
    void MarkChallengeFTUEAsSeen(const ChallengeInstanceData& instance);
    bool HasBeenRevealed(const ChallengeInstanceData& instance) const;
    DerivedRewardResponse MarkAsRevealed(ChallengeInstanceData& instance);
    Shared<ChallengeInstanceData> GetThemedChallengeNewInstance() const;
    Shared<ChallengeInstanceData> GetThemedChallengeNewGroup(DateTime utcTime) const;
    void RemoveNewChallengeNotifications();
    void SetEventItemContext(ChallengeInstanceData* instance, const Shared<EventItemContext>& context);

    /// Null before a profile is loaded.
    ChallengeModel* Model() const;

private:
    void HandleProfileLoaded(const Shared<ProfileModel>& profile);
    void HandleProfileMerged(const Shared<ProfileModel>& profile);
    void HandleGameDataProcessed();
    void ChallengeRefreshedByEvents();
    void ObserveTimeSlot(const Shared<TimeSlotData>& slot);
    static DateTime Now();
    static std::string RevealKey(const ChallengeInstanceData& instance);

    OrderedMap<std::string, UpcomingChallengeInfo> _upcoming;
    ChallengeAccess _access;
    Shared<ChallengeProgressSnapshot> _lastSnapshot;
    OrderedMap<std::string, Shared<ChallengeGroup>> _challengeGroups;
    Shared<ChallengeRefreshingEvents> _refreshingEvents;
    std::vector<Shared<SunsetChallengeInfo>> _sortedSunsets;
    /// The scores of the latest pack, by challenge id: what a success confirms.
    OrderedMap<std::string, int64_t> _packedScores;
    Shared<ChallengesService> _service;
};

}  // namespace Brantel::Vovezur
