/*
 * Turns text into time spans and dates with one small reader that moves from left to right. The
 * parsers take their fields in order without testing each one: a missing or excessive field sets a
 * flag that stays set, and Succeeded is asked once before a value is returned. Bad text therefore
 * gives nullopt. The date parsers also check the day against its month, which the reader cannot
 * do.
 */
#include "platform/base/date_time.h"

#include "platform/base/culture.h"
#include "platform/base/text.h"

namespace Brantel {
namespace {

/// Reads fields from left to right and remembers whether one was missing, so that a parser checks only once.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : _rest(Strings::Trim(text)) {}

    // Leftover text counts as failure too, so "2024-05-01x" is refused although its three fields
    // were read.
    bool Succeeded() const { return !_failed && _rest.empty(); }
    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    bool Skip(std::string_view literal) {
        if (!Strings::StartsWithIgnoreCase(_rest, literal)) return false;
        _rest.remove_prefix(literal.size());
        return true;
    }

    void Expect(std::string_view literal) { _failed |= !Skip(literal); }

    // Stops after `maxDigits`, so that fields can follow each other without a separator: "+0530"
    // gives 5 and then 30. A failed read still returns what it gathered, so the value means
    // nothing until Succeeded has confirmed it.
    int Number(int minDigits, int maxDigits, int maxValue) {
        int value = 0;
        int digits = 0;
        for (; digits < maxDigits && AtDigit(); ++digits) {
            value = value * 10 + TakeDigit();
        }
        _failed |= digits < minDigits || value > maxValue;
        return value;
    }

    /// The one-based index of the name that comes next.
    int Name(int count, auto nameOf) {
        for (int index = 1; index <= count; ++index) {
            if (Skip(nameOf(index))) return index;
        }
        _failed = true;
        return 0;
    }

    /// "HH:mm[:ss[.f...]]"
    TimeSpan TimeOfDay(int minDigits) {
        int64_t ticks = Number(minDigits, 2, 23) * TimeSpan::kTicksPerHour;
        Expect(":");
        ticks += Number(minDigits, 2, 59) * TimeSpan::kTicksPerMinute;
        if (Skip(":")) {
            ticks += Number(minDigits, 2, 59) * TimeSpan::kTicksPerSecond;
            if (Skip(".")) ticks += FractionTicks();
        }
        return TimeSpan::FromTicks(ticks);
    }

    /// "Z", "+HH[[:]mm]" or nothing.
    std::optional<TimeSpan> Offset() {
        if (Skip("Z")) return TimeSpan::Zero();
        const bool isNegative = Skip("-");
        // No sign means that no offset was given, which is not a failure.
        if (!isNegative && !Skip("+")) return std::nullopt;
        TimeSpan offset = TimeSpan::FromHours(Number(2, 2, 14));
        if (Skip(":") || AtDigit()) offset += TimeSpan::FromMinutes(Number(2, 2, 59));
        // The sign covers the minutes as well: "-05:30" is minus 330 minutes.
        return isNegative ? -offset : offset;
    }

private:
    int TakeDigit() {
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    int64_t FractionTicks() {
        _failed |= !AtDigit();
        int64_t ticks = 0;
        // The first digit is worth a tenth of a second, so ".5" gives half of kTicksPerSecond.
        // Once `scale` has shrunk to zero, further digits are consumed but add nothing.
        for (int64_t scale = TimeSpan::kTicksPerSecond / 10; AtDigit(); scale /= 10) {
            ticks += TakeDigit() * scale;
        }
        return ticks;
    }

    std::string_view _rest;
    bool _failed = false;
};

bool IsDate(int year, int month, int day) {
    return day >= 1 && day <= DateTime::DaysInMonth(year, month);
}

}  // namespace

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    FieldReader reader(text);
    const bool isNegative = reader.Skip("-");
    const size_t colon = text.find(':');
    const bool hasTime = colon != std::string_view::npos;
    // A point before the colon ends the days, and one after it starts a fraction: "1.02:03" has
    // days, "02:03:04.5" has none, and a plain "5" is five days.
    const bool hasDays = !hasTime || text.find('.') < colon;

    TimeSpan span;
    if (hasDays) span = FromDays(reader.Number(1, 8, MaxValue().Days()));
    if (hasDays && hasTime) reader.Expect(".");
    if (hasTime) span += reader.TimeOfDay(1);
    if (!reader.Succeeded()) return std::nullopt;
    return isNegative ? -span : span;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    FieldReader reader(text);
    const int year = reader.Number(4, 4, 9999);
    reader.Expect("-");
    const int month = reader.Number(1, 2, 12);
    reader.Expect("-");
    const int day = reader.Number(1, 2, 31);
    const TimeSpan time = reader.Skip("T") || reader.Skip(" ") ? reader.TimeOfDay(2) : TimeSpan::Zero();
    const std::optional<TimeSpan> offset = reader.Offset();
    // The reader accepts a day up to 31 in whatever month, so 30 February gets this far and is
    // refused by IsDate.
    if (!reader.Succeeded() || !IsDate(year, month, day)) return std::nullopt;

    const DateTime reading = DateTime(year, month, day) + time;
    // An offset tells how far the reading is ahead of UTC, hence the subtraction:
    // "2024-05-01T12:00+02:00" becomes 10:00 UTC. Without one, the reading is returned as it
    // stands.
    return offset ? (reading - *offset).WithKind(DateTimeKind::Utc) : reading;
}

std::optional<DateTime> DateTime::TryParseHttpDate(std::string_view text) {
    const Culture& names = Culture::Invariant();
    FieldReader reader(text);
    // The weekday has to be a known name, but its index is dropped and not compared with the date.
    reader.Name(7, [&](int day) { return names.DayName(static_cast<Weekday>(day - 1), NameLength::Abbreviated); });
    reader.Expect(", ");
    const int day = reader.Number(1, 2, 31);
    reader.Expect(" ");
    const int month = reader.Name(12, [&](int index) { return names.MonthName(index, NameLength::Abbreviated); });
    reader.Expect(" ");
    const int year = reader.Number(4, 4, 9999);
    reader.Expect(" ");
    const TimeSpan time = reader.TimeOfDay(2);
    reader.Expect(" GMT");
    if (!reader.Succeeded() || !IsDate(year, month, day)) return std::nullopt;
    return Utc(year, month, day) + time;
}

}  // namespace Brantel
