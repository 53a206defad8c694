/*
 * Writes dates and time spans as text by expanding a pattern. ExpandPattern deals with escapes and
 * quotes and hands each run of another character to a callback, which writes the field for a date
 * or a span. For dates, a single letter is first replaced by a longer standard pattern, and
 * ToString then calls itself with that. Malformed patterns end in a FormatException.
 */
#include "platform/base/date_time.h"

#include <cstdlib>

#include "platform/base/clock.h"
#include "platform/base/culture.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace Brantel {
namespace {

// WriteFraction pads the ticks within a second to this width, so it must equal the number of
// decimal places that one tick needs.
constexpr size_t kFractionDigits = 7;

[[noreturn]] void ThrowBadPattern(std::string_view pattern) {
    throw FormatException(fmt::format("\"{}\" is no pattern for a date or a time", pattern));
}

// Drops the sign, so that a negative component does not put a minus in mid-text; callers that want
// one write it themselves. The width is a minimum: 7 in two digits is "07", but 2024 stays "2024".
std::string Padded(int64_t value, size_t digits) {
    return fmt::format("{:0{}}", std::abs(value), digits);
}

/// Writes a pattern's escaped and quoted text, and has `writeField(result, letter, count)` write each run of one
/// other character.
std::string ExpandPattern(std::string_view pattern, auto writeField) {
    std::string result;
    for (size_t at = 0; at < pattern.size();) {
        const char c = pattern[at];
        if (c == '%') {  // Marks a lone letter as a field, where it would name a standard pattern.
            ++at;
        } else if (c == '\\') {
            if (at + 1 == pattern.size()) ThrowBadPattern(pattern);
            result += pattern[at + 1];
            at += 2;
        } else if (c == '\'' || c == '"') {
            const size_t close = pattern.find(c, at + 1);
            if (close == std::string_view::npos) ThrowBadPattern(pattern);
            result += pattern.substr(at + 1, close - at - 1);
            at = close + 1;
        } else {
            // A run that reaches the end of the pattern yields npos, which is cut to the size.
            // "yyyy-MM" makes three calls: 'y' with 4, '-' with 1 and 'M' with 2.
            const size_t end = std::min(pattern.find_first_not_of(c, at), pattern.size());
            if ((c == 'f' || c == 'F') && end - at > kFractionDigits) ThrowBadPattern(pattern);
            writeField(result, c, end - at);
            at = end;
        }
    }
    return result;
}

/// 'f' writes all its digits; 'F' drops trailing zeros, and the point if no digit is left.
void WriteFraction(std::string& result, int64_t ticks, char letter, size_t count) {
    // Surplus digits are cut off and not rounded: .1299999 seconds shows as "12" for "ff".
    const std::string digits = Padded(ticks % TimeSpan::kTicksPerSecond, kFractionDigits).substr(0, count);
    const std::string_view shown = letter == 'F' ? Strings::TrimEnd(digits, "0") : digits;
    // The point was written by an earlier step, so it has to be taken back from `result`: "ss.FFF"
    // gives "04" for four whole seconds and "04.5" for four and a half.
    if (shown.empty() && result.ends_with('.')) result.pop_back();
    result += shown;
}

std::string OffsetText(DateTime date, size_t count) {
    const TimeSpan offset = date.Kind() == DateTimeKind::Utc ? TimeSpan::Zero() : Clock::Zone().OffsetAtLocal(date);
    // The sign comes from the whole offset, because the hours alone can lose it: minus thirty
    // minutes has zero hours and must still become "-00:30".
    const std::string hours = (offset < TimeSpan::Zero() ? "-" : "+") + Padded(offset.Hours(), count == 1 ? 1 : 2);
    return count < 3 ? hours : hours + ':' + Padded(offset.Minutes(), 2);
}

std::string KindText(DateTime date) {
    if (date.Kind() == DateTimeKind::Local) return OffsetText(date, 3);
    return date.Kind() == DateTimeKind::Utc ? "Z" : "";
}

std::string DateField(DateTime date, char letter, size_t count, const Culture& culture) {
    const NameLength length = count == 3 ? NameLength::Abbreviated : NameLength::Full;
    switch (letter) {
        case 'y':
            // One or two letters show the year within its century, so 2005 is "5" for "y" and "05"
            // for "yy".
            return Padded(count <= 2 ? date.Year() % 100 : date.Year(), count);
        case 'M':
            return count <= 2 ? Padded(date.Month(), count) : culture.MonthName(date.Month(), length);
        case 'd':
            return count <= 2 ? Padded(date.Day(), count) : culture.DayName(date.DayOfWeek(), length);
        case 'H':
            return Padded(date.Hour(), count);
        case 'h':
            // Midnight and noon both show as 12, and 13 as 1.
            return Padded(date.Hour() % 12 == 0 ? 12 : date.Hour() % 12, count);
        case 'm':
            return Padded(date.Minute(), count);
        case 's':
            return Padded(date.Second(), count);
        case 't':
            return std::string(date.Hour() < 12 ? "AM" : "PM").substr(0, count);
        case 'z':
            return OffsetText(date, count);
        case 'K':
            return KindText(date);
        default:
            // Characters that name no field, such as '-' and ':', are copied as they are.
            return std::string(count, letter);
    }
}

std::string StandardPattern(char name, const Culture& culture) {
    switch (name) {
        case 'o':
        case 'O':
            return "yyyy-MM-dd'T'HH:mm:ss.fffffffK";
        case 's':
            return "yyyy-MM-dd'T'HH:mm:ss";
        case 'u':
            // The quoted 'Z' here and 'GMT' below are plain text. Nothing converts the date, so
            // the caller must pass one that is already in UTC.
            return "yyyy-MM-dd HH:mm:ss'Z'";
        case 'r':
        case 'R':
            return "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
        case 'd':
            return culture.DatePattern(NameLength::Abbreviated);
        case 'D':
            return culture.DatePattern(NameLength::Full);
        case 't':
            return culture.TimePattern(NameLength::Abbreviated);
        case 'T':
            return culture.TimePattern(NameLength::Full);
        case 'g':
            return StandardPattern('d', culture) + ' ' + StandardPattern('t', culture);
        case 'G':
            return StandardPattern('d', culture) + ' ' + StandardPattern('T', culture);
        default:
            ThrowBadPattern({&name, 1});
    }
}

// One day, two hours, three minutes and 4.5 seconds become "1.02:03:04.5000000", a form that
// TimeSpan::TryParse reads back. Zero days and a zero fraction are left out.
std::string DefaultSpanText(TimeSpan span) {
    std::string text = span < TimeSpan::Zero() ? "-" : "";
    if (span.Days() != 0) text += span.ToString("d\\.");
    text += span.ToString("hh\\:mm\\:ss");
    if (span.Ticks() % TimeSpan::kTicksPerSecond != 0) text += span.ToString("\\.fffffff");
    return text;
}

}  // namespace

