/*
 * Maps promotion data to its JSON keys and holds the logic that turns it into running offers.
 * CollectAllPromotions must run before the lookups, which read the combined list and the id map it
 * builds. InitPromotionData attaches a promotion to a scheduled entry, and ResolveProductSales
 * lets a strategy fill ProductsData, on which the content queries depend. Displays are gathered
 * into a cache that lasts until ImportVisuals resets it, and each can get its own copy of the
 * common display data.
 */
#include "meta/shop/promotions/promotion_data.h"

#include <algorithm>

#include "backend/gamedata/key_reference.h"
#include "backend/gamedata/typed_key_references.h"
#include "core/gamedata/game_data_section.h"
#include "core/requirements/requirements_collection.h"
#include "core/requirements/requirements_factory.h"
#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/events/live/live_event_data.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/shop/promotions/abstract_promotion_strategy.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "meta/shop/shop_model.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {

namespace {

const GameDataSection<PromotionDataCollection> kPromotionsSection;

}  // namespace

DESCRIBE_ENUM(PromotionType, Default, Recurring, RandomNotOwned, RandomNotOwnedNested, RandomNotOnSale, AllNested);

DESCRIBE(PromotionData) {
    FIELD(ID, "id", kRequired, ReferenceableAsAttribute(TypeOf<PromotionData>()));
    FIELD(ShowTimer, "showTimer");
    FIELD(Priority, "priority");
    FIELD(AdvertisedAddedValueAmount, "advertisedAddedValueAmount");
    FIELD(LinkedEventId, "linkedEvent", TypedKeyReferenceAttribute(TypeOf<LiveEventData>()));
    FIELD(LinkedChallengeId, "linkedChallenge", TypedKeyReferenceAttribute(TypeOf<ChallengeData>()));
    FIELD(PromotionType, "type", kEnumAsString);
    FIELD(ProductSales, "productSales", kRequired, ArrayMinItemsAttribute(1));
    FIELD(MeMenuPromotionDisplayData, "meMenu");
    FIELD(HomeButtonPromotionDisplayData, "homeButton");
    FIELD(PopupPromotionDisplayData, "popup");
    FIELD(ShopPromotionDisplayData, "shopWidgets");
    FIELD(EndRunBannerDisplayData, "endRunBanner");
    FIELD(CommonDisplayData, "sharedDisplay");
    FIELD(Requirements, "requirements");
}

DESCRIBE(ScheduledPromotionData) {
    // The entry's own id is at the same time the reference to the promotion it schedules.
    FIELD(ID, "id", kRequired, TypedKeyReferenceAttribute(TypeOf<PromotionData>()));
    FIELD(TimeSlotId, "timeSlot", kRequired, TypedKeyReferenceAttribute(TypeOf<TimeSlotData>()));
    FIELD(PromotionGroupID, "promotionGroupId");
}

DESCRIBE(UserCateredPromotionData) {
    // In seconds: BaseRandomPromotionStrategy compares it with the age of the stored offer.
    FIELD(OfferFrequency, "offerFrequency", kRequired, MinimumValueAttribute(1));
    FIELD(Priority, "priority");
}

DESCRIBE(PromotionDataCollection) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(Promotions, "promotions");
    FIELD(AdHocPromotions, "adHocPromotions");
    FIELD(UserCateredPromotions, "userCateredPromotions");
}

// Promotion.
const std::vector<Shared<BasePromotionDisplayData>>& PromotionData::GatherAllPromotionDisplays() {
    // Built on the first call with null displays left out, so callers can dereference each
    // element. Code that changes a display field has to reset _allDisplays, as ImportVisuals does,
    // or the old list is returned. A reset also invalidates references handed out earlier.
    if (_allDisplays) return *_allDisplays;
    std::vector<Shared<BasePromotionDisplayData>>& displays = _allDisplays.emplace();
    if (MeMenuPromotionDisplayData) displays.push_back(MeMenuPromotionDisplayData);
    if (HomeButtonPromotionDisplayData) displays.push_back(HomeButtonPromotionDisplayData);
    if (PopupPromotionDisplayData) displays.push_back(PopupPromotionDisplayData);
    for (const Shared<Vovezur::ShopPromotionDisplayData>& shop : ShopPromotionDisplayData) {
        if (shop) displays.push_back(shop);
    }
    if (EndRunBannerDisplayData) displays.push_back(EndRunBannerDisplayData);
    return displays;
}

