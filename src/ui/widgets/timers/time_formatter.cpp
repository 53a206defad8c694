/*
 * Turns a span into text in two steps: it is split into units, by a number of units or by a
 * format, and the units above zero are joined as localized pieces. The `Try` functions split the
 * previous and the current span alike and give a text only when a unit differs, so that a caller
 * that polls can leave its label alone. The form with minutes and seconds shares that check but
 * writes plain digits.
 */
#include "ui/widgets/timers/time_formatter.h"

#include <tuple>

#include "core/localization/text_lookup.h"

namespace Brantel::Vovezur::TimeFormatter {
namespace {

/// Beyond this the seconds are left out.
constexpr int kMostMinutesWithSeconds = 5;

// One template serves both the `int` and the `SimpleTimeFormat` callers, as `From` takes either.
template <class Units>
SimpleTimeData Split(TimeSpan span, Units units) {
    SimpleTimeData split;
    split.From(span, units);
    return split;
}

template <class Units>
bool Changed(TimeSpan previous, TimeSpan current, Units units) {
    return TimeFormatter::Changed(Split(previous, units), Split(current, units));
}

}  // namespace

bool Changed(const SimpleTimeData& previous, const SimpleTimeData& current) {
    const auto shown = [](const SimpleTimeData& split) {
        // Milliseconds stay out of the tuple; with them, nearly every poll would count as a
        // change.
        return std::tuple(split.Days, split.Hours, split.Minutes, split.Seconds);
    };
    return shown(previous) != shown(current);
}

std::string FormatTimeShowNumbers(TimeSpan span, int showNumbers) {
    return FormatTimeSimple(Split(span, showNumbers));
}

std::string FormatTimeSimple(TimeSpan span, SimpleTimeFormat format) {
    return FormatTimeSimple(Split(span, format));
}

std::string FormatTimeSimple(const SimpleTimeData& split) {
    const TextLookup& localization = TextLookup::Current();
    std::string text;
    // The space parts a unit from the next one, and stays at the end when no seconds follow.
    if (split.Days >= 1) text += localization.FormatString(DaysKey, split.Days) + ' ';
    if (split.Hours >= 1) text += localization.FormatString(HoursKey, split.Hours) + ' ';
    if (split.Minutes >= 1) text += localization.FormatString(MinutesKey, split.Minutes) + ' ';
    // A split of 5 minutes and 30 seconds shows both; one of 6 minutes and 30 seconds shows only
    // the minutes.
    if ((split.Seconds > 0 || split.Milliseconds > 0) && split.Minutes <= kMostMinutesWithSeconds) {
        text += localization.FormatString(SecondsKeys, split.Seconds);
    }
    return text;
}

std::string FormatTimeMinutesSeconds(const SimpleTimeData& split, int /*showNumbers*/) {
    // The signs are dropped, so -7 minutes and -5 seconds also give "7:05".
    return fmt::format("{}:{:02}", std::abs(split.Minutes), std::abs(split.Seconds));
}

std::optional<std::string> TryFormatTimeShowNumbers(TimeSpan previous, TimeSpan current, int showNumbers) {
    if (!Changed(previous, current, showNumbers)) return std::nullopt;
    return FormatTimeShowNumbers(current, showNumbers);
}

std::optional<std::string> TryFormatTimeSimple(TimeSpan previous, TimeSpan current, SimpleTimeFormat format) {
    if (!Changed(previous, current, format)) return std::nullopt;
    return FormatTimeSimple(current, format);
}

std::optional<std::string> TryFormatTimeShowNumbersMinutesSeconds(TimeSpan previous, TimeSpan current,
                                                                  int showNumbers) {
    if (!Changed(previous, current, showNumbers)) return std::nullopt;
    return FormatTimeMinutesSeconds(Split(current, showNumbers));
}

}  // namespace Brantel::Vovezur::TimeFormatter
