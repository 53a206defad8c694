#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "meta/rewards/reward_item_data.h"
#include "platform/base/event.h"

namespace Brantel::Vovezur {

struct ProductData;

/// Turns the product modifiers that are granted into the profile's modifiers, and answers the shop's questions on them.
class UpgradesMetaHelper {
public:
    using PermanentCallback = Listener<Shared<RewardItemData>, RewardOrigin>;

    static constexpr auto DoubleCoinsUpgradeId = "doubleCoins";
    static constexpr auto LowTokenMultiplierUpgradeId = "token_multiplier_low";
    static constexpr auto HighTokenMultiplierUpgradeId = "token_multiplier_high";
    static constexpr auto AdsTokenMultiplierUpgradeID = "token_multiplier_ads";

    /// The callback hears of each modifier that is granted for good.
    explicit UpgradesMetaHelper(PermanentCallback onPermanent) : _onPermanent(std::move(onPermanent)) {}

    /// Does nothing if the item names no product modifier.
    void HandleModifierPurchased(const Shared<RewardItemData>& item, RewardOrigin origin) const;
    /// For each power-up the product that buys its next level, or that of its last level once it has them all.
    static std::vector<Shared<ProductData>> GetProductsForPowerupUpgrade();

    static bool IsProductHasModifierActive(std::string_view productModifierId);
    /// The milliseconds that it has left; -1 if it is absent, permanent or has run out.
    static int64_t GetActiveProductModifierTime(std::string_view productModifierId);
    /// The seconds that a grant of it lasts; 0 for an unknown one.
    static int64_t GetProductModifierTime(std::string_view productModifierId);

    static bool IsDoubleCoins(std::string_view id);
    static bool IsTokenMultiplier(std::string_view id);

private:
    PermanentCallback _onPermanent;
};

}  // namespace Brantel::Vovezur
