#pragma once

#include "core/random/brantel_random.h"
#include "meta/shop/promotions/abstract_promotion_strategy.h"
#include "meta/shop/promotions/base_random_promotion_strategy.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct ProductDataCollection;
enum class PromotionType;

/// One strategy of each kind, the random ones sharing a stream seeded from the clock.
class PromotionStrategies {
public:
    explicit PromotionStrategies(BrantelRandom random = BrantelRandom());
    void SetProductCollection(const Shared<ProductDataCollection>& products);
    /// `Default` for a type it does not know.
    AbstractPromotionStrategy& For(PromotionType type);

private:
    DefaultPromotionStrategy _default;
    RecurringPromotionStrategy _recurring;
    AllNestedPromotionStrategy _allNested;
    RandomNotOwnedPromotionStrategy _randomNotOwned;
    RandomNotOwnedNestedPromotionStrategy _randomNotOwnedNested;
    RandomNotOnSalePromotionStrategy _randomNotOnSale;
};

}  // namespace Brantel::Vovezur
