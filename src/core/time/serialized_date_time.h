#pragma once

#include "platform/base/date_time.h"
#include "platform/base/described.h"

namespace Brantel {

/// A local date as content writes it: six numbers.
class SerializedDateTime {
    DESCRIBED(SerializedDateTime);

public:
    SerializedDateTime() = default;
    explicit SerializedDateTime(DateTime date);

    int Day() const { return _day; }
    int Month() const { return _month; }
    int Year() const { return _year; }
    int Hour() const { return _hour; }
    int Minute() const { return _minute; }
    int Second() const { return _second; }

    /// The minimum date if the numbers name no date.
    DateTime ToDateTime() const;

private:
    int _day = 1;
    int _month = 1;
    int _year = 1;
    int _hour = 0;
    int _minute = 0;
    int _second = 0;
};

}  // namespace Brantel
