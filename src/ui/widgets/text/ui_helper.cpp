#include "ui/widgets/text/ui_helper.h"

#include <cmath>

#include "core/localization/text_lookup.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "ui/widgets/timers/time_formatter.h"

namespace Brantel::Vovezur {

namespace UIHelper {

std::string FormatTime(double secondsLeft, SimpleTimeFormat format) {
    return TimeFormatter::FormatTimeSimple(TimeSpan::FromSeconds(std::ceil(secondsLeft)), format);
}

std::optional<std::string> TryFormatTime(TimeSpan previous, TimeSpan current, int showNumbers) {
    return TimeFormatter::TryFormatTimeShowNumbers(previous, current, showNumbers);
}

std::optional<std::string> TryFormatTime(double previousSeconds, double currentSeconds, int showNumbers) {
    return TryFormatTime(TimeSpan::FromSeconds(previousSeconds), TimeSpan::FromSeconds(currentSeconds), showNumbers);
}

std::optional<std::string> TryFormatTimeMinutesSeconds(double previousSeconds, double currentSeconds, int showNumbers) {
    return TimeFormatter::TryFormatTimeShowNumbersMinutesSeconds(TimeSpan::FromSeconds(previousSeconds),
                                                                 TimeSpan::FromSeconds(currentSeconds), showNumbers);
}

std::string FormatTimeAgo(TimeSpan previous, TimeSpan current, int showNumbers) {
    const std::string time = TryFormatTime(previous, current, showNumbers).value_or("");
    // The time text ends in the space that would part it from a next unit. Put inside the sentence as it is, it
    // doubled the space before "ago" and set one before the suffix of the languages that write none ("3時間 前").
    return Strings::Replace(TextLookup::Current().GetString("ui.time.ago"), "{0}", Strings::TrimEnd(time));
}

std::string ColorText(std::string_view text, Color color) {
    return Format(ColorTag, color.ToHtmlRgba()) + std::string(text) + std::string(ColorTagClose);
}

std::string FormatLink(std::string_view url, std::string_view name) {
    return Format(LinkFormat, url, name);
}

}  // namespace UIHelper

}  // namespace Brantel::Vovezur
