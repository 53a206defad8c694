/*
 * Binds the quest section of the game data to its C++ types and answers the questions that need
 * more than a field read. The descriptions fix the JSON names, the required fields and the lower
 * bounds. The methods then work on the loaded values: season times come from the scheduler's time
 * slot, fixed objectives from a requirements check, and pools and sections from keyed maps. Season
 * times are worked out again on each call, so they follow the scheduler's current data.
 */
#include "meta/progress/quests/quest_data.h"

#include <stdexcept>

#include "backend/gamedata/game_data_manager.h"
#include "backend/gamedata/game_data_section.h"
#include "backend/gamedata/typed_key_references.h"
#include "backend/requirements/requirements_collection.h"
#include "backend/requirements/requirements_factory.h"
#include "json/json_attributes.h"
#include "json/validation/validation_attributes.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "platform/base/describe.h"
#include "ui/menu/game_shortcut.h"

namespace Brantel::Vovezur {

// Fields marked kEnumAsString use these names in the JSON, so renaming an enumerator changes the
// data format even when its number stays.
DESCRIBE_ENUM(QuestSectionType, None, Rotating, Appendable);
DESCRIBE_ENUM(QuestObjectiveDifficulty, None, Easy, Medium, Hard);

DESCRIBE(QuestObjectiveData) {
    FIELD(SeasonPoints, "seasonPoints", kRequired, kForceSerialize);
    FIELD(Shortcut, "shortcut", kEnumAsString);
    FIELD(Difficulty, "difficulty", kEnumAsString);
    FIELD(CompletionKey, "completionKey");
}

// No field is required, because a slot is either a pool or a fixed objective. When both are given
// the fixed one wins: IsRotating() is false as soon as Objective is set.
DESCRIBE(QuestObjectiveWithFallback) {
    FIELD(PoolId, "poolId");
    FIELD(FallbackPoolId, "fallbackPoolId");
    FIELD(Objective, "objective");
    FIELD(Fallback, "fallback");
    FIELD(Requirements, "requirements");
}

DESCRIBE(QuestSetData) {
    FIELD(SetTimeOffsetSecs, "setTimeOffsetSecs", MinimumValueAttribute(0));
    FIELD(Objectives, "objectives", kRequired, kForceSerialize);
}

DESCRIBE(RefreshSetCost) {
    FIELD(CostKeys, "costKeys");
    FIELD(AdWatch, "adWatch");
}

DESCRIBE(QuestSectionData) {
    FIELD(Id, "id", kJsonKey, kRequired, kForceSerialize);
    FIELD(TitleKey, "titleKey", kRequired, kForceSerialize);
    FIELD(Type, "type", kEnumAsString, kRequired, kForceSerialize);
    FIELD(SectionTimeOffsetSecs, "sectionTimeOffsetSecs", MinimumValueAttribute(0));
    // The lower bound is -1 here, not 0, because -1 stands for unlimited refreshes.
    FIELD(MaxPaidRefresh, "maxPaidRefresh", MinimumValueAttribute(-1));
    FIELD(Sets, "sets", kRequired, kForceSerialize);
    FIELD(RefreshSets, "refreshSets");
    // The JSON name carries the unit, seconds, which the C++ name leaves out.
    FIELD(SunsetPeriod, "sunsetPeriodSecs", MinimumValueAttribute(0));
    FIELD(RefreshCost, "refreshSetCost");
    FIELD(CompletionKey, "completionKey");
}

DESCRIBE(QuestPoolEntry) {
    FIELD(Id, "id", kJsonKey, kRequired, kForceSerialize);
    FIELD(Objectives, "objectives");
}

DESCRIBE(QuestRewardData) {
    FIELD(TargetPoints, "targetPoints", kRequired, kForceSerialize);
    FIELD(GroupId, "groupId");
    FIELD(Rewards, "rewards", kRequired, kForceSerialize);
}

DESCRIBE(QuestGlobalData) {
    FIELD(Enabled, "enabled", kRequired, kForceSerialize);
    FIELD(TimeSlotId, "timeSlot", kRequired, kForceSerialize);
    FIELD(SunsetPeriod, "sunsetPeriodSecs", kRequired, kForceSerialize, MinimumValueAttribute(0));
    FIELD(ColorSchema, "colorSchema", kRequired, kForceSerialize);
    FIELD(AccessRequirement, "accessRequirement");
    FIELD(ProgressionRewards, "progressionRewards", kRequired, kForceSerialize);
}

DESCRIBE(QuestDataCollection) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(QuestSections, "questSections", kRequired, kForceSerialize, ReferenceableDictionaryAttribute());
    FIELD(QuestPoolEntries, "questPools", kRequired, kForceSerialize, ReferenceableDictionaryAttribute());
    FIELD(GlobalData, "global", kRequired, kForceSerialize);
}

