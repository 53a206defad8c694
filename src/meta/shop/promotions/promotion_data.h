#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/rewards/reward_item_data.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/products/sales_data.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "ui/navigation/view_config_system.h"

namespace Brantel::Vovezur {

struct RequirementsCollection;
struct ResolvedPromotionProduct;
struct TimeSlotData;
struct TimeSlotStatus;
struct ScheduledPromotionData;

enum class PromotionType { Default, Recurring, RandomNotOwned, RandomNotOwnedNested, RandomNotOnSale, AllNested };
enum class DisplayInfoType { None, HomeButton, ShopWidget, Popup, EndRunBanner, MeMenu };
enum class PromotionShopWidgetType { Default, CurrencyPack, CurrencyBanner };
enum class PromotionEndRunBannerWidgetType { Default, SingleProduct, MixedContent };
enum class CallToActionType {
    OpenPopup,
    PurchaseOrView,
    Inspect,
    OpenStore,
    OpenOffers,
    OpenChallenge,
    OpenMeCharacters,
    OpenMeBoards
};

/// Texts and colours that every place showing a promotion shares, unless it overrides them.
struct SharedPromotionDisplayData {
    Shared<SharedPromotionDisplayData> Clone() const;
    /// Every text key but the additional one, and the schema, where the overrider has one.
    void ApplyOverride(const SharedPromotionDisplayData* overrider);

    std::string HeadlineTextKey;
    std::string DescriptionTextKey;
    /// "{0}" takes the advertised added value.
    std::string AddedValueTextKey;
    std::string AdditionalTextKey;
    /// Of the device notice that the promotion is about to end.
    std::string LastCallNotificationKey;
    std::string ColorSchema;
};

/// How a promotion looks in one place.
struct BasePromotionDisplayData {
    virtual ~BasePromotionDisplayData() = default;
    virtual DisplayInfoType GetDisplayInfoType() const = 0;
    /// An empty name opens the popup; a name that is no action gives none.
    std::optional<Vovezur::CallToActionType> GetCallActionType() const;

    std::string CallToActionType = "OpenPopup";
    std::string BackgroundImageId;
    std::string IconId;
    std::string ExternalIconId;
    Shared<SharedPromotionDisplayData> Overrider;
    /// The promotion's shared display with this place's overrides; set once the promotion is first attached.
    Shared<SharedPromotionDisplayData> SharedDisplayData;
};

struct HomeButtonPromotionDisplayData final : BasePromotionDisplayData {
    DisplayInfoType GetDisplayInfoType() const override { return DisplayInfoType::HomeButton; }
    bool ShowTimer = false;
};

struct ShopPromotionDisplayData final : BasePromotionDisplayData {
    DisplayInfoType GetDisplayInfoType() const override { return DisplayInfoType::ShopWidget; }
    PromotionShopWidgetType SubType = PromotionShopWidgetType::Default;
    std::string Widget;
};

struct PopupPromotionDisplayData final : BasePromotionDisplayData {
    DisplayInfoType GetDisplayInfoType() const override { return DisplayInfoType::Popup; }
    /// 0 never shows it by itself.
    int MainScreenCooldownSeconds = 0;
    std::string BannerType;
    PromotionPopupType SubType = PromotionPopupType::Default;
};

struct EndRunBannerDisplayData final : BasePromotionDisplayData {
    DisplayInfoType GetDisplayInfoType() const override { return DisplayInfoType::EndRunBanner; }
    PromotionEndRunBannerWidgetType SubType = PromotionEndRunBannerWidgetType::Default;
};

struct MeMenuPromotionDisplayData final : BasePromotionDisplayData {
    DisplayInfoType GetDisplayInfoType() const override { return DisplayInfoType::MeMenu; }
};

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

class IPromotionResolutionStrategy;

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
    /// Lets sales name a nested promotion by its id.
    void RegisterReferences();

    std::vector<Shared<PromotionData>> Promotions;
    std::vector<Shared<ScheduledPromotionData>> AdHocPromotions;
    std::vector<Shared<UserCateredPromotionData>> UserCateredPromotions;
    std::vector<Shared<ScheduledPromotionData>> AllPromotions;

private:
    CaseBlindMap<Shared<PromotionData>> _promotionMap;
};

}  // namespace Brantel::Vovezur
