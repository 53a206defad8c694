#pragma once

#include <cstdint>

#include "platform/base/date_time.h"

namespace Brantel {

enum class SimpleTimeFormat {
    None = 0,
    Days = 1,
    Hours = 2,
    Minutes = 4,
    Seconds = 8,
    DaysHours = Days | Hours,
    HoursMinutes = Hours | Minutes,
    DaysHoursMinutes = Days | Hours | Minutes,
};

/// A duration split into units for display.
struct SimpleTimeData {
    static constexpr int64_t msPerDay = 86'400'000;
    static constexpr int64_t msPerHour = 3'600'000;
    static constexpr int64_t msPerMinute = 60'000;
    static constexpr int64_t msPerSecond = 1000;

    /// Fills at most `showNumbers` units, from the largest; units that are zero do not count.
    void From(TimeSpan duration, int showNumbers);
    /// Fills the chosen units, each with what the larger chosen ones leave: `HoursMinutes` may give 26 hours.
    void From(TimeSpan duration, SimpleTimeFormat format);

    int64_t Days = 0;
    int64_t Hours = 0;
    int64_t Minutes = 0;
    int64_t Seconds = 0;
    int64_t Milliseconds = 0;
};

}  // namespace Brantel
