#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/described.h"
#include "platform/base/shared.h"

namespace Brantel::Ads {

/// One client-side rule that answers whether a placement is capped now, from the game's state. The game derives the
/// concrete rules, describes them, and the ad configuration asset names them by "type".
class ClientCappingConditional {
    DESCRIBED(ClientCappingConditional);

public:
    virtual ~ClientCappingConditional() = default;
    virtual bool IsPlacementCapped() = 0;
};

/// A rule for one placement by name.
struct PlacementConditionalEntry {
    DESCRIBED(PlacementConditionalEntry);

public:
    PlacementConditionalEntry() = default;
    PlacementConditionalEntry(std::string placement, Shared<ClientCappingConditional> conditional)
        : _placementName(std::move(placement)), _conditional(std::move(conditional)) {}

    const std::string& PlacementName() const { return _placementName; }
    /// May be null: an empty slot.
    const Shared<ClientCappingConditional>& Conditional() const { return _conditional; }

private:
    std::string _placementName;
    Shared<ClientCappingConditional> _conditional;
};

/// The client-side capping rules of the ad configuration: for single placements, and for every placement of an ad
/// unit. A placement's own rule can cap it but never uncap it, and one unit's rules never cap the other's placements.
class ClientCappingConditionalList {
    DESCRIBED(ClientCappingConditionalList);

public:
    enum class AdUnit { RewardedAd = 0, Interstitial = 1 };

    /// The first entry's rule for exactly that name; null when there is none (or its slot is empty).
    Shared<ClientCappingConditional> ConditionalForPlacement(std::string_view placement) const;
    bool ContainsEntryForPlacement(std::string_view placementName) const;
    bool IsPlacementCapped(AdUnit adUnit, std::string_view placementName) const;
    /// Whether that unit's list holds a rule whose described type has that name.
    bool ContainsEntryForAdUnit(AdUnit unit, std::string_view conditionalTypeName) const;

    std::vector<PlacementConditionalEntry>& PlacementConditionals() { return _placementConditionals; }
    std::vector<Shared<ClientCappingConditional>>& RewardedAdConditionals() { return _rewardedAdConditionals; }
    std::vector<Shared<ClientCappingConditional>>& InterstitialConditionals() { return _interstitialConditionals; }

private:
    std::vector<PlacementConditionalEntry> _placementConditionals;
    std::vector<Shared<ClientCappingConditional>> _rewardedAdConditionals;
    std::vector<Shared<ClientCappingConditional>> _interstitialConditionals;
};

}  // namespace Brantel::Ads
