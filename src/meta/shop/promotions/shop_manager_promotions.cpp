// The shop manager's answers about the promotions that the last processing of the game data resolved.

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/events/scheduler/time_slot_status.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/shop_model.h"
#include "meta/shop/wallet/wallet_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

void ShopManager::SetNewProductPromotionMapping(std::vector<Shared<ScheduledPromotionData>> resolved,
                                                CaseBlindMap<std::string> productToPromotion) {
    _resolvedPromotions = std::move(resolved);
    _productToPromotion = std::move(productToPromotion);
}

void ShopManager::CleanupResolvedPromotions() {
    const auto profile = AppManagers::Profiles().Current();
    const Shared<PromotionDataCollection>& promotions = GameDataManager::Instance().Promotions();
    if (!profile || !profile->Shop || !promotions) return;
    std::vector<std::string> gone;
    for (const auto& [id, offer] : profile->Shop->ResolvedPromotions) {
        const auto scheduled = [&](const auto& entry) { return entry->ID == id; };
        if (std::ranges::none_of(promotions->AdHocPromotions, scheduled) &&
            std::ranges::none_of(promotions->UserCateredPromotions, scheduled)) {
            gone.push_back(id);
        }
    }
    profile->Shop->DeleteResolvedPromotions(gone);
}

namespace {

/// The promotion that made a dynamic product, which no product id maps to.
Shared<ScheduledPromotionData> ContainerOf(const ProductData& product) {
    const auto* dynamic = dynamic_cast<const DynamicProductData*>(&product);
    return dynamic ? dynamic->ContainerPromotion.Lock() : nullptr;
}

}  // namespace

bool ShopManager::IsPromotionProduct(const ProductData& product) const {
    return ContainerOf(product) || _productToPromotion.Contains(product.Id);
}

Shared<ScheduledPromotionData> ShopManager::GetScheduledPromotionData(const ProductData& product) const {
    if (Shared<ScheduledPromotionData> container = ContainerOf(product)) return container;
    const std::string* id = _productToPromotion.Find(product.Id);
    if (id == nullptr) return nullptr;
    for (const Shared<ScheduledPromotionData>& entry : _resolvedPromotions) {
        if (entry->ID == *id) return entry;
    }
    return nullptr;
}

bool ShopManager::IsPromotionProduct(std::string_view productId) const {
    return !productId.empty() && _productToPromotion.Contains(productId);
}

Shared<ScheduledPromotionData> ShopManager::GetScheduledPromotionData(std::string_view promotionId) const {
    const Shared<PromotionDataCollection>& promotions = GameDataManager::Instance().Promotions();
    return promotions ? promotions->GetScheduledDataPromotion(promotionId, false) : nullptr;
}

Shared<PromotionData> ShopManager::GetPromotionData(std::string_view promotionId) const {
    const Shared<PromotionDataCollection>& promotions = GameDataManager::Instance().Promotions();
    return promotions ? promotions->GetPromotionData(promotionId) : nullptr;
}

Shared<PromotionData> ShopManager::GetPromotionData(const ProductData& product) const {
    const Shared<ScheduledPromotionData> entry = GetScheduledPromotionData(product);
    return entry ? entry->PromotionData : nullptr;
}

bool ShopManager::IsPromotionActive(const ScheduledPromotionData& entry) const {
    return entry.PromotionData && SchedulerManager::IsHappening(entry.TimeSlot());
}

bool ShopManager::IsValidPromotion(const ScheduledPromotionData& entry, DisplayInfoType type) const {
    // Beyond its display and slot, it must offer something. A random promotion whose every candidate the player owns
    // resolves to no product at all, and so does one whose products the game data lacks: let through, each place would
    // show an empty card or button, and its ownership check would log "None product added to Promotion" every time.
    return IsPromotionActive(entry) && entry.PromotionData->GetDisplayOfType(type) &&
           !entry.PromotionData->ProductsData.empty();
}

std::vector<Shared<ScheduledPromotionData>> ShopManager::FindPromotionsByGroupId(std::string_view id) const {
    std::vector<Shared<ScheduledPromotionData>> found;
    for (const Shared<ScheduledPromotionData>& entry : _resolvedPromotions) {
        if (entry->PromotionGroupID == id && IsValidPromotion(*entry, DisplayInfoType::ShopWidget)) {
            found.push_back(entry);
        }
    }
    return found;
}

