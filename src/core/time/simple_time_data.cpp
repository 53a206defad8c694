/*
 * Splits a duration into units by walking one table, dividing by each unit and carrying the
 * remainder on to the next. One overload stops after a number of nonzero units, the other fills
 * the units picked by flags.
 */
#include "core/time/simple_time_data.h"

#include "platform/base/describe.h"

namespace Brantel {
namespace {

struct Unit {
    SimpleTimeFormat flag;
    int64_t SimpleTimeData::* field;
    int64_t milliseconds;
};

// Must stay ordered from largest to smallest, since each unit divides what the larger ones left.
constexpr Unit kUnits[] = {
    {SimpleTimeFormat::Days, &SimpleTimeData::Days, SimpleTimeData::msPerDay},
    {SimpleTimeFormat::Hours, &SimpleTimeData::Hours, SimpleTimeData::msPerHour},
    {SimpleTimeFormat::Minutes, &SimpleTimeData::Minutes, SimpleTimeData::msPerMinute},
    {SimpleTimeFormat::Seconds, &SimpleTimeData::Seconds, SimpleTimeData::msPerSecond},
};

}  // namespace

DESCRIBE_FLAGS(SimpleTimeFormat, None, Days, Hours, Minutes, Seconds, DaysHours, HoursMinutes, DaysHoursMinutes);

void SimpleTimeData::From(TimeSpan duration, int showNumbers) {
    *this = {};
    int64_t rest = duration.Ticks() / TimeSpan::kTicksPerMillisecond;
    for (const Unit& unit : kUnits) {
        // With showNumbers 2, a duration of 1 day, 5 minutes and 7 seconds gives Days 1 and
        // Minutes 5: the zero hours use up nothing, and returning here leaves Seconds and
        // Milliseconds at 0.
        if (showNumbers < 1) return;
        this->*unit.field = rest / unit.milliseconds;
        rest %= unit.milliseconds;
        if (this->*unit.field > 0) --showNumbers;
    }
    Milliseconds = rest;
}

void SimpleTimeData::From(TimeSpan duration, SimpleTimeFormat format) {
    int64_t rest = duration.Ticks() / TimeSpan::kTicksPerMillisecond;
    for (const Unit& unit : kUnits) {
        const bool chosen = (static_cast<int>(format) & static_cast<int>(unit.flag)) != 0;
        this->*unit.field = chosen ? rest / unit.milliseconds : 0;
        if (this->*unit.field > 0) rest %= unit.milliseconds;
    }
}

}  // namespace Brantel
