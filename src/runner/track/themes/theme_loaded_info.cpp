#include "runner/track/themes/theme_loaded_info.h"

#include <utility>

#include "app/scenes/bootstrap_preload_asset.h"
#include "platform/base/text.h"
#include "runner/track/cities/city_data.h"
#include "runner/track/route/route_system.h"
#include "runner/track/themes/theme_config.h"

namespace Brantel::Vovezur {

ThemeLoadedInfo ThemeLoadedInfo::FromSimple(Shared<CityEntry> city) {
    ThemeLoadedInfo info;
    info.TargetCity = std::move(city);
    info.RouteConfig = RouteSystem::DefaultRoute;
    return info;
}

bool ThemeLoadedInfo::IsRelated(const Shared<CityEntry>& city, std::string_view key) {
    // Blind to case: the loaded configuration's name comes in lower case, so a city whose key holds a capital letter
    // would otherwise never match and the run would load with no city at all.
    return city && Strings::EqualsIgnoreCase(city->GetAddressablesKey(), key);
}

Shared<CityEntry> ThemeLoadedInfo::GetCity(const ThemeConfig& config) const {
    for (const Shared<CityEntry>& city : {TargetCity, FeaturedCity, BuiltInCity}) {
        if (IsRelated(city, config.CachedName())) return city;
    }
    return nullptr;
}

std::vector<std::string> ThemeLoadedInfo::FallbackChain() const {
    CaseBlindSet keys;
    for (const Shared<CityEntry>& city : {TargetCity, FeaturedCity, BuiltInCity}) {
        if (city) keys.Add(city->GetAddressablesKey());
    }
    return keys.ToVector();
}

// With no featured city the target falls back straight to the built-in city, as the theme's own loading step does:
// a preload with no link would fail on a missing city that the load itself then survives.
void ThemeLoadedInfo::Register(BootstrapPreloadAsset& preloader) const {
    const std::vector<std::string> chain = FallbackChain();
    if (!chain.empty()) preloader.AddRequest<ThemeConfig>(chain.front());
    for (std::size_t i = 1; i < chain.size(); ++i) {
        preloader.RegisterFallback<ThemeConfig>(chain[i - 1], chain[i]);
    }
}

}  // namespace Brantel::Vovezur
