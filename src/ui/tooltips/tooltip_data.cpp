/*
 * Wraps a text key and its arguments in a function that owns both and looks the text up again at
 * each call, formatting it if there are arguments.
 */
#include "ui/tooltips/tooltip_data.h"

#include "core/localization/text_lookup.h"

namespace Brantel::Vovezur {

TooltipLocale TooltipLocalesRaw(std::string key, std::vector<std::string> arguments) {
    return [key = std::move(key), arguments = std::move(arguments)] {
        const TextLookup& localization = TextLookup::Current();
        if (arguments.empty()) return localization.GetString(key);
        return localization.FormatStringList(key, std::vector<FormatArg>(arguments.begin(), arguments.end()));
    };
}

}  // namespace Brantel::Vovezur
