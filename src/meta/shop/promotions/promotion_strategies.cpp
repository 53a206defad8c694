/*
 * Owns one strategy per promotion type and hands out the matching one, after a single call has
 * given all of them the product collection.
 */
#include "meta/shop/promotions/promotion_strategies.h"

#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/promotions/abstract_promotion_strategy.h"
#include "meta/shop/promotions/promotion_data.h"

namespace Brantel::Vovezur {

// The set.
PromotionStrategies::PromotionStrategies(BrantelRandom random)
    : _randomNotOwned(random), _randomNotOwnedNested(random), _randomNotOnSale(random) {}

void PromotionStrategies::SetProductCollection(const Shared<ProductDataCollection>& products) {
    // The base pointers let one loop reach members of different classes. A strategy added to the
    // class must be listed here too, or it gets no products.
    for (AbstractPromotionStrategy* strategy : std::initializer_list<AbstractPromotionStrategy*>{
             &_default, &_recurring, &_allNested, &_randomNotOwned, &_randomNotOwnedNested, &_randomNotOnSale}) {
        strategy->SetProductCollection(products);
    }
}

// The reference is to a member, so it must not outlive this object.
AbstractPromotionStrategy& PromotionStrategies::For(PromotionType type) {
    switch (type) {
        case PromotionType::Recurring:
            return _recurring;
        case PromotionType::RandomNotOwned:
            return _randomNotOwned;
        case PromotionType::RandomNotOwnedNested:
            return _randomNotOwnedNested;
        case PromotionType::RandomNotOnSale:
            return _randomNotOnSale;
        case PromotionType::AllNested:
            return _allNested;
        default:
            return _default;
    }
}

}  // namespace Brantel::Vovezur
