#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

enum class CurrencyType;

/// How long the revive offer stands, and from which run on each kind of revive is offered.
struct ReviveTimeData {
    /// Seconds that the revive screen waits before it gives up.
    float ReviveTime = 0;
    /// Seconds before a tap outside or the back key may dismiss it.
    float MinTimeToDismiss = 0;
    int FirstAllowedRunForAdsRevive = 1;
    int FirstAllowedRunForKeysRevive = 5;
    /// Seconds that the screen waits for an ad to start.
    float ReviveFallbackTime = 0;
};

/// The revive screen's two times when a bonus comes with the offer.
struct ReviveData {
    float ReviveTimeoutOverride = 0;
    float ReviveDelayBeforeInputOverride = 0;
};

/// What each source of points is worth, before the multipliers.
struct PointsConfiguration {
    float PointsPerCoin = 0;
    float PointsPerPickup = 0;
    float PointsPerDistance = 0;
    /// Index 0 is tier 1.
    std::vector<int> HeadstartTierPoints;
};

/// The game data's section "runConfiguration".
struct RunConfigurationData {
    /// What one unit of the currency is worth in points; 1 where the data says nothing.
    float GetConvertionRateToPoints(CurrencyType currency) const;

    std::string PointsKey;
    Vovezur::ReviveTimeData ReviveTime;
    /// Currency name, then "Points".
    std::optional<OrderedMap<std::string, OrderedMap<std::string, float>>> ConversationRate;
    ReviveData ReviveTimeData;
    Vovezur::PointsConfiguration PointsConfiguration;
};

}  // namespace Brantel::Vovezur
