#include "ui/tooltips/tooltip_data.h"

#include "app/app_managers.h"
#include "privacy/localization/localization_manager.h"

namespace Brantel::Vovezur {

TooltipLocale TooltipLocalesRaw(std::string key, std::vector<std::string> arguments) {
    return [key = std::move(key), arguments = std::move(arguments)] {
        const LocalizationManager& localization = AppManagers::Localization();
        if (arguments.empty()) return localization.GetString(key);
        return localization.FormatStringList(key, std::vector<FormatArg>(arguments.begin(), arguments.end()));
    };
}

}  // namespace Brantel::Vovezur
