/*
 * Binds the city records to their keys in the game data, and turns ids into asset keys, time slots
 * and cities.
 */
#include "runner/track/cities/city_data.h"

#include <fmt/core.h>

#include "backend/gamedata/key_reference.h"
#include "core/gamedata/game_data_section.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "platform/base/describe.h"
#include "platform/render/sprite.h"

namespace Brantel::Vovezur {

DESCRIBE(CityEntry) {
    FIELD(Id, "id", kRequired);
    FIELD(MusicKey, "musicKey");
    FIELD(AddressablesKey, "addressablesKey");
    FIELD(Name, "name");
}

DESCRIBE(FeatureCityData) {
    FIELD(FeaturedCityID, "featuredCityId", kRequired);
    FIELD(TimeSlotId, "timeSlot", kRequired);
}

DESCRIBE(CityDataCollection) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(Cities, "cities", kRequired);
    FIELD(FeaturedCityData, "featuredCities");
}

DESCRIBE(CityIconConfiguration) {
    FIELD(Icon);
}

const GameDataSection<CityDataCollection> kCitiesSection;

// An explicit key wins; without one, the id "paris" gives "paris_config".
std::string CityEntry::GetAddressablesKey() const {
    return AddressablesKey.empty() ? fmt::format(ConfigFormat, Id) : AddressablesKey;
}

std::string CityEntry::GetCityIconAddressablesKey() const {
    return fmt::format(CityIconFormat, Id);
}

// Resolved anew from the id at each call. CitiesManager skips a record whose slot comes back null.
Shared<TimeSlotData> FeatureCityData::TimeSlot() const {
    return KeyReference<TimeSlotData>::Get(TimeSlotId);
}

// The empty id and "default" are turned away before the lookup, so even an entry listed under
// either would not be returned.
Shared<CityEntry> CityDataCollection::GetCity(std::string_view id) const {
    return id.empty() || id == DefaultString ? nullptr : Cities.GetOrDefault(id);
}

}  // namespace Brantel::Vovezur
