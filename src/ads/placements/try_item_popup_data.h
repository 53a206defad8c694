#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/placements/rewarded_popup_data.h"
#include "profile/models/expirable_value.h"

namespace Brantel::Vovezur {

/// One shop product that a try-item popup may lend, drawn by `Weight`.
struct TryItemPoolEntry {
    int Weight() const { return _Weight; }

    /// The product that the lent one stands in for, such as the courier whose outfit it is.
    std::string ReferenceProductId;
    std::string ProductId;
    int _Weight = 0;
};

/// A popup that lets the player try a shop product for a while, offered again after a cooldown counted in runs.
struct TryItemPopupData : RewardedPopupData {
    /// From `MinRunsCooldown` up to, not including, `MaxRunsCooldown`; `MinRunsCooldown` when they are equal.
    int GetRandomCooldown() const;
    /// A product not among the last offered, drawn by weight; empty when every product was offered.
    std::string GetNextProductId(const std::vector<std::string>& lastOfferedProducts) const;
    /// Empty for a product that is not in the pool.
    std::string GetReferenceProductId(std::string_view productId) const;

    int MinRunsCooldown = 0;
    int MaxRunsCooldown = 0;
    std::vector<TryItemPoolEntry> AvailableProducts;
    ExpirationType ItemExpirationType = ExpirationType::None;
    int64_t ItemExpirationValue = 0;
};

}  // namespace Brantel::Vovezur
