/*
 * Does the calendar arithmetic for tick counts that start at 0001-01-01. Dates are split into a
 * day number and a time of day, and std::chrono converts day numbers to years, months and days.
 * Results beyond the supported range saturate: TimeSpan stops at the limits of 64 bits, and
 * DateTime::FromTicks then clamps to the years 1 to 9999. Only the constructor from components
 * throws.
 */
#include "platform/base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/base/clock.h"
#include "platform/base/errors.h"

namespace Brantel {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerWeek = 7;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

// Ticks are never negative, so the division rounds down; 0001-01-01 is day 0.
int DayNumber(DateTime date) {
    return static_cast<int>(date.Ticks() / TimeSpan::kTicksPerDay);
}

chrono::year_month_day CalendarDate(DateTime date) {
    return kFirstDay + chrono::days(DayNumber(date));
}

/// An ISO week belongs to the year of its Thursday. Day zero is a Monday.
DateTime ThursdayOfWeek(DateTime date) {
    constexpr int kMondayToThursday = 3;
    // A Monday has remainder 0 and moves 3 days ahead; a Sunday has 6 and moves 3 back.
    return date.AddDays(kMondayToThursday - DayNumber(date) % kDaysPerWeek);
}

DateTime ShiftMonths(DateTime date, int64_t months) {
    // Counts months from year 0. For 2024-01-31 plus one month this is 24289, which gives year
    // 2024 and month 2, and the day is cut from 31 to 29.
    const int64_t target = date.Year() * kMonthsPerYear + (date.Month() - 1) + months;
    // Also catches negative targets, for which the remainder below would give no valid month.
    if (target < kMonthsPerYear) return DateTime::MinValue().WithKind(date.Kind());
    if (target / kMonthsPerYear > kLastYear) return DateTime::MaxValue().WithKind(date.Kind());
    const int year = static_cast<int>(target / kMonthsPerYear);
    const int month = static_cast<int>(target % kMonthsPerYear) + 1;
    const int day = std::min(date.Day(), DateTime::DaysInMonth(year, month));
    return DateTime(year, month, day).WithKind(date.Kind()) + date.TimeOfDay();
}

DateTime FromUnixCount(int64_t count, int64_t ticksPerUnit) {
    // Bounds the count so that the multiplication cannot overflow; AddTicks then clamps the date.
    const int64_t limit = DateTime::kMaxTicks / ticksPerUnit;
    return DateTime::UnixEpoch().AddTicks(std::clamp(count, -limit, limit) * ticksPerUnit);
}

int64_t ToUnixCount(DateTime date, int64_t ticksPerUnit) {
    // Divides before subtracting so that times before 1970 round down: one tick before the epoch
    // gives -1, where dividing the difference would give 0.
    return date.Ticks() / ticksPerUnit - DateTime::kUnixEpochTicks / ticksPerUnit;
}

}  // namespace

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    // A sum overflows only if both signs agree, so the sign of either operand tells the direction.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) return other._ticks < 0 ? MinValue() : MaxValue();
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference = 0;
    // Subtracting a negative span can only overflow upwards. Negating MinValue therefore gives
    // MaxValue.
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference)) return other._ticks < 0 ? MaxValue() : MinValue();
    return TimeSpan(difference);
}

TimeSpan TimeSpan::operator*(double factor) const {
    const double ticks = std::round(static_cast<double>(_ticks) * factor);
    if (std::isnan(ticks)) return Zero();
    // As a double, the maximum rounds up to 2^63, which no longer fits, so equality must saturate
    // too or the cast would be undefined.
    if (ticks >= static_cast<double>(MaxValue()._ticks)) return MaxValue();
    if (ticks <= static_cast<double>(MinValue()._ticks)) return MinValue();
    return TimeSpan(static_cast<int64_t>(ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    // DaysInMonth is 0 for an invalid year or month, so this one test rejects those as well.
    const bool isDate = day >= 1 && day <= DaysInMonth(year, month);
    const bool isTime = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
    if (!isDate || !isTime) {
        throw ArgumentOutOfRangeException(
            fmt::format("{}-{}-{} {}:{}:{} is no date", year, month, day, hour, minute, second));
    }
    const int64_t days = (chrono::sys_days(chrono::year(year) / month / day) - kFirstDay).count();
    _ticks = days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
             second * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return FromUnixCount(seconds, TimeSpan::kTicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return FromUnixCount(milliseconds, TimeSpan::kTicksPerMillisecond);
}

bool DateTime::IsLeapYear(int year) {
    return chrono::year(year).is_leap();
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > kLastYear || month < 1 || month > kMonthsPerYear) return 0;
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

Weekday DateTime::DayOfWeek() const {
    // Day 0 is a Monday and Sunday counts as 0, hence the shift by one.
    return static_cast<Weekday>((DayNumber(*this) + 1) % kDaysPerWeek);
}

int DateTime::IsoWeek() const {
    // Friday 2021-01-01 has its Thursday on 2020-12-31, day 366, so the week is 365 / 7 + 1 = 53,
    // and IsoWeekYear gives 2020.
    return (ThursdayOfWeek(*this).DayOfYear() - 1) / kDaysPerWeek + 1;
}

int DateTime::IsoWeekYear() const {
    return ThursdayOfWeek(*this).Year();
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return (*this - Clock::Zone().OffsetAtLocal(*this)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return (*this + Clock::Zone().OffsetAtUtc(*this)).WithKind(DateTimeKind::Local);
}

int64_t DateTime::ToUnixSeconds() const {
    return ToUnixCount(*this, TimeSpan::kTicksPerSecond);
}

int64_t DateTime::ToUnixMilliseconds() const {
    return ToUnixCount(*this, TimeSpan::kTicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
    return ShiftMonths(*this, months);
}

DateTime DateTime::AddYears(int years) const {
    // Widened first, since a large number of years times 12 can overflow an int.
    return ShiftMonths(*this, int64_t{years} * kMonthsPerYear);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Adds as TimeSpans so that a huge span saturates instead of overflowing before FromTicks
    // clamps it.
    return FromTicks((TimeSpan::FromTicks(_ticks) + span).Ticks(), _kind);
}

}  // namespace Brantel
