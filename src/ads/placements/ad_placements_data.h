#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/placements/ad_placement_data.h"
#include "ads/placements/banners_data_entry.h"
#include "ads/placements/interstitial_placement_data.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct RewardWithFallback;

/// The values that the ads boot step hands to the ad library's mediation configuration.
struct MediationConfiguration {
    int MaxAdRetries = 0;
    int AdRequestTimeout = 0;
    int AdAvailabilityFrequency = 0;
    int InterstitialTimeout = 0;
    int InterstitialRestartDelay = 0;
    int InterstitialFrequency = 0;
};

/// A shop meter that fills with rewarded views and then pays `Rewards`. With `ActivePlacementIds` only those count;
/// else with `InactivePlacementIds` all but those; else every placement.
struct AdMeterData {
    const std::string& JsonKey() const { return Id; }

    std::string Id;
    int AdsRequired = 0;
    bool IsActive = false;
    std::vector<Shared<RewardWithFallback>> Rewards;
    std::vector<std::string> ActivePlacementIds;
    std::vector<std::string> InactivePlacementIds;
};

/// The section "adPlacements": every ad that the game offers.
struct AdPlacementsDataCollection {
    const OrderedMap<std::string, Shared<AdMeterData>>& GetAdMeter() const { return AdMeter; }
    /// Null when there is none for that view.
    Shared<BannersDataEntry> GetBanner(std::string_view id) const;
    void RegisterReferences();

    std::vector<Shared<AdPlacementData>> AdPlacements;
    Shared<Vovezur::DailyVideoPlacement> DailyVideoPlacement;
    Shared<Vovezur::InterstitialsData> InterstitialsData;
    Shared<Vovezur::MediationConfiguration> MediationConfiguration;
    OrderedMap<std::string, Shared<AdMeterData>> AdMeter;
    OrderedMap<std::string, Shared<BannersDataEntry>> BannersData;
};

}  // namespace Brantel::Vovezur
