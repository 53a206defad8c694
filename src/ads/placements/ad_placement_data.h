#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct LootTableData;

struct RewardItemData;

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

}  // namespace Brantel::Vovezur
