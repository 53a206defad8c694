#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/rewards/reward_with_fallback.h"
#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct QuestPoolEntry;
struct QuestSectionData;
struct RequirementsCollection;
struct TimeSlotData;

/// One rung of the season's ladder of progress rewards.
struct QuestRewardData {
    int TargetPoints = 0;
    /// The page of the season meter.
    int GroupId = 0;
    RewardWithFallbackList RewardWithFallbacks;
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
    std::vector<Shared<QuestRewardData>> QuestRewards;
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
