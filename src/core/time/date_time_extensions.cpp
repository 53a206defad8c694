/*
 * Converts dates to Unix time, local days and ISO weeks, and rounds them up to a span.
 */
#include "core/time/date_time_extensions.h"

#include "platform/base/clock.h"
#include "platform/base/errors.h"

namespace Brantel::DateTimeExtensions {

int64_t ToUnixTimeMilliseconds(DateTime date) {
    return date.ToUniversalTime().ToUnixMilliseconds();
}

DateTime ToLocalDate(DateTime date, DateTime day) {
    const DateTime reading = date.Kind() == DateTimeKind::Local ? date : date.ToUniversalTime();
    // Relabels rather than shifts: 14:30 UTC becomes 14:30 local on the given day.
    return (day.Date() + reading.TimeOfDay()).WithKind(DateTimeKind::Local);
}

DateTime ToLocalToday(DateTime date) {
    return ToLocalDate(date, Clock::LocalNow());
}

int GetIso8601WeekOfYear(DateTime date) {
    return date.IsoWeek();
}

DateTime RoundUp(DateTime date, TimeSpan span) {
    if (span <= TimeSpan::Zero()) throw ArgumentOutOfRangeException("The span must be positive.");
    // With a span of 15 minutes, 10:07 has an excess of 7 and gains 8 to reach 10:15, which itself
    // stays as it is.
    const int64_t excess = date.Ticks() % span.Ticks();
    return excess == 0 ? date : date.AddTicks(span.Ticks() - excess);
}

}  // namespace Brantel::DateTimeExtensions
