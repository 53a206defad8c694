/*
 * Picks and translates the texts of the loading screen. The random helpers choose a key first and
 * translate it afterwards, while the two data classes build the text for the bar.
 */
#include "app/screens/loading_screen_data.h"

#include "app/app_managers.h"
#include "app/scenes/scene_infos.h"
#include "platform/base/random.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"

namespace Brantel::Vovezur {

std::string LoadingScreenData::GetRandomLocalizationKey(std::span<const std::string> keys, std::string_view fallback) {
    if (keys.empty()) return std::string(fallback);
    // The upper bound has to be exclusive: three keys give Range(0, 3), and an index of 3 would be
    // past the end.
    return keys[GlobalRandom().Range(0, static_cast<int>(keys.size()))];
}

std::string LoadingScreenData::GetRandomLocalization(std::span<const std::string> keys, std::string_view fallback) {
    // The fallback is translated as well, so it must be a key and not a finished text.
    return AppManagers::Localization().GetString(GetRandomLocalizationKey(keys, fallback));
}

std::string DefaultLoadingData::GetLoadingBarText() const {
    const Shared<CityEntry> city = BaseRunnerSceneInfo::AsDefault()->City;
    if (!city) return EmptyLoadingScreenData().GetLoadingBarText();
    return AppManagers::Localization().FormatString(ReturningKey, LocalizationHelper::GetCityName(*city));
}

std::string EmptyLoadingScreenData::GetLoadingBarText() const {
    return AppManagers::Localization().GetString("ui.common.loading");
}

}  // namespace Brantel::Vovezur
