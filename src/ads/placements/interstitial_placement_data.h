#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/placements/ad_placement_data.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct RequirementsCollection;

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

}  // namespace Brantel::Vovezur
