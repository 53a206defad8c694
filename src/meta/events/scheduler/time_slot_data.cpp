/*
 * Ties the scheduler's game data to its JSON names and validation bounds, and answers lookups by
 * slot id. A lookup tries `TimeSlots` before the event-based map. `Duration` settles which of the
 * two ways of giving a length counts, and `TimeSlotRules` builds its arithmetic on the result.
 */
#include "meta/events/scheduler/time_slot_data.h"

#include "backend/gamedata/typed_key_references.h"
#include "core/gamedata/game_data_section.h"
#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/string_attributes.h"
#include "json/validation/validatable_data_attribute.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {
namespace {

const GameDataSection<SchedulerData> kSchedulerSection;

}  // namespace

DESCRIBE_ENUM(TimeSlotType, Regular, EventBasedStartTime, TimeLevelled);
DESCRIBE_ENUM(TimeRepetitionFrequency, None, Daily, Weekly, Monthly, Yearly);
DESCRIBE_ENUM(WeekDayInMonth, None, First, Second, Third, Fourth, Last);

DESCRIBE(TimeSlotTriggerEvents) {
    CONSTANT(TutorialCompleted);
    CONSTANT(PromotionOffered);
}

DESCRIBE(TimeRepetitionData) {
    FIELD(RepeatUntil, "repeatUntil", kForceSerialize);
    FIELD(Frequency, "frequency", kEnumAsString, kRequired, kForceSerialize);
    FIELD(WeekDay, "weekDay", kEnumAsString);
    // In a month without that day there is no occurrence: 31 skips April, and does not fall back
    // to the 30th.
    FIELD(DayInMonth, "dayInMonth", MinimumValueAttribute(1), MaximumValueAttribute(31));
    FIELD(WeekDayInMonth, "weekDayInMonth", kEnumAsString);
    // The first occurrence is counted too, so 2 is the smallest limit that repeats at all:
    // `LastOccurrence` then gives index 1.
    FIELD(MaxOccurrences, "maxOccurrences", MinimumValueAttribute(2), kForceSerialize);
}

DESCRIBE(TimeSlotData) {
    FIELD(ID, "id", kJsonKey, kForceSerialize);
    FIELD(TimeSlotType, "timeSlotType", kEnumAsString);
    FIELD(StartTime, "startTime");
    FIELD(DurationInSeconds, "duration", MinimumValueAttribute(0));
    FIELD(EndTime, "endTime", kForceSerialize);
    FIELD(RepetitionData, "repeats");
    FIELD(EventId, "eventId", EnumSchemaFromAttribute(TypeOf<TimeSlotTriggerEvents>()));
    FIELD(StepDurationInSeconds, "stepDuration", MinimumValueAttribute(0));
    FIELD(StepCooldownInSeconds, "stepCooldown", MinimumValueAttribute(0));
}

DESCRIBE(SchedulerData) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(TimeSlots, "timeSlots", ReferenceableDictionaryAttribute());
    FIELD(EventBasedTimeSlots, "eventBasedTimeSlots", ReferenceableDictionaryAttribute());
}

// The end is measured from the slot's own `StartTime`, even where a caller works from another
// start: 10:00 to 12:00 gives two hours whenever the occurrence begins.
TimeSpan TimeSlotData::Duration() const {
    return VovezurTime::IsMinValueUTC(EndTime) ? TimeSpan::FromSeconds(DurationInSeconds) : EndTime - StartTime;
}

// An id present in both maps gives the slot from `TimeSlots`.
Shared<TimeSlotData> SchedulerData::GetTimeSlotData(std::string_view id) const {
    const Shared<TimeSlotData>* slot = TimeSlots.Find(id);
    return slot != nullptr ? *slot : GetEventBasedTimeSlotData(id);
}

Shared<TimeSlotData> SchedulerData::GetEventBasedTimeSlotData(std::string_view id) const {
    return EventBasedTimeSlots.GetOrDefault(id);
}

// The lambdas hold their own `slots` and not `this`, so they can be called after this object is
// gone.
void SchedulerData::RegisterReferences() {
    TypedKeyReferences::CreateEntry<TimeSlotData>()
        .Register([slots = TimeSlots] { return slots; })
        .Register([slots = EventBasedTimeSlots] { return slots; });
}

}  // namespace Brantel::Vovezur
