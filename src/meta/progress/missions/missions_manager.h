#pragma once

#include <vector>

#include "libs/core/logging/log.h"
#include "meta/progress/missions/missions_model.h"
#include "platform/base/date_time.h"
#include "platform/base/event.h"
#include "platform/base/object.h"

namespace Brantel::Vovezur {

class DerivedRewardResponse;
class MissionConditionHelper;
class MissionTargetHelper;
class ProfileModel;
struct Currency;
struct RewardItemData;

/// The active missions as they stood at one moment: the screens compare one taken before a claim with the live state.
struct ActiveMissionsSnapshot {
    int CurrentMissionSet = 0;
    std::vector<Shared<MissionEntry>> MissionEntries;
    Shared<RewardItemData> Reward;
};

/// The player's one line of missions: the active set of the game data's story sets, then of its repeatable ones for
/// ever. Reports of `MissionTargetHelper` move open missions on when their condition holds; a missions panel claims
/// what was reached; a set that is completed and claimed gives its reward, and the next set becomes active, which
/// raises the mission-set score multiplier. A mission can be skipped for coins, or one offered mission by an ad.
///
/// Reached as `AppManagers::Missions()`. Every entry point but `Initialize` expects a loaded profile. Main thread only;
/// every event is raised after the model has changed.
class MissionsManager final : public Object {
public:
    static constexpr auto SkipMissionPlacement = "SkipMission";

    Event<> OnProgressUpdated;
    Event<> OnActiveMissionSetUpdated;
    Event<const MissionSetData&> OnMissionSetCompleted;
    Event<> OnMissionSetClaimable;
    Event<const MissionEntry&> OnMissionPurchased;
    Event<const MissionEntry&> OnMissionCompleted;
    Event<const MissionEntry&, SharedFeaturePlacementType> OnMissionCompletedClaimed;

    void Initialize();

    // Sets.

    /// Story sets first, then the repeatable ones in a cycle; null, after an error, when there are none.
    Shared<MissionSetData> GetMissionSet(int index) const;
    int CurrentMissionSetIndex() const;
    /// The active set's reward; null for a story set.
    Shared<RewardItemData> CurrentReward() const;
    int NumberOfStorySets() const;
    /// Null before the first profile.
    const Shared<MissionsModel>& Model() const { return _missionsModel; }
    void ActivateMissionSet();
    void RefreshAdsPlacements();
    void NotifyIfSetStateUpdated();
    bool IsActiveSetCompleted() const;
    /// Completed, with some progress that no panel has shown.
    bool IsActiveSetClaimable() const;
    bool IsActiveSetCompletedAndClaimed() const;
    static bool IsSetCompleted(const std::vector<Shared<MissionEntry>>& entries);
    static bool IsSetCompletedAndClaimable(const std::vector<Shared<MissionEntry>>& entries);
    static bool IsCooldownReached(DateTime source, TimeSpan cooldown);
    ActiveMissionsSnapshot GetStateSnapshot() const;
    /// Gives the set's reward into `response` and moves on, when the active set is completed and claimed.
    bool TryUpdateMissionSet(DerivedRewardResponse& response);
    /// Moves on without the reward.
    void SkipMissionSet();

    // Skips.

    /// The same for every mission of a set.
    Currency GetMissionSkipCost() const;
    bool IsValidWithAds(int index) const;
    /// The caller has taken the price. A bad index is ignored.
    void SetMissionAsPurchased(int index);
    void SetMissionAsCompletedByAds(int index);

    // Progress.

    void SetMissionAsCompleted(MissionEntry& mission, MissionCompletion completion);
    void SetMissionProgress(MissionEntry& mission, int progress);
    void SetMissionProgressClaimed(MissionEntry& mission, int progress);
    void ClaimMissionProgress(MissionEntry& mission);
    bool TryClaimProgress(MissionEntry& mission, MissionCompletion completion, SharedFeaturePlacementType placement);
    bool TryClaimSetProgress(MissionCompletion completion, SharedFeaturePlacementType placement);
    /// Completed missions that no panel has shown.
    int UnclaimedCompletedMissions() const;

    void OnTargetUpdate(MissionTarget target, int amount);
    void OnTargetReset(MissionTarget target);
    void OnConditionReset(MissionCondition condition);
    void ClearMissionsBeforeRun();
    void CalculateMissionsStateAfterRun();
    /// The run time is the game time since the run started.
    void OnPlayerDied();
    void CalculateMissionsAfterDied(float runTime);

private:
    void InitializeMissions();
    Shared<MissionEntry> EntryAt(int index) const;
    /// Saves now outside a run or when something was completed; else at the run's save points.
    void SaveOrMarkDirty(bool changedMuch);
    bool IsAdPlacementCapped() const;

    std::vector<Shared<MissionEntry>> _toCompleteMissions;
    Shared<MissionsModel> _missionsModel;
    /// Taken at `Initialize`; they live as long as the managers.
    MissionTargetHelper* _missionTargetHelper = nullptr;
    MissionConditionHelper* _missionConditionHelper = nullptr;
    float _runStartTime = 0;
    Log _logger{LogChannels::Engine("MissionsManager", LogLevel::Error | LogLevel::Info)};
};

}  // namespace Brantel::Vovezur
