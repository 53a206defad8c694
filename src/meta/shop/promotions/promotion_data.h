#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/rewards/reward_item_data.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/products/sales_data.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "ui/navigation/view_config_system.h"

namespace Brantel::Vovezur {

class IPromotionResolutionStrategy;
struct RequirementsCollection;
struct ResolvedPromotionProduct;
struct ScheduledPromotionData;
struct TimeSlotData;
struct TimeSlotStatus;

enum class PromotionType { Default, Recurring, RandomNotOwned, RandomNotOwnedNested, RandomNotOnSale, AllNested };

/// A limited-time offer of some sales, picked by its type.
struct PromotionData {
    const std::vector<Shared<BasePromotionDisplayData>>& GatherAllPromotionDisplays();
    Shared<BasePromotionDisplayData> GetDisplayOfType(DisplayInfoType type);
    Shared<ShopPromotionDisplayData> GetShopDisplayDataBySubtype(PromotionShopWidgetType type) const;
    Shared<PopupPromotionDisplayData> GetPopupDisplay() { return PopupPromotionDisplayData; }
    void ApplyDisplaysOverride();
    /// Shares the other's looks from now on.
    void ImportVisuals(const PromotionData& other);

    /// Null unless exactly one product is on offer.
    std::optional<RewardList> GetConsumablesFromPromoBundle() const;
    /// A single bundle of consumables and lasting things.
    bool HasMixedContent() const;
    /// 0 is none.
    int GetPurchaseCapForProduct(const ProductData& product) const;
    Shared<SalesData> FindSalesFromProductId(std::string_view productId) const;
    Shared<SalesData> FindSalesFromResolvedProduct(const ResolvedPromotionProduct& product) const;
    bool HasProductSales() const { return !ProductSales.empty(); }
    bool RequirementsHold() const;

    std::string ID;
    bool ShowTimer = true;
    int Priority = 0;
    int AdvertisedAddedValueAmount = 0;
    std::string LinkedEventId;
    std::string LinkedChallengeId;
    Vovezur::PromotionType PromotionType = Vovezur::PromotionType::Default;
    std::vector<Shared<SalesData>> ProductSales;
    Shared<Vovezur::MeMenuPromotionDisplayData> MeMenuPromotionDisplayData;
    Shared<Vovezur::HomeButtonPromotionDisplayData> HomeButtonPromotionDisplayData;
    Shared<Vovezur::PopupPromotionDisplayData> PopupPromotionDisplayData;
    std::vector<Shared<ShopPromotionDisplayData>> ShopPromotionDisplayData;
    Shared<Vovezur::EndRunBannerDisplayData> EndRunBannerDisplayData;
    Shared<SharedPromotionDisplayData> CommonDisplayData;
    Shared<RequirementsCollection> Requirements;

    /// What is on offer now; the promotion's strategy fills it.
    ProductList ProductsData;

private:
    std::optional<std::vector<Shared<BasePromotionDisplayData>>> _allDisplays;
};

/// A promotion running in a time slot.
struct ScheduledPromotionData {
    virtual ~ScheduledPromotionData() = default;

    Shared<TimeSlotData> TimeSlot() const;
    /// Its own id, or its group's.
    bool MatchesId(std::string_view id) const;
    /// Logs an unknown slot.
    bool InitTimeSlotData() const;
    void InitPromotionData(const Shared<Vovezur::PromotionData>& promotion);
    void ResolveProductSales(IPromotionResolutionStrategy& strategy, std::vector<Shared<SalesData>>& activeSales,
                             const TimeSlotStatus& status);
    bool IsPromotingAnyNonConsumables(const RewardList& items) const;
    virtual bool IsUserCatered() const { return false; }

    std::string ID;
    std::string TimeSlotId;
    std::string PromotionGroupID;
    /// Attached while it runs.
    Shared<Vovezur::PromotionData> PromotionData;
};

/// An entry that draws a new offer every so often, ranked by priority.
struct UserCateredPromotionData final : ScheduledPromotionData {
    bool IsUserCatered() const override { return true; }
    int CompareTo(const UserCateredPromotionData& other) const {
        return Priority < other.Priority ? -1 : Priority > other.Priority ? 1 : 0;
    }

    /// Seconds that one drawn offer stays.
    int OfferFrequency = 1;
    int Priority = 0;
};

/// The section "promotions".
struct PromotionDataCollection {
    /// Ad-hoc entries in data order, then user-catered ones by ascending priority.
    void CollectAllPromotions();
    Shared<PromotionData> GetPromotionData(std::string_view id) const;
    /// The first entry of that id; with `activeOnly` the first that has its promotion attached.
    Shared<ScheduledPromotionData> GetScheduledDataPromotion(std::string_view id, bool activeOnly) const;
    bool HasActivePromotion(std::string_view id) const;
    const std::vector<Shared<ScheduledPromotionData>>& GetAllPromotions() const { return AllPromotions; }

    std::vector<Shared<PromotionData>> Promotions;
    std::vector<Shared<ScheduledPromotionData>> AdHocPromotions;
    std::vector<Shared<UserCateredPromotionData>> UserCateredPromotions;
    std::vector<Shared<ScheduledPromotionData>> AllPromotions;

private:
    CaseBlindMap<Shared<PromotionData>> _promotionMap;
};

}  // namespace Brantel::Vovezur
