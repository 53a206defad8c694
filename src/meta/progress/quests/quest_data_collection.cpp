/*
 * Maps the quests section of the game data between JSON keys and members, and answers lookups and
 * season-time questions about it. The season holds no dates of its own: QuestGlobalData looks up
 * its time slot in the scheduler's data on each call, and IsWithinGlobalTime builds on that.
 * RegisterReferences offers the sections and pools as targets for typed keys.
 */
#include "meta/progress/quests/quest_data_collection.h"

#include <stdexcept>

#include "backend/gamedata/typed_key_references.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/game_data_section.h"
#include "core/requirements/requirements_collection.h"
#include "core/time/vovezur_time.h"
#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/progress/quests/quest_section_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(QuestRewardData) {
    FIELD(TargetPoints, "targetPoints", kRequired, kForceSerialize);
    FIELD(GroupId, "groupId");
    FIELD(RewardWithFallbacks, "rewards", kRequired, kForceSerialize, ArrayMinItemsAttribute(1));
}

DESCRIBE(QuestGlobalData) {
    FIELD(Enabled, "enabled", kRequired, kForceSerialize);
    FIELD(TimeSlotId, "timeSlot", kRequired, kForceSerialize, TypedKeyReferenceAttribute(TypeOf<TimeSlotData>()));
    FIELD(SunsetPeriod, "sunsetPeriodSecs", kRequired, kForceSerialize);
    FIELD(ColorSchema, "colorSchema", kRequired, kForceSerialize);
    FIELD(AccessRequirement, "accessRequirement");
    FIELD(QuestRewards, "progressionRewards", kRequired, kForceSerialize);
}

DESCRIBE(QuestDataCollection) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(QuestSections, "questSections", kRequired, kForceSerialize, ReferenceableDictionaryAttribute());
    FIELD(QuestPoolEntries, "questPools", kRequired, kForceSerialize, ReferenceableDictionaryAttribute());
    FIELD(GlobalData, "global", kRequired, kForceSerialize);
}

namespace {

const GameDataSection<QuestDataCollection> kQuestsSection;

}  // namespace

Shared<TimeSlotData> QuestGlobalData::TimeSlot() const {
    const Shared<SchedulerData>& scheduler = GameDataManager::Instance().Scheduler();
    // Null without scheduler data; the two time methods below turn a null slot into a date.
    return scheduler ? scheduler->GetTimeSlotData(TimeSlotId) : nullptr;
}

DateTime QuestGlobalData::GlobalStartTime() const {
    const Shared<TimeSlotData> slot = TimeSlot();
    // A missing slot gives the latest date for both start and end, so the start is never before
    // now and IsWithinGlobalTime answers false: the season counts as not started.
    return slot ? slot->StartTime.ToUniversalTime() : VovezurTime::MaxValueUTC;
}

DateTime QuestGlobalData::GlobalEndTime() const {
    const Shared<TimeSlotData> slot = TimeSlot();
    // A slot that starts at 12:00 with a duration of 3600 ends at 13:00.
    return slot ? slot->StartTime.ToUniversalTime().AddSeconds(slot->DurationInSeconds) : VovezurTime::MaxValueUTC;
}

Shared<QuestSectionData> QuestDataCollection::GetQuestSection(std::string_view id) const {
    return QuestSections.GetOrDefault(id);
}

const QuestPoolEntry& QuestDataCollection::GetPool(std::string_view poolId) const {
    const Shared<QuestPoolEntry>* pool = QuestPoolEntries.Find(poolId);
    // An id stored with a null pool is refused like an unknown one, since the result is a
    // reference and needs a real entry.
    if (!pool || !*pool) {
        throw std::invalid_argument("[Quests] poolID provided is not valid. This shouldn't happen! Check game data!!");
    }
    return **pool;
}

bool QuestDataCollection::IsWithinGlobalTime(DateTime now) const {
    return GlobalData && GlobalData->GlobalStartTime() < now && now < GlobalData->GlobalEndTime();
}

void QuestDataCollection::RegisterReferences() {
    // The lambdas hold copies of the maps, so they do not depend on this object's lifetime.
    // Register after loading: entries added to the maps later are not in the copies.
    TypedKeyReferences::CreateEntry<QuestSectionData>().Register([sections = QuestSections] { return sections; });
    TypedKeyReferences::CreateEntry<QuestPoolEntry>().Register([pools = QuestPoolEntries] { return pools; });
}

}  // namespace Brantel::Vovezur
