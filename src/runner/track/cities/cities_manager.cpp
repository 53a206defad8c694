/*
 * Works out the featured and built-in cities and answers questions about them and the loaded one.
 * A loaded profile or processed game data starts DetermineCurrentlyFeaturedCity, which stores both
 * records for the getters to read. The loaded city is set separately through SetAsLoaded and
 * survives such an update. Where a city is absent, the getters fall back from loaded to featured
 * to built-in.
 */
#include "runner/track/cities/cities_manager.h"

#include <fmt/core.h>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "libs/core/settings/settings.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "platform/base/date_time.h"
#include "platform/base/describe.h"
#include "profile/profile_manager.h"
#include "runner/track/cities/city_data.h"
#include "runner/track/themes/theme_loaded_info.h"

namespace Brantel::Vovezur {

DESCRIBE(ThemeSettings) {
    ATTRIBUTE(SettingsAttribute("theme_settings"));
    FIELD(CityOverrideID);
    FIELD(RouteConfigOverrideID);
    FIELD(BuiltInCityID);
}

void CitiesManager::Initialize() {
    AppManagers::Profiles().OnProfileLoaded.Add(this, &CitiesManager::HandleOnProfileLoaded);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &CitiesManager::DetermineCurrentlyFeaturedCity);
}

void CitiesManager::HandleOnProfileLoaded(Shared<ProfileModel> /*profile*/) {
    DetermineCurrentlyFeaturedCity();
}

void CitiesManager::DetermineCurrentlyFeaturedCity() {
    _builtInCity = GetCity(Settings::Fetch<ThemeSettings>()->BuiltInCityID);
    // Cleared first, so that when no slot is happening the featured city is null and the getters
    // turn to the built-in one.
    _featuredCity.Reset();
    const DateTime now = AppCore::Time().UTCTime();
    for (const FeatureCityData& featured : GameDataManager::Instance().Cities()->FeaturedCityData) {
        const Shared<TimeSlotData> slot = featured.TimeSlot();
        if (!slot || !SchedulerManager::GetTimeSlotStatus(slot, now).Happening) continue;
        _featuredCity = GetCity(featured.FeaturedCityID);
        // The first slot that is happening ends the search, even if its city id is unknown and the
        // lookup gave null.
        return;
    }
}

Shared<CityEntry> CitiesManager::GetCity(std::string_view id) const {
    return GameDataManager::Instance().Cities()->GetCity(id);
}

Shared<CityEntry> CitiesManager::GetLoadedCity() const {
    return _currentLoadedCity ? _currentLoadedCity : GetFeaturedOrBuiltInCity();
}

std::string CitiesManager::GetLoadedCityId() const {
    return _currentLoadedCity ? _currentLoadedCity->Id : GetFeaturedOrBuiltInCityId();
}

std::string CitiesManager::GetFeaturedOrBuiltInCityId() const {
    const Shared<CityEntry> city = GetFeaturedOrBuiltInCity();
    // Still gives an id when neither record exists: with the default settings that is "newYork".
    return city ? city->Id : Settings::Fetch<ThemeSettings>()->BuiltInCityID;
}

// Matches part of an id: "winter" finds a slot called "winter_2", and an empty text finds the
// first record that has a slot. The clock plays no part.
Shared<CityEntry> CitiesManager::GetFeaturedCity(std::string_view timeSlotId) const {
    for (const FeatureCityData& featured : GameDataManager::Instance().Cities()->FeaturedCityData) {
        const Shared<TimeSlotData> slot = featured.TimeSlot();
        if (slot && slot->ID.find(timeSlotId) != std::string::npos) return GetCity(featured.FeaturedCityID);
    }
    return nullptr;
}

bool CitiesManager::IsFeaturedOrBuiltIn(const Shared<CityEntry>& city) const {
    // By id, because new game data brings new records while the loaded city stays.
    const auto is = [&](const Shared<CityEntry>& other) { return other && other->Id == city->Id; };
    // The null test must stay in front, because the lambda reads the id of the city.
    return !city || is(_featuredCity) || is(_builtInCity);
}

// For the id "newYork" the key is "icon_city_newYork_01".
std::string CitiesManager::GetCityIcon(const Shared<CityEntry>& city) const {
    // By id, down to the settings' built-in id: game data that lists neither the featured nor the built-in city
    // would otherwise leave no city to take the icon of, and every screen that shows one would fail.
    return fmt::format(CityEntry::CityIconFormat, city ? city->Id : GetFeaturedOrBuiltInCityId());
}

// Either city may be null here, so whoever reads the request has to allow for that.
void CitiesManager::PopulateCities(ThemeLoadedInfo& info) const {
    info.FeaturedCity = _featuredCity;
    info.BuiltInCity = _builtInCity;
}

}  // namespace Brantel::Vovezur
