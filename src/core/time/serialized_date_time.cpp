/*
 * Converts between a DateTime and six described integers, which go unchecked until ToDateTime
 * builds a date from them.
 */
#include "core/time/serialized_date_time.h"

#include <exception>

#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(SerializedDateTime) {
    FIELD(_day);
    FIELD(_month);
    FIELD(_year);
    FIELD(_hour);
    FIELD(_minute);
    FIELD(_second);
}

// Fractions of a second and the date's kind are dropped; ToDateTime marks its result Local without
// converting the hour.
SerializedDateTime::SerializedDateTime(DateTime date)
    : _day(date.Day()),
      _month(date.Month()),
      _year(date.Year()),
      _hour(date.Hour()),
      _minute(date.Minute()),
      _second(date.Second()) {}

DateTime SerializedDateTime::ToDateTime() const {
    try {
        return {_year, _month, _day, _hour, _minute, _second, DateTimeKind::Local};
    } catch (const std::exception&) {
        return DateTime::MinValue().WithKind(DateTimeKind::Local);
    }
}

}  // namespace Brantel
