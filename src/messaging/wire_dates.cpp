/*
 * Converts between the text dates of the wire records and DateTime. Read picks the form by length
 * and separators, lets Digits and CalendarDate check each part, and adds time of day, fraction and
 * offset up in ticks; whatever fits no form ends in Refuse. Write goes the other way and lets the
 * kind of the date choose the suffix.
 */
#include "messaging/wire_dates.h"

#include <cctype>
#include <optional>

#include "platform/base/errors.h"

namespace Brantel::Messaging::WireDates {
namespace {

[[noreturn]] void Refuse(std::string_view text) {
    throw InvalidOperationException("invalid datetime format. value:" + std::string(text));
}

// Nothing comes back when the range passes the end of the text or holds a non-digit, so callers
// can pass positions unchecked. "2024-05" at 5 with count 2 gives 5.
std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        // The cast matters: std::isdigit is undefined for a negative char, which a byte above 127
        // may be.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

/// The calendar date of the first ten characters or fewer, or a refusal.
DateTime CalendarDate(std::string_view whole, std::optional<int> year, std::optional<int> month,
                      std::optional<int> day) {
    // The order counts: month and year are known to be in range before DaysInMonth is asked.
    // "2023-02-29" is refused here.
    if (!year || !month || !day || *month < 1 || *month > 12 || *year < 1 || *day < 1 ||
        *day > DateTime::DaysInMonth(*year, *month)) {
        Refuse(whole);
    }
    return DateTime(*year, *month, *day);
}

}  // namespace

DateTime Read(std::string_view text) {
    if (text.size() == 4) return CalendarDate(text, Digits(text, 0, 4), 1, 1);
    if (text.size() == 7 && text[4] == '-') return CalendarDate(text, Digits(text, 0, 4), Digits(text, 5, 2), 1);
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        return CalendarDate(text, Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2));
    }
    // The size check comes first, so the separator positions up to 16 can be indexed.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
        Refuse(text);
    }
    DateTime date = CalendarDate(text, Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2));
    const std::optional<int> hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) Refuse(text);
    int64_t ticks = date.Ticks() + *hour * TimeSpan::kTicksPerHour + *minute * TimeSpan::kTicksPerMinute +
                    *second * TimeSpan::kTicksPerSecond;
    size_t at = 19;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int64_t fraction = 0;
        int used = 0;
        const size_t start = at;
        for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
            // Digits past the seventh are read but dropped, without rounding.
            if (used < 7) {
                fraction = fraction * 10 + (text[at] - '0');
                ++used;
            }
        }
        // A point with no digit after it is refused.
        if (at == start) Refuse(text);
        // Pads to seven digits, which makes the fraction a number of ticks: ".5" becomes 5000000,
        // half a second.
        for (; used < 7; ++used)
            fraction *= 10;
        ticks += fraction;
    }
    if (at == text.size()) return DateTime::FromTicks(ticks, DateTimeKind::Unspecified);
    if (text[at] == 'Z' && at + 1 == text.size()) return DateTime::FromTicks(ticks, DateTimeKind::Utc);
    // The length is tested before the colon, so at + 3 lies inside the text.
    if ((text[at] == '+' || text[at] == '-') && at + 6 == text.size() && text[at + 3] == ':') {
        const std::optional<int> offsetHours = Digits(text, at + 1, 2), offsetMinutes = Digits(text, at + 4, 2);
        if (!offsetHours || !offsetMinutes || *offsetHours > 14 || *offsetMinutes > 59) Refuse(text);
        const int64_t offset = *offsetHours * TimeSpan::kTicksPerHour + *offsetMinutes * TimeSpan::kTicksPerMinute;
        // A positive offset is ahead of UTC and is taken off: 12:00 at "+02:00" is 10:00 UTC, and
        // at "-05:00" it is 17:00 UTC.
        const int64_t utc = ticks - (text[at] == '+' ? offset : -offset);
        // An offset can push a date at either end of the calendar out of DateTime's range.
        if (utc < 0 || utc > DateTime::kMaxTicks) Refuse(text);
        return DateTime::FromTicks(utc, DateTimeKind::Utc).ToLocalTime();
    }
    Refuse(text);
}

std::string Write(DateTime date) {
    const bool hasFraction = date.Ticks() % TimeSpan::kTicksPerSecond != 0;
    std::string text = date.ToString(hasFraction ? "yyyy-MM-dd'T'HH:mm:ss.fffffff" : "yyyy-MM-dd'T'HH:mm:ss");
    if (date.Kind() == DateTimeKind::Utc) return text + "Z";
    if (date.Kind() == DateTimeKind::Local) return text + date.ToString("zzz");
    return text;
}

}  // namespace Brantel::Messaging::WireDates
