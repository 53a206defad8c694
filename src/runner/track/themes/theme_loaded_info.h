#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class BootstrapPreloadAsset;
class ThemeConfig;
struct CityEntry;

/// A request for a city's theme, with the cities to fall back to and the route that goes with it.
struct ThemeLoadedInfo {
    static ThemeLoadedInfo FromSimple(Shared<CityEntry> city);
    static bool IsRelated(const Shared<CityEntry>& city, std::string_view key);

    /// Which of the three cities the configuration belongs to, or null.
    Shared<CityEntry> GetCity(const ThemeConfig& config) const;
    /// The asset keys to try, in order and each once.
    std::vector<std::string> FallbackChain() const;
    void Register(BootstrapPreloadAsset& preloader) const;

    Shared<CityEntry> TargetCity;
    Shared<CityEntry> FeaturedCity;
    Shared<CityEntry> BuiltInCity;
    std::string RouteConfig;
    std::string FallbackRouteConfig;
    std::string TutorialSectionConfig;
};

}  // namespace Brantel::Vovezur
