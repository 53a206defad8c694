/*
 * Gives a promotion one sale drawn by weight and keeps it while the stored offer holds. A pass
 * clears the promotion's products and tries the stored offer; failing that, the subclass's
 * ChooseRandomProduct builds a pool for Offer, which draws, adds and saves. Both routes add
 * through the virtual TryAdd, so the nested variant can import visuals either way. PromotionData
 * is dereferenced unchecked here; ScheduledPromotionData::ResolveProductSales tests it before it
 * calls a strategy.
 */
#include "meta/shop/promotions/base_random_promotion_strategy.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/events/scheduler/time_slot_status.h"
#include "meta/shop/products/sales_data.h"
#include "meta/shop/promotions/abstract_promotion_strategy.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/shop_model.h"
#include "platform/base/diagnostics.h"

namespace Brantel::Vovezur {

namespace {

const Log& MetaLog() {
    return AppLegacyLoggers::Instance().Meta;
}

bool IsInRunningPromotion(const ProductData& product) {
    return AppManagers::Shop().AreProductItemsInPromotion(product);
}

bool IsOwnedFully(const ProductData& product) {
    return !AppManagers::Shop().HasNotOwnedItems(product);
}

// Takes the product from the first sale of the nested promotion and ignores its other sales, so
// the caller must have checked that the list is not empty.
void LinkNested(SalesData& sale, const Shared<PromotionData>& nested) {
    sale.NestedPromotion = nested;
    sale.ProductID = nested->ProductSales.front()->ProductID;
}

}  // namespace

void RandomNotOwnedNestedPromotionStrategy::ResolveProductSales(ScheduledPromotionData& entry, SalesList& activeSales,
                                                                const TimeSlotStatus& status) {
    // Linking comes first because both the match against the stored offer and the random draw read
    // the sales' products, which are filled in here.
    PopulateProductsFromNestedPromotions(entry);
    BaseRandomPromotionStrategy::ResolveProductSales(entry, activeSales, status);
}

void RandomNotOwnedNestedPromotionStrategy::PopulateProductsFromNestedPromotions(ScheduledPromotionData& entry) {
    const auto& promotions = GameDataManager::Instance().Promotions();
    for (const Shared<SalesData>& sale : entry.PromotionData->ProductSales) {
        if (sale->NestedPromotionID.empty()) {
            Diagnostics::Error("Sales in " + entry.ID +
                               " should have a importFromPromotionID defined to use a "
                               "RandomNotOwnedNestedPromotionStrategy type.");
            continue;
        }
        if (sale->NestedPromotion.Lock()) continue;
        const Shared<PromotionData> nested =
            promotions ? promotions->GetPromotionData(sale->NestedPromotionID) : nullptr;
        if (!nested) {
            Diagnostics::Error("No promotion with id " + sale->NestedPromotionID + " found to import for sales in " +
                               entry.ID + ".");
        } else if (nested->ProductSales.empty()) {
            // The link is set even with no product to copy, so later passes stop at the Lock test
            // and do not repeat this error. A promotion that is not found stays unlinked and is
            // reported on each pass.
            sale->NestedPromotion = nested;
            Diagnostics::Error("Nested promotion " + sale->NestedPromotionID +
                               " has no product sales to import inside " + entry.ID + ".");
        } else {
            LinkNested(*sale, nested);
        }
    }
}

void RandomNotOwnedNestedPromotionStrategy::TryAdd(const Shared<SalesData>& sale, ScheduledPromotionData& entry,
                                                   SalesList& activeSales) {
    AbstractPromotionStrategy::TryAdd(sale, entry, activeSales);
    // Replaces the outer promotion's displays with those of the nested one, so the visuals follow
    // the chosen sale. Without a live link the displays stay as they are.
    if (const Shared<PromotionData> nested = sale->NestedPromotion.Lock()) entry.PromotionData->ImportVisuals(*nested);
}

// Random.
void BaseRandomPromotionStrategy::ResolveProductSales(ScheduledPromotionData& entry, SalesList& activeSales,
                                                      const TimeSlotStatus&) {
    // Clearing first means that a pass which picks nothing leaves the promotion without products
    // instead of with those of the last pass.
    entry.PromotionData->ProductsData.clear();
    // The pointer in previous leads into this instance's ProductsOffered, so the instance has to
    // be held until ChooseRandomProduct returns.
    const Shared<ResolvedPromotionInstance> instance = GetResolvedPromotionInstance(entry);
    const ResolvedPromotionProduct* previous = nullptr;
    if (!TryUseResolvedPromotion(entry, instance.Pointer().get(), activeSales, previous)) {
        ChooseRandomProduct(entry, activeSales, previous);
    }
}

// Returns true only when the stored offer was added again. On false, previous is null if no stored
// product matches a current sale, but set if a match was found and had lapsed, so that the new
// draw can avoid it.
bool BaseRandomPromotionStrategy::TryUseResolvedPromotion(ScheduledPromotionData& entry,
                                                          const ResolvedPromotionInstance* instance,
                                                          SalesList& activeSales,
                                                          const ResolvedPromotionProduct*& previous) {
    previous = nullptr;
    if (instance == nullptr || instance->ProductsOffered.empty()) return false;
    Shared<SalesData> sale;
    for (const auto& [id, product] : instance->ProductsOffered) {
        if (Shared<SalesData> found = entry.PromotionData->FindSalesFromResolvedProduct(product)) {
            previous = &product;
            sale = std::move(found);
            break;
        }
    }
    if (!sale) return false;
    if (entry.IsUserCatered()) {
        // With a frequency of 3600, an offer 3600 seconds old is kept and one of 3601 is drawn
        // anew; one dated 60 seconds ahead is kept, one 61 ahead is not. Other promotions skip
        // this test and keep a matching offer whatever its age.
        const double elapsed = (AppCore::Time().UTCTime() - instance->OfferTime).TotalSeconds();
        const int frequency = static_cast<const UserCateredPromotionData&>(entry).OfferFrequency;
        if (elapsed > frequency || elapsed < MIN_OFFER_START_OFFSET) return false;
    }
    TryAdd(sale, entry, activeSales);
    return true;
}

Shared<SalesData> BaseRandomPromotionStrategy::ChooseRandomSale(const SalesList& sales) {
    if (sales.empty()) return nullptr;
    const int index = _random.WeightedIndex(sales, [](const Shared<SalesData>& sale) { return sale->Weight; });
    return index < 0 ? nullptr : sales[index];
}

void BaseRandomPromotionStrategy::RemovePrevious(SalesList& pool, const Shared<SalesData>& previousSale,
                                                 const ResolvedPromotionProduct* previous,
                                                 const AbstractPromotionStrategy&) {
    // A lone sale stays, as removing it would leave nothing to draw. With B and C in the pool and
    // C offered last, only B remains; with C alone, C is offered again. Dynamic products are
    // exempt and may repeat.
    if (!previousSale || pool.size() < 2 || previous == nullptr || previous->IsDynamicProduct()) return;
    std::erase(pool, previousSale);
}

void BaseRandomPromotionStrategy::Offer(const SalesList& pool, ScheduledPromotionData& entry, SalesList& activeSales) {
    const Shared<SalesData> sale = ChooseRandomSale(pool);
    if (!sale) {
        // Sales of no weight give no draw: the promotion offers nothing rather than a sale nobody chose.
        MetaLog().ErrorFormat("The promotion {0} has sales to draw from, but none with a weight.", entry.ID);
        return;
    }
    TryAdd(sale, entry, activeSales);
    // SaveToProfile receives the entry but not the sale, so it has to follow TryAdd.
    SaveToProfile(entry);
}

// Full ownership rules a sale out for good, and if no sale is left nothing is offered. Being in a
// running promotion rules it out only while another candidate remains.
void RandomNotOwnedPromotionStrategy::ChooseRandomProduct(ScheduledPromotionData& entry, SalesList& activeSales,
                                                          const ResolvedPromotionProduct* previous) {
    SalesList candidates;
    Shared<SalesData> previousSale;
    for (const Shared<SalesData>& sale : entry.PromotionData->ProductSales) {
        if (sale->ProductID.empty()) {
            Diagnostics::Error("Empty product id found on sales for " + entry.ID);
            continue;
        }
        const Shared<ProductData> product = GetProduct(sale->ProductID);
        if (!product || IsOwnedFully(*product)) continue;
        candidates.push_back(sale);
        if (previous != nullptr && previous->MatchesSale(*sale)) previousSale = sale;
    }
    if (candidates.empty()) return;
    SalesList pool;
    for (const Shared<SalesData>& sale : candidates) {
        // The loop above has already found a product for each candidate, hence no null check.
        if (!IsInRunningPromotion(*GetProduct(sale->ProductID))) pool.push_back(sale);
    }
    if (pool.empty()) pool = candidates;
    RemovePrevious(pool, previousSale, previous, *this);
    Offer(pool, entry, activeSales);
}

// Prefers products that are in no running promotion and not fully owned, then those in no running
// promotion even if owned, then all sales. Of A (owned), B (in a running promotion) and C
// (neither), the pool is C; without C it is A; with B alone it is B.
void RandomNotOnSalePromotionStrategy::ChooseRandomProduct(ScheduledPromotionData& entry, SalesList& activeSales,
                                                           const ResolvedPromotionProduct* previous) {
    SalesList offSale;
    Shared<SalesData> previousSale;
    for (const Shared<SalesData>& sale : entry.PromotionData->ProductSales) {
        if (sale->ProductID.empty()) {
            Diagnostics::Error("Empty product id found on sales for " + entry.ID);
            continue;
        }
        if (previous != nullptr && previous->MatchesSale(*sale)) previousSale = sale;
        const Shared<ProductData> product = GetProduct(sale->ProductID);
        if (product && !IsInRunningPromotion(*product)) offSale.push_back(sale);
    }
    SalesList pool;
    for (const Shared<SalesData>& sale : offSale) {
        if (!IsOwnedFully(*GetProduct(sale->ProductID))) pool.push_back(sale);
    }
    if (pool.empty()) pool = offSale;
    RemovePrevious(pool, previousSale, previous, *this);
    if (pool.empty()) pool = entry.PromotionData->ProductSales;
    Offer(pool, entry, activeSales);
}

}  // namespace Brantel::Vovezur