std::vector<Shared<ScheduledPromotionData>> ShopManager::GetActivePromotions() const {
    std::vector<Shared<ScheduledPromotionData>> active;
    for (const Shared<ScheduledPromotionData>& entry : _resolvedPromotions) {
        if (entry && IsPromotionActive(*entry)) active.push_back(entry);
    }
    return active;
}

Shared<ScheduledPromotionData> ShopManager::GetActivePromotionByDisplayType(DisplayInfoType type) const {
    // The best priority starts at 0, so a promotion of negative priority is never shown here, and of equal ones the
    // later in the resolved order wins.
    Shared<ScheduledPromotionData> best;
    int bestPriority = 0;
    for (const Shared<ScheduledPromotionData>& entry : _resolvedPromotions) {
        if (!entry || !entry->PromotionData || !SchedulerManager::IsHappening(entry->TimeSlot())) continue;
        if (!entry->PromotionData->RequirementsHold() || !entry->PromotionData->GetDisplayOfType(type)) continue;
        if (ArePromotionProductsOwned(*entry)) continue;
        if (entry->PromotionData->Priority >= bestPriority) {
            best = entry;
            bestPriority = entry->PromotionData->Priority;
        }
    }
    return best;
}

std::vector<Shared<ScheduledPromotionData>> ShopManager::GetActivePromotionsForTime(DateTime time) const {
    std::vector<Shared<ScheduledPromotionData>> active;
    const Shared<PromotionDataCollection>& promotions = GameDataManager::Instance().Promotions();
    if (!promotions) return active;
    const DateTime now = AppCore::Time().UTCTime();
    for (const Shared<ScheduledPromotionData>& entry : promotions->GetAllPromotions()) {
        const Shared<TimeSlotData> slot = entry ? entry->TimeSlot() : nullptr;
        // The occurrence that runs now, or else the next one: a slot that is not on now has no present occurrence,
        // and the days ahead would never find what begins on them.
        if (!slot) continue;
        TimeSlotStatus occurrence = SchedulerManager::GetNextOccurrence(now, *slot, true);
        if (occurrence.EndTime <= now) occurrence = SchedulerManager::GetNextOccurrence(now, *slot, false);
        if (occurrence.Contains(time)) active.push_back(entry);
    }
    return active;
}

bool ShopManager::AreProductItemsInPromotion(const ProductData& product) const {
    const Shared<PromotionDataCollection>& promotions = GameDataManager::Instance().Promotions();
    if (!promotions) return false;
    for (const Shared<ScheduledPromotionData>& entry : promotions->GetAllPromotions()) {
        if (!entry->PromotionData || !SchedulerManager::IsHappening(entry->TimeSlot())) continue;
        if (entry->IsPromotingAnyNonConsumables(product.Items)) return true;
    }
    return false;
}

bool ShopManager::ArePromotionProductsOwned(const ScheduledPromotionData& entry) const {
    return entry.PromotionData && ArePromotionProductsOwned(*entry.PromotionData);
}

bool ShopManager::ArePromotionProductsOwned(std::string_view promotionId) const {
    const Shared<PromotionData> promotion = GetPromotionData(promotionId);
    return promotion && ArePromotionProductsOwned(*promotion);
}

bool ShopManager::ArePromotionProductsOwned(const PromotionData& promotion) const {
    if (!promotion.HasProductSales()) return false;
    if (promotion.ProductsData.empty()) {
        _logger.ErrorFormat("None product added to Promotion {0}", promotion.ID);
        return false;
    }
    const auto profile = AppManagers::Profiles().Current();
    // A capped consumable that has sold out in this offer stands for the rest of it: what follows it is not asked
    // about, so that a sold-out deal is not offered again for the sake of an item bundled beside it.
    bool soldOut = false;
    for (const Shared<ProductData>& product : promotion.ProductsData) {
        if (product->ProductType == ProductType::Bundle && product->CanOnlyBeBoughtOnce && profile &&
            profile->Wallet->OwnsProduct(product->Id)) {
            continue;
        }
        const int cap = promotion.GetPurchaseCapForProduct(*product);
        if (!product->ContainsNonConsumable() && cap > 0) {
            const int bought = profile && profile->Shop ? profile->Shop->GetPurchaseCount(promotion.ID, *product) : 0;
            if (bought < cap) return false;
            soldOut = true;
            continue;
        }
        if (!soldOut && HasNotOwnedItems(*product)) return false;
    }
    return true;
}

