#pragma once

#include "meta/events/scheduler/time_slot_data.h"
#include "meta/events/scheduler/time_slot_status.h"

namespace Brantel {
class Log;
}

/// The calendar arithmetic of time slots, for a start that is already known. Dates count by their readings, whatever
/// their kinds.
namespace Brantel::Vovezur::TimeSlotRules {

/// The slot's duration; for a levelled slot that of a step, cut at the window's end.
TimeSpan GetActualDuration(DateTime stepStart, const TimeSlotData& slot);

/// The occurrence that `now` lies in. Of the repeats, only the one that begins in now's own day, week, month or year is
/// seen. From its second cooldown on, a levelled slot gives the coming step.
TimeSlotStatus GetStatus(DateTime now, DateTime start, const TimeSlotData& slot);
/// The coming occurrence of a daily, weekly or levelled slot, or its last; the first of any other.
TimeSlotStatus GetNextOccurrenceFromStartTime(DateTime now, DateTime start, const TimeSlotData& slot,
                                              bool includeHappening);
/// The last occurrence to have begun, whatever the limits on repeats.
TimeSlotStatus GetLatestOccurrence(DateTime now, const TimeSlotData& slot);

/// With both ends.
inline bool TimeFrameHappening(DateTime now, DateTime start, DateTime end) {
    return start <= now && now <= end;
}

const Log& Logger();

}  // namespace Brantel::Vovezur::TimeSlotRules
