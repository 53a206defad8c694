#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel {
class Sprite;
}

namespace Brantel::Vovezur {

struct TimeSlotData;

struct CityEntry {
    static constexpr std::string_view ConfigFormat = "{0}_config";
    static constexpr std::string_view CityIconFormat = "icon_city_{0}_01";

    /// The key of its `ThemeConfig`.
    std::string GetAddressablesKey() const;
    std::string GetCityIconAddressablesKey() const;

    std::string Id;
    std::string MusicKey;
    /// Optional.
    std::string AddressablesKey;
    /// A text key. When it is empty, the name is in the table "cities", under the id in lower case.
    std::string Name;
};

/// A city that takes the built-in one's place during a time slot.
struct FeatureCityData {
    Shared<TimeSlotData> TimeSlot() const;

    std::string FeaturedCityID;
    std::string TimeSlotId;
};

/// The section "cities" of the game data.
struct CityDataCollection {
    static constexpr std::string_view DefaultString = "default";

    /// Null for an id that is empty, unknown or "default".
    Shared<CityEntry> GetCity(std::string_view id) const;

    OrderedMap<std::string, Shared<CityEntry>> Cities;
    /// The first that is happening wins.
    std::vector<FeatureCityData> FeaturedCityData;
};

class CityIconConfiguration : public ConfigAsset {
public:
    Shared<Sprite> Icon;
};

}  // namespace Brantel::Vovezur
