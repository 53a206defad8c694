/*
 * Turns the sales of a scheduled promotion into the products it offers and enters those sales in
 * the caller's active list. The strategies differ in which sales they pick: all of them, the one
 * whose turn it is, or those whose nested promotion can be resolved. Each pick goes through
 * `TryAdd`, which fills the promotion's `ProductsData` and the active list. The profile is written
 * last, since it stores the finished product list; the default and recurring strategies ask
 * `ShouldSaveToProfile` first, the nested one saves at each run.
 */
#include "meta/shop/promotions/abstract_promotion_strategy.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/events/scheduler/time_slot_status.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/products/sales_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/shop_model.h"
#include "platform/base/diagnostics.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {

namespace {

const Log& MetaLog() {
    return AppLegacyLoggers::Instance().Meta;
}

// Null without a profile or without its shop. The pointer owns nothing, so it is fetched anew for
// each use and not kept.
ShopModel* CurrentShopModel() {
    const auto profile = AppManagers::Profiles().Current();
    return profile && profile->Shop ? profile->Shop.Pointer().get() : nullptr;
}

/// The collection's handle of the entry itself. Looked up by its id, a promotion that runs in two slots would hand
/// the products of its second entry the first entry's slot and stored offer, so that their timers, caps and purchase
/// counts would be another offer's.
Shared<ScheduledPromotionData> SharedEntry(const ScheduledPromotionData& entry) {
    const Shared<PromotionDataCollection>& promotions = GameDataManager::Instance().Promotions();
    if (!promotions) return nullptr;
    for (const Shared<ScheduledPromotionData>& candidate : promotions->GetAllPromotions()) {
        if (candidate.Pointer().get() == &entry) return candidate;
    }
    // Reached when the entry is not one of the collection's own objects, a copy for instance; then
    // the id is all there is to go by.
    return promotions->GetScheduledDataPromotion(entry.ID, false);
}

// `nested` must have at least one sale, as `front()` of an empty list is undefined; the caller
// checks this. The product id is written into the sale itself, which makes it a valid product sale
// for `TryAdd`. Later sales of the nested promotion are not used.
void LinkNested(SalesData& sale, const Shared<PromotionData>& nested) {
    sale.NestedPromotion = nested;
    sale.ProductID = nested->ProductSales.front()->ProductID;
}

}  // namespace

// Common steps.
void AbstractPromotionStrategy::TryAdd(const Shared<SalesData>& sale, ScheduledPromotionData& entry,
                                       SalesList& activeSales) {
    // The two steps are independent. A group sale without a product id adds no product but still
    // becomes active, and a sale with an unknown product id is logged and becomes active as well,
    // because `IsValidSale` looks only at whether the ids are empty.
    if (!sale->ProductID.empty()) TryAddProductFromSale(entry.PromotionData->ProductsData, *sale, entry);
    // A sale that is already listed is not entered twice and keeps the time slot it has.
    if (sale->IsValidSale() && std::ranges::find(activeSales, sale) == activeSales.end()) {
        sale->TimeSlot = entry.TimeSlot();
        activeSales.push_back(sale);
    }
}

void AbstractPromotionStrategy::TryAddProductFromSale(ProductList& products, const SalesData& sale,
                                                      ScheduledPromotionData& entry) const {
    const Shared<ProductData> product = GetProduct(sale.ProductID);
    if (!product) {
        MetaLog().ErrorFormat(" Trying to retrieve a ProductData from an unexisting/non-valid productId: {0}",
                              sale.ProductID);
        return;
    }
    // A fixed product is offered as the shared object itself, so whatever changes it later shows
    // in the promotion too.
    if (!product->IsDynamic) {
        products.push_back(product);
        return;
    }
    // A dynamic product is copied, so that this promotion's price and container are set on its own
    // object. The first item takes the sale's amount: an `ItemAmount` of 500 gives it a `Value` of
    // 500, and the items after it are left as they were.
    const auto copy = MakeShared<DynamicProductData>(*product);
    copy->Cost = sale.DiscountPrice;
    if (!copy->Items.empty()) copy->Items.front()->Value = sale.ItemAmount;
    copy->ContainerPromotion = SharedEntry(entry);
    products.push_back(copy);
}

Shared<ProductData> AbstractPromotionStrategy::GetProduct(std::string_view id) const {
    // Without a product collection each id counts as unknown, and the caller logs it as such.
    return _products ? _products->GetProduct(id) : nullptr;
}

void AbstractPromotionStrategy::SaveToProfile(const ScheduledPromotionData& entry) const {
    ShopModel* model = CurrentShopModel();
    const Shared<TimeSlotData> slot = entry.TimeSlot();
    // Without a shop, a time slot or promotion data there is nothing to store, and the call does
    // nothing.
    if (model == nullptr || !slot || !entry.PromotionData) return;
    model->SaveResolvedPromotion(entry.ID, *slot, entry.PromotionData->ProductsData, AppCore::Time().UTCTime());
}

Shared<ResolvedPromotionInstance> AbstractPromotionStrategy::GetResolvedPromotionInstance(
    const ScheduledPromotionData& entry) const {
    const ShopModel* model = CurrentShopModel();
    return model ? model->GetResolvedPromotion(entry.ID) : nullptr;
}

