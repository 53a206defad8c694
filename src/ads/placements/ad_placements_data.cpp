/*
 * Describes the ad section of the game data field by field, with the checks each value must pass,
 * and gives the filled collection its lookups. The banner lookup reads the keyed map directly,
 * while the meters are offered to typed references through a callback.
 */
#include "ads/placements/ad_placements_data.h"
#include "ads/placements/ad_placement_data.h"
#include "ads/placements/banners_data_entry.h"
#include "ads/placements/interstitial_placement_data.h"

#include "backend/gamedata/typed_key_references.h"
#include "core/gamedata/game_data_section.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "meta/rewards/loot/loot_table_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_with_fallback.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {
namespace {

const GameDataSection<AdPlacementsDataCollection> kAdPlacementsSection;

}  // namespace

DESCRIBE(MediationConfiguration) {
    FIELD(MaxAdRetries);
    FIELD(AdRequestTimeout);
    FIELD(AdAvailabilityFrequency);
    FIELD(InterstitialTimeout);
    FIELD(InterstitialRestartDelay);
    FIELD(InterstitialFrequency);
}

DESCRIBE(AdMeterData) {
    FIELD(Id, kRequired);
    // A meter that needed 0 views would count as full before the first one, hence the minimum of
    // 1.
    FIELD(AdsRequired, MinimumValueAttribute(1));
    FIELD(IsActive);
    FIELD(Rewards);
    FIELD(ActivePlacementIds);
    FIELD(InactivePlacementIds);
}

DESCRIBE(AdPlacementsDataCollection) {
    ATTRIBUTE(ValidatableDataAttribute());
    // The one required field here; the others may be absent, so readers test the shared ones for
    // null.
    FIELD(AdPlacements, kRequired);
    FIELD(DailyVideoPlacement);
    FIELD(InterstitialsData);
    FIELD(MediationConfiguration);
    FIELD(AdMeter);
    FIELD(BannersData);
}

Shared<BannersDataEntry> AdPlacementsDataCollection::GetBanner(std::string_view id) const {
    return BannersData.GetOrDefault(id);
}

// The callback captures `this` and reads `AdMeter` when it is called, not now, so the collection
// must outlive the registration and stay at its address. It returns a copy of the map whose
// entries are still the shared meters.
void AdPlacementsDataCollection::RegisterReferences() {
    TypedKeyReferences::CreateEntry<AdMeterData>().Register([this] { return AdMeter; });
}

}  // namespace Brantel::Vovezur
