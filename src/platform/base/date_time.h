#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Brantel {

class Culture;

/// A signed length of time in ticks of 100 ns. Arithmetic saturates, so the extremes can serve as sentinels.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MinValue() { return FromTicks(std::numeric_limits<int64_t>::min()); }
    static constexpr TimeSpan MaxValue() { return FromTicks(std::numeric_limits<int64_t>::max()); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    /// These round to the nearest millisecond. NaN gives zero.
    static constexpr TimeSpan FromMilliseconds(double milliseconds) {
        constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / kTicksPerMillisecond;
        if (milliseconds != milliseconds) return Zero();
        if (milliseconds >= kLimit) return MaxValue();
        if (milliseconds <= -kLimit) return MinValue();
        return TimeSpan(static_cast<int64_t>(milliseconds + (milliseconds < 0 ? -0.5 : 0.5)) * kTicksPerMillisecond);
    }
    static constexpr TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

    /// Reads "[-][d.]hh:mm[:ss[.fffffff]]" or a whole number of days.
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }

    /// The components, truncated toward zero; all carry the span's sign.
    constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / kTicksPerMillisecond; }

    TimeSpan Abs() const { return _ticks < 0 ? -*this : *this; }

    /// With no pattern, "[-][d.]hh:mm:ss[.fffffff]". A pattern is made of d, h, m, s, f and F, with every other
    /// character escaped or quoted, as in "m\\:ss"; it prints no sign. Throws `FormatException` for a bad pattern.
    std::string ToString(std::string_view pattern = {}) const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return Zero() - *this; }
    TimeSpan operator*(double factor) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

    int64_t _ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A clock reading in ticks of 100 ns since 0001-01-01, marked with the kind of clock that it was read from.
/// Comparison and arithmetic ignore the kind, and arithmetic saturates at the years 1 and 9999.
/// The default is `MinValue()`; the present comes from `Clock`.
class DateTime {
public:
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    /// Throws `ArgumentOutOfRangeException` if there is no such date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        return {year, month, day, hour, minute, second, DateTimeKind::Utc};
    }
    static constexpr DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified) {
        DateTime result;
        result._ticks = ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
        result._kind = kind;
        return result;
    }
    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(kMaxTicks); }
    static constexpr DateTime UnixEpoch() { return FromTicks(kUnixEpochTicks, DateTimeKind::Utc); }
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);

    /// Reads ISO 8601: "yyyy-MM-dd[(T| )HH:mm[:ss[.f...]]][Z|+HH[[:]mm]]". With "Z" or an offset the result is UTC;
    /// without, it is unspecified.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Reads an HTTP date, "Sun, 06 Nov 1994 08:49:37 GMT", which `ToString("r")` writes.
    static std::optional<DateTime> TryParseHttpDate(std::string_view text);

    static bool IsLeapYear(int year);
    /// Zero if there is no such month.
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    int DayOfYear() const;
    Weekday DayOfWeek() const;
    /// The ISO 8601 week, 1 to 53, and the year that this week belongs to.
    int IsoWeek() const;
    int IsoWeekYear() const;

    /// Midnight of the same day, with the same kind.
    constexpr DateTime Date() const { return FromTicks(_ticks - TimeOfDay().Ticks(), _kind); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::kTicksPerDay); }

    /// The same reading under another kind.
    constexpr DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }
    /// Converts by `Clock::Zone()`. An unspecified reading counts as local.
    DateTime ToUniversalTime() const;
    /// Converts by `Clock::Zone()`. An unspecified reading counts as UTC.
    DateTime ToLocalTime() const;

    /// The reading's distance from 1970-01-01, rounded down. The kind is ignored.
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    DateTime AddTicks(int64_t ticks) const { return *this + TimeSpan::FromTicks(ticks); }
    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// These clamp the day to the last of the month reached.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    /// The pattern is one of "o" (ISO 8601 with seven fraction digits, the default), "s", "u", "r", "d", "D", "t", "T",
    /// "g" and "G", or is made of y, M, d, H, h, m, s, f, F, t, z and K with literal, escaped or quoted text between.
    /// Throws `FormatException` for a bad pattern.
    std::string ToString(std::string_view pattern = {}) const;
    std::string ToString(std::string_view pattern, const Culture& culture) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Brantel
