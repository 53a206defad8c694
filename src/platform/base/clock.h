#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/date_time.h"

namespace Brantel {

/// The rules by which local time differs from UTC. Cheap to copy; the default is UTC itself.
class TimeZone {
public:
    static TimeZone System();
    static TimeZone Fixed(TimeSpan offset);
    /// A zone of the tz database, such as "Europe/Berlin".
    static std::optional<TimeZone> Find(std::string_view name);

    /// Local time minus UTC at a UTC reading.
    TimeSpan OffsetAtUtc(DateTime utc) const;
    /// Local time minus UTC at a local reading. Skipped and repeated hours count as standard time.
    TimeSpan OffsetAtLocal(DateTime local) const;
    /// Standard time minus UTC, without daylight saving; for a zone that changed it, the present rule's.
    TimeSpan BaseOffset() const;
    /// The English long name of its standard time, such as "Central European Standard Time"; "UTC" or
    /// "UTC+05:30" for a fixed zone.
    std::string StandardName() const;

private:
    struct Rules;

    std::shared_ptr<const Rules> _rules;
    TimeSpan _fixedOffset;
};

/// Every reading of real time goes through here, so that a `ManualClock` can stand in. Any thread may call it.
namespace Clock {

DateTime UtcNow();
DateTime LocalNow();
TimeZone Zone();

/// Time since the process started. It never goes back, whatever happens to the wall clock.
TimeSpan Monotonic();
inline double MonotonicSeconds() {
    return Monotonic().TotalSeconds();
}
inline int64_t MonotonicMilliseconds() {
    return Monotonic().Ticks() / TimeSpan::kTicksPerMillisecond;
}

/// Whether a `ManualClock` is in charge.
bool IsManual();

}  // namespace Clock

/// Stands in for the wall clock, the monotonic clock and the zone for as long as it lives; time then moves only when
/// told to. The monotonic clock starts at zero. Manual clocks may nest.
class ManualClock {
public:
    explicit ManualClock(DateTime utcNow = DateTime::Utc(2025, 1, 15, 12), TimeZone zone = {});
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    /// Lets time pass on both clocks.
    void Advance(TimeSpan span);
    void AdvanceSeconds(double seconds);
    /// Moves the wall clock alone, as a user who changes the date does.
    void SetUtcNow(DateTime utcNow);
    void SetZone(TimeZone zone);
    /// What one `FrameBudget::IsSpent` check costs. The default is 0.1 ms.
    void SetBudgetCheckCost(TimeSpan cost);

    struct State;

private:
    std::unique_ptr<State> _state;
};

/// Measures time on the monotonic clock.
class Stopwatch {
public:
    static Stopwatch StartNew();

    /// Starts, or goes on after `Stop`.
    void Start();
    void Stop();
    /// Stops and goes back to zero.
    void Reset() { *this = Stopwatch(); }
    void Restart() { *this = StartNew(); }

    bool IsRunning() const { return _startedAt.has_value(); }
    TimeSpan Elapsed() const;
    double ElapsedSeconds() const { return Elapsed().TotalSeconds(); }
    int64_t ElapsedMilliseconds() const { return Elapsed().Ticks() / TimeSpan::kTicksPerMillisecond; }

private:
    std::optional<TimeSpan> _startedAt;
    TimeSpan _accumulated;
};

/// Tells work that is spread over frames when to stop for this one. Under a `ManualClock` each check costs a fixed
/// amount, so the same number of steps fits into a frame on every machine.
class FrameBudget {
public:
    explicit FrameBudget(TimeSpan allowance) : _allowance(allowance) {}
    /// Keeps fractions of a millisecond, which `TimeSpan::FromMilliseconds` rounds away.
    static FrameBudget OfMilliseconds(double milliseconds);

    /// Ask once for each step of work.
    bool IsSpent();
    /// Grants the whole allowance again.
    void Restart() { *this = FrameBudget(_allowance); }

private:
    TimeSpan _allowance;
    TimeSpan _charged;
    Stopwatch _stopwatch = Stopwatch::StartNew();
};

}  // namespace Brantel
