#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/base/object.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class ProfileModel;

struct CityEntry;
struct ThemeLoadedInfo;

struct ThemeSettings {
    std::string CityOverrideID;
    std::string RouteConfigOverrideID;
    std::string BuiltInCityID = "newYork";
};

/// Knows the built-in city, the featured one and the one whose theme is loaded. The featured city is worked out when a
/// profile or game data is loaded, and not when its time slot begins or ends.
class CitiesManager : public Object {
public:
    void Initialize();
    void HandleOnProfileLoaded(Shared<ProfileModel> profile);
    void DetermineCurrentlyFeaturedCity();

    Shared<CityEntry> GetCity(std::string_view id) const;
    /// Before any load, the featured or built-in city.
    Shared<CityEntry> GetLoadedCity() const;
    std::string GetLoadedCityId() const;
    Shared<CityEntry> GetFeaturedOrBuiltInCity() const { return _featuredCity ? _featuredCity : _builtInCity; }
    std::string GetFeaturedOrBuiltInCityId() const;
    /// The city of the first record whose time slot's id contains the text, whether or not that is happening.
    Shared<CityEntry> GetFeaturedCity(std::string_view timeSlotId) const;

    /// True also of null.
    bool IsFeaturedOrBuiltIn(const Shared<CityEntry>& city) const;
    bool IsFeatureOrBuiltInLoaded() const { return IsFeaturedOrBuiltIn(GetLoadedCity()); }

    /// An asset key. No city, or an unknown one, stands for the featured or built-in city.
    std::string GetCityIcon(const Shared<CityEntry>& city) const;
    std::string GetCityIcon(std::string_view cityId) const { return GetCityIcon(GetCity(cityId)); }

    /// Gives a request its fallbacks.
    void PopulateCities(ThemeLoadedInfo& info) const;
    void SetAsLoaded(Shared<CityEntry> city) { _currentLoadedCity = std::move(city); }

private:
    Shared<CityEntry> _featuredCity;
    Shared<CityEntry> _builtInCity;
    Shared<CityEntry> _currentLoadedCity;
};

}  // namespace Brantel::Vovezur
