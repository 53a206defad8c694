#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/time/vovezur_time.h"
#include "meta/progress/missions/missions_data.h"
#include "meta/rewards/reward_with_fallback.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct RequirementsCollection;
struct TimeSlotData;
enum class ShortcutLocation;

/// How a section of the quest board makes its objectives. The numbers are stored.
enum class QuestSectionType { None = 0, Rotating = 1, Appendable = 2 };
/// The numbers are stored.
enum class QuestObjectiveDifficulty { None = 0, Easy = 1, Medium = 2, Hard = 3 };

/// One objective as the game data writes it: a mission's target, condition and goal, and the season points that its
/// claim gives.
struct QuestObjectiveData : MissionData {
    int SeasonPoints = 0;
    ShortcutLocation Shortcut{};
    QuestObjectiveDifficulty Difficulty = QuestObjectiveDifficulty::None;
    /// Unused: an objective takes its section's key.
    std::string CompletionKey;
};

/// One objective slot: a fixed objective (with a fallback for when its requirements fail), or a pool to draw from.
struct QuestObjectiveWithFallback {
    /// The objective when its requirements hold, else the fallback, which may be null.
    Shared<QuestObjectiveData> ResolveFixedObjective() const;
    bool IsRotating() const { return !PoolId.empty() && !Objective; }

    std::string PoolId;
    std::string FallbackPoolId;
    Shared<QuestObjectiveData> Objective;
    Shared<QuestObjectiveData> Fallback;
    /// None counts as met.
    Shared<RequirementsCollection> Requirements;
};

struct QuestSetData {
    /// For an appending section: when the set is released, counted from the season's start.
    int SetTimeOffsetSecs = 0;
    std::vector<Shared<QuestObjectiveWithFallback>> Objectives;
};

/// What a paid refresh of a finished set costs: the keys of the first, second... refresh (the last price repeats),
/// or a rewarded ad.
struct RefreshSetCost {
    std::vector<int> CostKeys;
    bool AdWatch = false;
};

/// One tab of the quest board.
struct QuestSectionData {
    const std::string& JsonKey() const { return Id; }
    int TotalSets() const { return static_cast<int>(Sets.size()); }

    std::string Id;
    std::string TitleKey;
    QuestSectionType Type = QuestSectionType::None;
    /// The rotation period of a rotating section.
    int SectionTimeOffsetSecs = 0;
    /// -1 for no limit, 0 for none.
    int MaxPaidRefresh = 0;
    /// A rotating section uses the first; an appending one releases them in turn.
    std::vector<Shared<QuestSetData>> Sets;
    /// A paid refresh of a rotating section draws from the first.
    std::vector<Shared<QuestSetData>> RefreshSets;
    /// How long past a set's end its finished objectives can still be claimed.
    int SunsetPeriod = 0;
    Shared<RefreshSetCost> RefreshCost;
    /// The banner of a completed objective shows "ui.quests.completion_" and this.
    std::string CompletionKey;
};

/// A list of objective slots, handed out in order and round again.
struct QuestPoolEntry {
    const std::string& JsonKey() const { return Id; }

    std::string Id;
    std::vector<Shared<QuestObjectiveWithFallback>> Objectives;
};

/// One rung of the season's ladder of progress rewards.
struct QuestRewardData {
    int TargetPoints = 0;
    /// The page of the season meter.
    int GroupId = 0;
    RewardWithFallbackList Rewards;
};

/// The season: its time slot (whose start and duration bound it; repeats do not count), who may take part, and the
/// ladder.
struct QuestGlobalData {
    Shared<TimeSlotData> TimeSlot() const;
    DateTime GlobalStartTime() const;
    DateTime GlobalEndTime() const;

    bool Enabled = false;
    std::string TimeSlotId;
    /// How long past the season's end finished objectives and reached rungs can still be claimed.
    int SunsetPeriod = 0;
    std::string ColorSchema;
    /// None counts as met. It should hold a base score-multiplier requirement, whose target the board shows.
    Shared<RequirementsCollection> AccessRequirement;
    std::vector<Shared<QuestRewardData>> ProgressionRewards;
};

/// The section "quests" of the game data.
struct QuestDataCollection {
    using Sections = OrderedMap<std::string, Shared<QuestSectionData>>;
    using Pools = OrderedMap<std::string, Shared<QuestPoolEntry>>;

    Shared<QuestSectionData> GetQuestSection(std::string_view id) const;
    const Sections& GetQuestSectionData() const { return QuestSections; }
    const Pools& GetQuestPoolEntry() const { return QuestPoolEntries; }
    /// Throws `std::invalid_argument` for an unknown id.
    const QuestPoolEntry& GetPool(std::string_view poolId) const;
    /// Both ends excluded.
    bool IsWithinGlobalTime(DateTime now) const;
    void RegisterReferences();

    Sections QuestSections;
    Pools QuestPoolEntries;
    Shared<QuestGlobalData> GlobalData;
};

}  // namespace Brantel::Vovezur
