#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "libs/core/logging/log.h"
#include "meta/progress/quests/quest_data_collection.h"
#include "meta/progress/quests/quest_model.h"
#include "meta/progress/quests/quest_section_strategies.h"
#include "platform/base/event.h"
#include "platform/base/object.h"

namespace Brantel::Vovezur {

struct RewardItemData;
using RewardList = std::vector<Shared<RewardItemData>>;

/// What a refresh was paid with. The numbers are reported.
enum class QuestRefreshCost { Keys = 0, Ad = 1 };

/// The quest board: builds the player's season from the game data's section "quests" when a season starts, moves each
/// section on as its time passes (through the section strategies, which register the ends they wait for with the
/// scheduler), counts objective progress from `MissionTargetHelper`'s reports, and lets the player claim objectives
/// for season points that unlock the ladder's rungs, and refresh a finished set for keys or an ad.
///
/// Reached as `AppManagers::Quests()`. Main thread only; every event is raised after the model has changed. While
/// the game data's "enabled" is off, no objective is found, so runs neither advance nor reset any.
class QuestManager final : public Object {
public:
    Event<QuestRefreshCost, int> OnRefreshQuestSet;
    Event<const Shared<QuestObjectiveEntry>&> OnQuestClaimed;
    Event<const Shared<QuestSectionInstanceData>&> OnQuestSectionClaimed;
    /// The season was built, moved on or frozen by a sunset: screens redraw.
    Event<> OnQuestReset;
    Event<const Shared<QuestObjectiveEntry>&> OnQuestCompleted;
    Event<const Shared<ProgressRewardInstanceData>&> OnProgressRewardClaimed;
    Event<const Shared<ProgressRewardInstanceData>&> OnProgressRewardUnlocked;

    QuestManager();
    ~QuestManager() override;

    void Initialize();
    bool Enabled() const { return _enabled; }
    /// Null before the first profile.
    const Shared<QuestModel>& Model() const { return _questModel; }
    /// Null without game data.
    static const Shared<QuestDataCollection>& Data();
    bool HasAccess() const;
    /// The base multiplier that the access requirement asks for; 0 without one.
    int GetAccessRequiredMultiplier() const;

    /// The objectives of the active sets that count that target, or have exactly that condition: the stored list, or
    /// a shared empty one. Callers only read them.
    const std::vector<Shared<QuestObjectiveEntry>>& GetObjectivesFor(MissionTarget target);
    const std::vector<Shared<QuestObjectiveEntry>>& GetObjectivesFor(MissionCondition condition);

    // The season.

    /// Builds the season's state when `now` lies inside the data's season and the player has access.
    void ProcessQuests(DateTime now);
    /// When the data names another season: cleans up and builds the new one, unless the old one is in its sunset
    /// with a rung left to claim. True when it rebuilt.
    bool TryCleanup();
    /// Lets every section move on; true when one did.
    bool TryRefreshQuests();
    bool TryRefreshSection(QuestSectionInstanceData& state);
    /// A rotating section past its set's end with objectives still to claim.
    bool IsInLocalSunset(const QuestSectionInstanceData& state) const;
    static IQuestSectionResolutionStrategy& GetQuestSectionStrategy(QuestSectionType type);
    /// The next slot of a pool: in order and round again, or slot `iteration` when that is not -1. Throws
    /// `std::invalid_argument` for an unknown pool.
    const QuestObjectiveWithFallback* FetchObjectiveFromPool(const std::string& poolId, int iteration);

    /// Stores a section's state under its id; nothing in the game calls it.
    void AddQuestSection(const Shared<QuestSectionInstanceData>& state);
    void DeleteQuestSection(const std::string& id);
    /// Whether the progress changed.
    bool SetObjectiveProgress(QuestObjectiveEntry& entry, int value);

    // Claims.

    void ClaimQuestEntry(const Shared<QuestObjectiveEntry>& entry);
    /// Claims every completed objective of the section; returns the points given.
    int ClaimQuestSection(const Shared<QuestSectionInstanceData>& state);
    void ClaimAllClaimableQuests();
    void AddProgressPoints(int points);
    RewardList GetClaimableProgressRewards() const;
    void MarkProgressRewardsAsClaimed();
    void TryClaimProgressReward(const Shared<ProgressRewardInstanceData>& rung);

    // Paid refreshes; both return whether the refresh went ahead (with too few keys the shop's flow opens first). The
    // video is watched before `TryAdRefreshQuestSet`, whose refresh no longer depends on the placement's cap.

    bool TryKeyRefreshQuestSet(const Shared<QuestSectionInstanceData>& state, DateTime now);
    bool TryAdRefreshQuestSet(const Shared<QuestSectionInstanceData>& state, DateTime now);
    void RefreshSection(QuestRefreshCost type, int amount, QuestSectionInstanceData& state, DateTime now);

    // Progress.

    void OnTargetUpdate(MissionTarget target, int amount);
    void OnTargetReset(MissionTarget target);
    void OnConditionReset(MissionCondition condition);
    void CalculateQuestStateBeforeRun();
    void MarkEntriesDirty() { _dirtyCachedEntries = true; }

private:
    using EntryList = std::vector<Shared<QuestObjectiveEntry>>;

    void HandleProfileLoaded();
    void HandleProfileMerged();
    void OnScoreMultiplierUpdated();
    void OnReadyToInitialize();
    void FillEntryCache();
    /// The lookup of both typed `GetObjectivesFor`, over the cache of their key.
    template <class Key>
    const EntryList& GetObjectivesFor(std::unordered_map<Key, EntryList>& cache, Key enumValue);
    void ResetAllObjectives(const EntryList& entries);
    void UnlockReachedRungs(bool announce);

    Shared<QuestModel> _questModel;
    bool _enabled = false;
    bool _listensToMultiplier = false;
    std::unordered_map<MissionTarget, EntryList> _entriesByTarget;
    std::unordered_map<MissionCondition, EntryList> _entriesByCondition;
    bool _dirtyCachedEntries = true;
    Log _logger{LogChannels::Engine("QuestManager", LogLevel::Error | LogLevel::Info)};
};

}  // namespace Brantel::Vovezur
