#include "app/screens/loading_screen_data.h"

#include "app/app_managers.h"
#include "platform/base/random.h"
#include "privacy/localization/localization_manager.h"

namespace Brantel::Vovezur {

std::string LoadingScreenData::GetRandomLocalizationKey(std::span<const std::string> keys, std::string_view fallback) {
    if (keys.empty()) return std::string(fallback);
    return keys[GlobalRandom().Range(0, static_cast<int>(keys.size()))];
}

std::string LoadingScreenData::GetRandomLocalization(std::span<const std::string> keys, std::string_view fallback) {
    return AppManagers::Localization().GetString(GetRandomLocalizationKey(keys, fallback));
}

std::string DefaultLoadingData::GetLoadingBarText() const {
    // TODO(CitiesManager): format ReturningKey with the translated name of BaseRunnerSceneInfo::AsDefault()'s city.
    return EmptyLoadingScreenData().GetLoadingBarText();
}

std::string EmptyLoadingScreenData::GetLoadingBarText() const {
    return AppManagers::Localization().GetString("ui.common.loading");
}

}  // namespace Brantel::Vovezur