bool ShopManager::IsProductValidForBundle(std::string_view productId) const {
    const Shared<ProductData> product = GameDataManager::Instance().Products()
                                            ? GameDataManager::Instance().Products()->GetProduct(productId)
                                            : nullptr;
    const Shared<ScheduledPromotionData> entry = product ? GetScheduledPromotionData(*product) : nullptr;
    return entry && entry->PromotionData && SchedulerManager::IsHappening(entry->TimeSlot()) &&
           !ArePromotionProductsOwned(*entry);
}

Shared<ScheduledPromotionData> ShopManager::FindValidPromotionForWidget(std::string_view promotion) const {
    for (const Shared<ScheduledPromotionData>& entry : _resolvedPromotions) {
        if (entry->MatchesId(promotion) && IsValidPromotion(*entry, DisplayInfoType::ShopWidget)) return entry;
    }
    return nullptr;
}

Shared<ShopPromotionDisplayData> ShopManager::GetPromotionDisplayDataBySubtypeForProduct(
    PromotionShopWidgetType subtype, std::string_view productId, std::string_view replacedProductId) const {
    for (const Shared<ScheduledPromotionData>& entry : _resolvedPromotions) {
        const Shared<PromotionData>& promotion = entry ? entry->PromotionData : nullptr;
        if (!promotion || promotion->ShopPromotionDisplayData.empty()) continue;
        if (!SchedulerManager::IsHappening(entry->TimeSlot())) continue;
        Shared<ShopPromotionDisplayData> display = promotion->GetShopDisplayDataBySubtype(subtype);
        if (!display) continue;
        const bool sells = std::ranges::any_of(promotion->ProductSales, [&](const Shared<SalesData>& sale) {
            return sale && sale->ProductID == productId && sale->ReplacementProductID == replacedProductId;
        });
        if (sells) return display;
    }
    return nullptr;
}

bool ShopManager::AllPromotionsInGroupOwned(std::string_view groupId) const {
    return std::ranges::all_of(FindPromotionsByGroupId(groupId), [this](const Shared<ScheduledPromotionData>& entry) {
        return ArePromotionProductsOwned(*entry);
    });
}

void ShopManager::CountPromotionPurchase(const ProductData& product) {
    const Shared<ScheduledPromotionData> entry = GetScheduledPromotionData(product);
    const auto profile = AppManagers::Profiles().Current();
    if (!entry || !entry->PromotionData || !profile || !profile->Shop) return;
    ShopModel& model = *profile->Shop;
    if (model.IncrementPurchaseCount(entry->ID, product)) return;
    if (entry->PromotionData->GetPurchaseCapForProduct(product) > 0) ForceSavePurchaseCountForProduct(*entry, product);
}

void ShopManager::ForceSavePurchaseCountForProduct(const ScheduledPromotionData& entry, const ProductData& product) {
    const Shared<TimeSlotData> slot = entry.TimeSlot();
    ShopModel& model = *AppManagers::Profiles().Current()->Shop;
    if (!slot) return;
    // The offer began with the slot's occurrence, not with this purchase. A stored offer is kept and only gains the
    // product: one resolved after the slot began has an offer time later than the slot's start, which would make the
    // save replace it, and the purchase counts of its other products would be lost with it, so that a capped
    // product that had sold out could be bought again.
    if (!model.GetResolvedPromotion(entry.ID)) {
        const TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(slot);
        model.SaveResolvedPromotion(entry.ID, *slot, entry.PromotionData->ProductsData, status.StartTime);
    }
    model.AddProductToResolvedPromotion(entry.ID, product);
    model.IncrementPurchaseCount(entry.ID, product);
}

bool ShopManager::IsPromotionCapReached(const ProductData& product) const {
    const Shared<ScheduledPromotionData> entry = GetScheduledPromotionData(product);
    if (!entry || !entry->PromotionData) return false;
    const int cap = entry->PromotionData->GetPurchaseCapForProduct(product);
    const auto profile = AppManagers::Profiles().Current();
    if (cap <= 0 || !profile || !profile->Shop) return false;
    return profile->Shop->GetPurchaseCount(entry->ID, product) >= cap;
}

}  // namespace Brantel::Vovezur