Shared<BasePromotionDisplayData> PromotionData::GetDisplayOfType(DisplayInfoType type) {
    for (const Shared<BasePromotionDisplayData>& display : GatherAllPromotionDisplays()) {
        if (display->GetDisplayInfoType() == type) return display;
    }
    return nullptr;
}

Shared<ShopPromotionDisplayData> PromotionData::GetShopDisplayDataBySubtype(PromotionShopWidgetType type) const {
    for (const Shared<Vovezur::ShopPromotionDisplayData>& shop : ShopPromotionDisplayData) {
        if (shop && shop->SubType == type) return shop;
    }
    return nullptr;
}

void PromotionData::ApplyDisplaysOverride() {
    if (!CommonDisplayData) return;
    for (const Shared<BasePromotionDisplayData>& display : GatherAllPromotionDisplays()) {
        // A display that already has its data is left alone, so repeated calls neither clone again
        // nor apply the override twice.
        if (display->SharedDisplayData) continue;
        // Each display gets its own clone because its override is written into it; on a common
        // object, one display's override would show up in the others.
        display->SharedDisplayData = CommonDisplayData->Clone();
        display->SharedDisplayData->ApplyOverride(display->Overrider.Pointer().get());
    }
}

// Copies empty fields too, so a display that the other promotion lacks disappears here as well.
// The display objects become shared by both promotions rather than duplicated. The cache must be
// reset before ApplyDisplaysOverride, which would otherwise walk the replaced displays.
void PromotionData::ImportVisuals(const PromotionData& other) {
    CommonDisplayData = other.CommonDisplayData;
    MeMenuPromotionDisplayData = other.MeMenuPromotionDisplayData;
    HomeButtonPromotionDisplayData = other.HomeButtonPromotionDisplayData;
    PopupPromotionDisplayData = other.PopupPromotionDisplayData;
    ShopPromotionDisplayData = other.ShopPromotionDisplayData;
    EndRunBannerDisplayData = other.EndRunBannerDisplayData;
    _allDisplays.reset();
    ApplyDisplaysOverride();
}

std::optional<RewardList> PromotionData::GetConsumablesFromPromoBundle() const {
    if (ProductsData.size() != 1) return std::nullopt;
    return ProductsData.front()->GetConsumablesInBundle();
}

// True for a single resolved bundle with at least one consumable and at least one lasting item:
// one of each counts, two lasting items do not. Until a strategy has filled ProductsData the
// answer is false.
bool PromotionData::HasMixedContent() const {
    if (ProductSales.empty() || ProductsData.size() != 1) return false;
    const ProductData& product = *ProductsData.front();
    if (product.ProductType != ProductType::Bundle) return false;
    if (product.Items.empty()) {
        AppLegacyLoggers::Instance().Meta.Warning(
            "The products of the bundle are not set! Or the bundle just contains one item, we don't need a bundle fot "
            "a single item!");
        return false;
    }
    const bool consumable = std::ranges::any_of(product.Items, [](const auto& item) { return item->IsConsumable(); });
    const bool lasting = std::ranges::any_of(product.Items, [](const auto& item) { return !item->IsConsumable(); });
    return consumable && lasting;
}

// The first matching sale decides. When none matches the result is 0, which a caller cannot tell
// from a sale whose cap is 0.
int PromotionData::GetPurchaseCapForProduct(const ProductData& product) const {
    for (const Shared<SalesData>& sale : ProductSales) {
        if (product.MatchesSale(*sale)) return sale->PurchaseCap;
    }
    return 0;
}

Shared<SalesData> PromotionData::FindSalesFromProductId(std::string_view productId) const {
    for (const Shared<SalesData>& sale : ProductSales) {
        if (sale->ProductID == productId) return sale;
    }
    return nullptr;
}

// Traces a stored offer back to the current data. Null means that no sale matches it any longer,
// and TryUseResolvedPromotion then tries the next stored product.
Shared<SalesData> PromotionData::FindSalesFromResolvedProduct(const ResolvedPromotionProduct& product) const {
    for (const Shared<SalesData>& sale : ProductSales) {
        if (product.MatchesSale(*sale)) return sale;
    }
    return nullptr;
}

