#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/data/ad_records.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct LootTableData;
struct RequirementsCollection;
struct RewardItemData;
struct RewardWithFallback;

/// What rewarded and interstitial placements share. A cap of -1 is none, and 0 means that it is never offered.
struct BaseAdPlacementData {
    virtual ~BaseAdPlacementData() = default;

    /// Also the name under which the ad library loads, plays and caps the ad.
    std::string AdPlacementID;
    int DailyCap = 0;
    int SessionCap = 0;
    /// Seconds after the last view before it is offered again; 0 for none.
    int MinInterval = 0;
    /// The chance, drawn at every check, that it is offered.
    float Probability = 1.0f;
};

/// A rewarded placement, and what its video gives.
struct AdPlacementData : BaseAdPlacementData {
    /// Null for an unknown id.
    Shared<LootTableData> RewardLootTable() const;

    std::string RewardLootTableId;
    /// Fixed; without one, the loot table decides.
    Shared<RewardItemData> Reward;
};

/// The daily video's placement. `EndRunSessionCap` limits the end of a run's offers of it, counted from each run's
/// start; below 1 there is no limit.
struct DailyVideoPlacement : AdPlacementData {
    int EndRunSessionCap = 0;
};

/// How long a run must have been, and the chances of an interstitial after it. -1 is unset throughout.
struct EndRunCapData {
    int RunTimeSeconds = -1;
    int InRunAdViews = -1;
    float PreGroupAdWatchedChance = -1.0f;
    float PreGroupNoneAdWatchedChance = -1.0f;
    float PostGroupAdWatchedChance = -1.0f;
    float PostGroupNoneAdWatchedChance = -1.0f;
    int GroupThreshold = -1;
};

/// An interstitial location's record; its id is the location's name.
struct InterstitialPlacementData : BaseAdPlacementData {
    /// Absent holds.
    Shared<RequirementsCollection> InterstitialRequirements;
    /// Replaces the global one when present.
    Shared<Vovezur::EndRunCapData> EndRunCapData;
};

/// Caps on all interstitials, for the players whose `Requirements` hold.
struct InterstitialsGlobalCapData {
    int SessionCap = 0;
    int DailyCap = 0;
    /// Used where the placement's own is 0.
    int MinInterval = 0;
    /// Unless -1: none once the player has watched this many rewarded ads today.
    int DailyAdViews = -1;
    int HourlyCap = -1;
    Shared<Vovezur::EndRunCapData> EndRunCapData;
    Shared<RequirementsCollection> Requirements;
};

/// The views from which a screen's interstitial is checked, or after which going back suppresses it.
struct InterstitialViewControl {
    std::vector<std::string> Ignored;
    std::vector<std::string> Checked;
};

struct InterstitialsData {
    /// By a screen's view key.
    OrderedMap<std::string, Shared<InterstitialViewControl>> ViewControls;
    /// In priority order: the first whose requirements hold applies.
    std::vector<Shared<InterstitialsGlobalCapData>> GlobalCaps;
    std::vector<Shared<InterstitialPlacementData>> InterstitialPlacements;
};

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

enum class BannerDataSize { Standard = 0, Large = 1, Rectangle = 2, Smart = 3 };
enum class BannerDataPosition { Top = 0, Bottom = 1 };

/// The banner of one view. `RelativeId` names another entry to use instead.
struct BannersDataEntry {
    /// The ad library's size of that name.
    const Ads::BannerSize& GetSize() const;
    Ads::BannerPosition GetPosition() const {
        return Position == BannerDataPosition::Top ? Ads::BannerPosition::Top : Ads::BannerPosition::Bottom;
    }

    std::string Id;
    std::string RelativeId;
    std::string PlacementId;
    BannerDataSize Size = BannerDataSize::Standard;
    BannerDataPosition Position = BannerDataPosition::Top;
    bool PreloadOnly = false;
    bool DestroyOnly = false;
    bool Enabled = false;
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