// Only a purchase cap or an item amount above 0 is worth remembering; if every sale has 0 for
// both, nothing is saved. Otherwise it saves just when no stored instance is active, so that
// resolving the same offer again does not write over the stored one.
bool AbstractPromotionStrategy::ShouldSaveToProfile(const ScheduledPromotionData& entry,
                                                    const TimeSlotStatus& status) const {
    const bool remembers = std::ranges::any_of(entry.PromotionData->ProductSales, [](const Shared<SalesData>& sale) {
        return sale->PurchaseCap > 0 || sale->ItemAmount > 0;
    });
    if (!remembers) return false;
    const Shared<ResolvedPromotionInstance> instance = GetResolvedPromotionInstance(entry);
    return !IsInstanceActive(entry, instance.Pointer().get(), status);
}

bool AbstractPromotionStrategy::IsInstanceActive(const ScheduledPromotionData& entry,
                                                 const ResolvedPromotionInstance* instance,
                                                 const TimeSlotStatus&) const {
    return instance != nullptr && instance->TimeSlotId == entry.TimeSlotId;
}

// Default and recurring.
void DefaultPromotionStrategy::ResolveProductSales(ScheduledPromotionData& entry, SalesList& activeSales,
                                                   const TimeSlotStatus& status) {
    PromotionData& promotion = *entry.PromotionData;
    // Returns before the clear, so a promotion without sales keeps the products it already has.
    if (promotion.ProductSales.empty()) return;
    promotion.ProductsData.clear();
    for (const Shared<SalesData>& sale : promotion.ProductSales) {
        TryAdd(sale, entry, activeSales);
    }
    if (ShouldSaveToProfile(entry, status)) SaveToProfile(entry);
}

void RecurringPromotionStrategy::ResolveProductSales(ScheduledPromotionData& entry, SalesList& activeSales,
                                                     const TimeSlotStatus& status) {
    PromotionData& promotion = *entry.PromotionData;
    promotion.ProductsData.clear();
    const int count = static_cast<int>(promotion.ProductSales.size());
    // Also keeps the remainder below from dividing by 0. The product list is already cleared, so
    // the promotion offers nothing.
    if (count == 0) {
        MetaLog().ErrorFormat("The recurring promotion {0} has no sales to offer.", entry.ID);
        return;
    }
    // Goes round the sales in turn, also for a negative occurrence, whose remainder is negative in
    // C++. With 3 sales, occurrence 4 gives index 1, and -1 gives -1, then 2, then index 2.
    const int index = ((status.Occurrence % count) + count) % count;
    TryAdd(promotion.ProductSales[index], entry, activeSales);
    if (ShouldSaveToProfile(entry, status)) SaveToProfile(entry);
}

bool RecurringPromotionStrategy::IsInstanceActive(const ScheduledPromotionData& entry,
                                                  const ResolvedPromotionInstance* instance,
                                                  const TimeSlotStatus& status) const {
    // The slot id does not tell one occurrence from the next, so the stored offer time must also
    // lie within the current one. The base check comes first because it rules out a null instance
    // before `OfferTime` is read.
    return AbstractPromotionStrategy::IsInstanceActive(entry, instance, status) && status.Contains(instance->OfferTime);
}

// Nested.
void AllNestedPromotionStrategy::ResolveProductSales(ScheduledPromotionData& entry, SalesList& activeSales,
                                                     const TimeSlotStatus&) {
    PopulateProductsFromNestedPromotions(entry, activeSales);
}

void AllNestedPromotionStrategy::PopulateProductsFromNestedPromotions(ScheduledPromotionData& entry,
                                                                      SalesList& activeSales) {
    PromotionData& promotion = *entry.PromotionData;
    promotion.ProductsData.clear();
    const auto& promotions = GameDataManager::Instance().Promotions();
    // A sale that cannot be resolved is reported and skipped, and the others are still offered.
    // Without a promotion collection, each sale that names a nested promotion ends as not found.
    for (const Shared<SalesData>& sale : promotion.ProductSales) {
        if (sale->NestedPromotionID.empty()) {
            Diagnostics::Error(
                "Sales in " + entry.ID +
                " should have a importFromPromotionID defined to use a AllNestedPromotionStrategy type.");
            continue;
        }
        const Shared<PromotionData> nested =
            promotions ? promotions->GetPromotionData(sale->NestedPromotionID) : nullptr;
        if (!nested) {
            Diagnostics::Error("No promotion with id " + sale->NestedPromotionID + " found to import for sales in " +
                               entry.ID + ".");
            continue;
        }
        if (nested->ProductSales.empty()) {
            sale->NestedPromotion = nested;
            Diagnostics::Error("Nested promotion " + sale->NestedPromotionID +
                               " has no product sales to import inside " + entry.ID + ".");
            continue;
        }
        // Linking has to come before `TryAdd`, which goes by the product id and takes the visuals
        // from the linked promotion.
        LinkNested(*sale, nested);
        TryAdd(sale, entry, activeSales);
    }
    SaveToProfile(entry);
}

void AllNestedPromotionStrategy::TryAdd(const Shared<SalesData>& sale, ScheduledPromotionData& entry,
                                        SalesList& activeSales) {
    AbstractPromotionStrategy::TryAdd(sale, entry, activeSales);
    // The link is weak, so it is locked first, and the visuals are left alone if the nested
    // promotion is gone. This runs for each sale in order, so several nested promotions import
    // into the same entry one after another.
    if (const Shared<PromotionData> nested = sale->NestedPromotion.Lock()) entry.PromotionData->ImportVisuals(*nested);
}

}  // namespace Brantel::Vovezur
