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

void ThemeLoadedInfo::Register(BootstrapPreloadAsset& preloader) const {
    const std::vector<std::string> chain = FallbackChain();
    if (!chain.empty()) preloader.AddRequest<ThemeConfig>(chain.front());
    for (std::size_t i = 1; i < chain.size(); ++i) {
        preloader.RegisterFallback<ThemeConfig>(chain[i - 1], chain[i]);
    }
}

}  // namespace Brantel::Vovezur
