/*
 * Picks which product a try-item popup offers next and how many runs pass before it returns. The
 * draw leaves out the products offered last, which the caller passes in, and nothing is remembered
 * here.
 */
#include "ads/placements/try_item_popup_data.h"

#include <algorithm>

#include "core/random/brantel_random.h"
#include "json/validation/required_attribute.h"
#include "platform/base/describe.h"
#include "platform/base/random.h"

namespace Brantel::Vovezur {

DESCRIBE(TryItemPoolEntry) {
    FIELD(ReferenceProductId);
    FIELD(ProductId, kRequired);
    FIELD(_Weight);
}

DESCRIBE(TryItemPopupData) {
    FIELD(MinRunsCooldown);
    FIELD(MaxRunsCooldown);
    FIELD(AvailableProducts);
    FIELD(ItemExpirationType);
    FIELD(ItemExpirationValue);
}

int TryItemPopupData::GetRandomCooldown() const {
    return GlobalRandom().Range(MinRunsCooldown, MaxRunsCooldown);
}

std::string TryItemPopupData::GetNextProductId(const std::vector<std::string>& lastOfferedProducts) const {
    std::vector<TryItemPoolEntry> candidates = AvailableProducts;
    for (int i = static_cast<int>(candidates.size()) - 1; i >= 0; --i) {
        // Walking from the back keeps the indexes still to visit valid after an erase.
        if (std::ranges::find(lastOfferedProducts, candidates[i].ProductId) != lastOfferedProducts.end()) {
            candidates.erase(candidates.begin() + i);
        }
    }
    if (candidates.empty()) return {};
    const int index = BrantelRandomContainer::Instance().Random.WeightedIndex(candidates);
    // The index belongs to the filtered copy: with A, B, C in the pool and B just offered, index 1
    // is C, not B.
    return index < 0 ? std::string() : candidates[index].ProductId;
}

std::string TryItemPopupData::GetReferenceProductId(std::string_view productId) const {
    for (const TryItemPoolEntry& entry : AvailableProducts) {
        if (entry.ProductId == productId) return entry.ReferenceProductId;
    }
    // An entry that has no reference product gives the same empty result.
    return {};
}

}  // namespace Brantel::Vovezur