namespace {

// Nothing in this file refers to this constant by name; it matters through its construction, so it
// is not dead code.
const GameDataSection<QuestDataCollection> kQuestsSection;

}  // namespace

// For a pool slot Objective is null, so a null result can also come from met requirements. Check
// IsRotating() first to tell the cases apart.
Shared<QuestObjectiveData> QuestObjectiveWithFallback::ResolveFixedObjective() const {
    return RequirementsFactory::Validate(Requirements) ? Objective : Fallback;
}

Shared<TimeSlotData> QuestGlobalData::TimeSlot() const {
    const Shared<SchedulerData>& scheduler = GameDataManager::Instance().Scheduler();
    return scheduler ? scheduler->GetTimeSlotData(TimeSlotId) : nullptr;
}

// Without a slot the start is the latest possible time, so the season counts as not yet begun.
DateTime QuestGlobalData::GlobalStartTime() const {
    const Shared<TimeSlotData> slot = TimeSlot();
    return slot ? slot->StartTime.ToUniversalTime() : VovezurTime::MaxValueUTC;
}

// A slot starting at 12:00:00 with a duration of 3600 ends at 13:00:00. Without a slot the end is
// the latest possible time too, so the season doesn't look finished.
DateTime QuestGlobalData::GlobalEndTime() const {
    const Shared<TimeSlotData> slot = TimeSlot();
    return slot ? slot->StartTime.ToUniversalTime().AddSeconds(slot->DurationInSeconds) : VovezurTime::MaxValueUTC;
}

Shared<QuestSectionData> QuestDataCollection::GetQuestSection(std::string_view id) const {
    return QuestSections.GetOrDefault(id);
}

// An id that is present but holds a null entry throws just like an unknown one. The reference
// points into the object held by the map, so it must not outlive that entry.
const QuestPoolEntry& QuestDataCollection::GetPool(std::string_view poolId) const {
    const Shared<QuestPoolEntry>* pool = QuestPoolEntries.Find(poolId);
    if (!pool || !*pool) {
        throw std::invalid_argument("[Quests] poolID provided is not valid. This shouldn't happen! Check game data!!");
    }
    return **pool;
}

// For a season from 12:00:00 to 13:00:00, 12:00:01 is inside, while both 12:00:00 and 13:00:00 are
// outside. Missing global data gives false.
bool QuestDataCollection::IsWithinGlobalTime(DateTime now) const {
    return GlobalData && GlobalData->GlobalStartTime() < now && now < GlobalData->GlobalEndTime();
}

// Each lambda captures its own copy of the map, so it doesn't depend on this object's lifetime.
// Call this after the maps are filled: entries added later don't reach the copies.
void QuestDataCollection::RegisterReferences() {
    TypedKeyReferences::CreateEntry<QuestSectionData>().Register([sections = QuestSections] { return sections; });
    TypedKeyReferences::CreateEntry<QuestPoolEntry>().Register([pools = QuestPoolEntries] { return pools; });
}

}  // namespace Brantel::Vovezur
