#pragma once

#include <optional>
#include <string>

#include "core/time/simple_time_data.h"
#include "platform/base/date_time.h"

namespace Brantel::Vovezur {

/// Writes spans of time in the player's language, such as "2d 5h ". A text may end in a space, and is empty for a span
/// of zero or less. `showNumbers` counts the leading units that are not zero.
namespace TimeFormatter {

inline constexpr auto DaysKey = "ui.timer.days";
inline constexpr auto HoursKey = "ui.timer.hours";
inline constexpr auto MinutesKey = "ui.timer.minutes";
inline constexpr auto SecondsKeys = "ui.timer.seconds";

std::string FormatTimeShowNumbers(TimeSpan span, int showNumbers);
std::string FormatTimeSimple(TimeSpan span, SimpleTimeFormat format);
std::string FormatTimeSimple(const SimpleTimeData& split);
/// Such as "7:05": the minutes within the hour and the seconds. `showNumbers` changes nothing here.
std::string FormatTimeMinutesSeconds(const SimpleTimeData& split, int showNumbers = 0);
/// Whether the two show different days, hours, minutes or seconds; milliseconds do not count.
bool Changed(const SimpleTimeData& previous, const SimpleTimeData& current);

/// These give the text for `current`, or nothing when it shows the same units as `previous`.
std::optional<std::string> TryFormatTimeShowNumbers(TimeSpan previous, TimeSpan current, int showNumbers);
std::optional<std::string> TryFormatTimeSimple(TimeSpan previous, TimeSpan current, SimpleTimeFormat format);
std::optional<std::string> TryFormatTimeShowNumbersMinutesSeconds(TimeSpan previous, TimeSpan current, int showNumbers);

}  // namespace TimeFormatter

}  // namespace Brantel::Vovezur
