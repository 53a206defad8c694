#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/time/simple_time_data.h"
#include "platform/base/color.h"

namespace Brantel::Vovezur {

/// Pieces of text for the screens. For the times, see `TimeFormatter`.
namespace UIHelper {

inline constexpr std::string_view ColorTag = "<color=#{0}>";
inline constexpr std::string_view ColorTagClose = "</color>";
inline constexpr std::string_view LinkFormat = "<link={0}>{1}</link>";

/// Rounded up to whole seconds.
std::string FormatTime(double secondsLeft, SimpleTimeFormat format);
/// These give the text for `current`, or nothing when it shows the same units as `previous`.
std::optional<std::string> TryFormatTime(TimeSpan previous, TimeSpan current, int showNumbers);
std::optional<std::string> TryFormatTime(double previousSeconds, double currentSeconds, int showNumbers);
std::optional<std::string> TryFormatTimeMinutesSeconds(double previousSeconds, double currentSeconds, int showNumbers);
/// "5m ago". The time is left out when it shows the same units as `previous`.
std::string FormatTimeAgo(TimeSpan previous, TimeSpan current, int showNumbers);

std::string ColorText(std::string_view text, Color color);
std::string FormatLink(std::string_view url, std::string_view name);

}  // namespace UIHelper

}  // namespace Brantel::Vovezur