std::string TimeSpan::ToString(std::string_view pattern) const {
    if (pattern.empty() || pattern == "c") return DefaultSpanText(*this);
    return ExpandPattern(pattern, [&](std::string& result, char letter, size_t count) {
        if (letter == 'f' || letter == 'F') return WriteFraction(result, _ticks, letter, count);
        const size_t field = std::string_view("dhms").find(letter);
        // Unlike a date pattern, a span pattern must escape or quote its separators, since even
        // ':' ends up here as an unknown field.
        if (field == std::string_view::npos) ThrowBadPattern(pattern);
        // The array has to keep the order of the letters in "dhms", as the position of one picks
        // the other. A negative span shows no minus here, because Padded drops it.
        result += Padded(std::array{Days(), Hours(), Minutes(), Seconds()}[field], count);
    });
}

std::string DateTime::ToString(std::string_view pattern) const {
    return ToString(pattern, Culture::Invariant());
}

std::string DateTime::ToString(std::string_view pattern, const Culture& culture) const {
    if (pattern.empty()) pattern = "o";
    if (pattern.size() == 1) {
        const bool isHttpDate = pattern == "r" || pattern == "R";
        // HTTP dates need the invariant names whatever culture was asked for; TryParseHttpDate
        // reads the same ones.
        return ToString(StandardPattern(pattern.front(), culture), isHttpDate ? Culture::Invariant() : culture);
    }
    return ExpandPattern(pattern, [&](std::string& result, char letter, size_t count) {
        if (letter == 'f' || letter == 'F') return WriteFraction(result, _ticks, letter, count);
        result += DateField(*this, letter, count, culture);
    });
}

}  // namespace Brantel