bool PromotionData::RequirementsHold() const {
    // Through the factory, which builds the conditions from their records first: the collection on its own has none
    // until then, and so held for every player.
    return RequirementsFactory::Validate(Requirements, true);
}

// Scheduled entry.
Shared<TimeSlotData> ScheduledPromotionData::TimeSlot() const {
    // Looked up by id on each call rather than kept in the entry.
    return KeyReference<TimeSlotData>::Get(TimeSlotId);
}

bool ScheduledPromotionData::MatchesId(std::string_view id) const {
    // The test for an empty group keeps an empty id from matching every entry that has no group.
    return ID == id || (!PromotionGroupID.empty() && PromotionGroupID == id);
}

// Only checks and logs; despite the name, nothing is stored in the entry.
bool ScheduledPromotionData::InitTimeSlotData() const {
    if (TimeSlot()) return true;
    AppLegacyLoggers::Instance().Meta.ErrorFormat("The timeSlot {0} from the ad-hoc promotion {1} is not valid.",
                                                  TimeSlotId, ID);
    return false;
}

// Null is allowed and leaves the entry without data, which GetScheduledDataPromotion passes over
// when activeOnly is set.
void ScheduledPromotionData::InitPromotionData(const Shared<Vovezur::PromotionData>& promotion) {
    PromotionData = promotion;
    if (PromotionData) PromotionData->ApplyDisplaysOverride();
}

void ScheduledPromotionData::ResolveProductSales(IPromotionResolutionStrategy& strategy,
                                                 std::vector<Shared<SalesData>>& activeSales,
                                                 const TimeSlotStatus& status) {
    if (!PromotionData) return;
    if (PromotionData->ProductSales.empty()) {
        // No strategy runs in this case, so products left from an earlier pass have to be cleared
        // here.
        PromotionData->ProductsData.clear();
        return;
    }
    strategy.ResolveProductSales(*this, activeSales, status);
}

// One lasting item in common is enough, and consumables are ignored. It looks at the resolved
// products, so it is false while ProductsData is empty.
bool ScheduledPromotionData::IsPromotingAnyNonConsumables(const RewardList& items) const {
    if (!PromotionData) return false;
    for (const Shared<ProductData>& product : PromotionData->ProductsData) {
        for (const Shared<RewardItemData>& item : items) {
            if (!item->IsConsumable() && product->ContainsItem(*item)) return true;
        }
    }
    return false;
}

// Collection.
void PromotionDataCollection::CollectAllPromotions() {
    // Sorting precedes the copy so that AllPromotions takes over the order; ties keep their data
    // order. Ad-hoc entries go first, and since GetScheduledDataPromotion returns the first hit,
    // an ad-hoc entry wins over a user-catered one with the same id.
    std::ranges::stable_sort(UserCateredPromotions, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    AllPromotions.assign(AdHocPromotions.begin(), AdHocPromotions.end());
    AllPromotions.insert(AllPromotions.end(), UserCateredPromotions.begin(), UserCateredPromotions.end());
    _promotionMap.Clear();
    for (const Shared<PromotionData>& promotion : Promotions) {
        _promotionMap.Set(promotion->ID, promotion);
    }
}

Shared<PromotionData> PromotionDataCollection::GetPromotionData(std::string_view id) const {
    return _promotionMap.GetOrDefault(id);
}

Shared<ScheduledPromotionData> PromotionDataCollection::GetScheduledDataPromotion(std::string_view id,
                                                                                  bool activeOnly) const {
    for (const Shared<ScheduledPromotionData>& entry : AllPromotions) {
        if (entry->ID != id) continue;
        // Here activeOnly asks for attached data, not for a running slot. An entry without data is
        // passed over and the search goes on, so a later one with the same id can still be found.
        if (activeOnly && !entry->PromotionData) continue;
        return entry;
    }
    return nullptr;
}

bool PromotionDataCollection::HasActivePromotion(std::string_view id) const {
    const Shared<ScheduledPromotionData> entry = GetScheduledDataPromotion(id, true);
    // The lookup says nothing about time, so the slot is tested separately.
    return entry && SchedulerManager::IsHappening(entry->TimeSlot());
}

}  // namespace Brantel::Vovezur
