#include "runner/track/themes/theme_loading.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "platform/base/diagnostics.h"
#include "platform/base/ref.h"
#include "platform/base/text.h"
#include "runner/track/cities/city_data.h"
#include "runner/track/themes/theme_config.h"
#include "runner/track/themes/theme_system.h"

namespace Brantel::Vovezur {

ThemeLoading::ThemeLoading(const Shared<CityEntry>& city) : _themeId(city->GetAddressablesKey()), _themeIds{_themeId} {
    _loader.OnRequestSuccess.Add(this, &ThemeLoading::OnLoaded);
    _loader.OnRequestError.Add(this, &ThemeLoading::TryNext);
}

void ThemeLoading::RegisterThemeFallback(const Shared<CityEntry>& entry, const Shared<CityEntry>& other) {
    if (!entry || !other || entry == other) return;
    if (!Strings::EqualsIgnoreCase(entry->GetAddressablesKey(), _themeIds.back())) return;
    const std::string key = other->GetAddressablesKey();
    const auto isKey = [&](const std::string& id) { return Strings::EqualsIgnoreCase(id, key); };
    if (std::ranges::none_of(_themeIds, isKey)) _themeIds.push_back(key);
}

void ThemeLoading::TryNext() {
    if (_next < _themeIds.size()) {
        _loader.Request(_themeIds[_next++]);
    } else {
        ThemeSystem::Instance().NotifyThemeFailed();
    }
}

void ThemeLoading::OnLoaded(Shared<ThemeConfig> config) {
    // A configuration without its catalogue of art would be taken as the city's: the route would then build every
    // chunk bare and the chaser and skyline without their looks. The next city of the chain is tried instead.
    if (!config->Theme) {
        Diagnostics::Error(fmt::format("The theme configuration {} has no theme", config->Name()));
        TryNext();
        return;
    }
    Current = config;
    const Ref<ThemeLoading> self = this;  // A listener may start another load.
    ThemeSystem::Instance().NotifyThemeLoaded(std::move(config));
    if (self) Finish();
}

}  // namespace Brantel::Vovezur
