#pragma once

#include <string>
#include "core/time/date_time_cache.h"
#include "core/time/serialized_date_time.h"
#include "platform/base/clock.h"

namespace Brantel::Vovezur {

/// A source of the client's time.
class IDateTimeClock {
public:
    virtual ~IDateTimeClock() = default;
    virtual DateTime UtcNow() = 0;
    /// Whether `other`, which may be null, is a clock of the same kind and setting.
    virtual bool Compare(const IDateTimeClock* other) const = 0;
};

/// The device's clock, read at most once a second.
class CurrentDateTimeClock final : public IDateTimeClock {
public:
    DateTime UtcNow() override { return _utcCache.GetTime(); }
    bool Compare(const IDateTimeClock* other) const override;

private:
    DateTimeCache _utcCache{&Clock::UtcNow};
};

class CustomDateTimeClockData;

/// A clock that starts at a chosen date and runs on from there.
class CustomDateTimeClock final : public IDateTimeClock {
public:
    static constexpr std::string_view DateTimeFormat = "dd/MM/yy HH:mm:ss";

    explicit CustomDateTimeClock(DateTime starting, DateTime actual = Clock::LocalNow())
        : StartingDateTime(starting), ActualStartingDateTime(actual) {}
    explicit CustomDateTimeClock(const CustomDateTimeClockData& data);

    DateTime UtcNow() override;
    bool Compare(const IDateTimeClock* other) const override;
    int64_t GetMillisecondsSinceStartup() const { return Clock::MonotonicMilliseconds() - _initialMilliseconds; }
    std::string ToString() const;

    const DateTime StartingDateTime;
    /// The real date at which the clock was made.
    const DateTime ActualStartingDateTime;

private:
    int64_t _initialMilliseconds = Clock::MonotonicMilliseconds();
};

/// A custom clock in a form that can be stored, to the second.
class CustomDateTimeClockData {
public:
    CustomDateTimeClockData() = default;
    explicit CustomDateTimeClockData(const CustomDateTimeClock& clock)
        : _startingDateTime(clock.StartingDateTime), _actualStartingDateTime(clock.ActualStartingDateTime) {}

    DateTime StartingDateTime() const { return _startingDateTime.ToDateTime(); }
    DateTime ActualStartingDateTime() const { return _actualStartingDateTime.ToDateTime(); }

private:
    DESCRIBED(CustomDateTimeClockData);

    SerializedDateTime _startingDateTime;
    SerializedDateTime _actualStartingDateTime;
};

namespace DeviceTimeChecker {

/// Whether the system keeps its clock in step with a time server.
bool IsDateTimeSetToAuto();

}  // namespace DeviceTimeChecker

}  // namespace Brantel::Vovezur
