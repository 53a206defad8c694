#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/placements/ad_placement_options_id.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/wallet/currency.h"

namespace Brantel::Vovezur {

struct LootBoxData;
struct ProductData;
struct SalesData;
struct ScheduledPromotionData;

enum class ProductType {
    CurrencyPack,
    LootBox,
    Character,
    Hoverboard,
    City,
    Upgrade,
    Bundle,
    Powerup,
    SeasonHuntToken
};
/// Why a product stands in a group.
enum class ProductOrigin { Default, Promotion, PromotionBundle, Event };
enum class DiscountType { NoDiscount, DiscountPercentage, DiscountPrice };

/// The sale that a product is under, and what it replaced.
struct ProductSalesInfo {
    std::string SaleTimeSlotID;
    Shared<ProductData> ReplacedProduct;
    Shared<Currency> ReplacedPrice;
    /// The share that is paid, or for `DiscountPrice` the amount of the replaced price.
    float Discount = 0;
    Vovezur::DiscountType DiscountType = Vovezur::DiscountType::NoDiscount;
};

/// Anything that the shop sells or hands out.
struct ProductData {
    virtual ~ProductData() = default;
    const std::string& JsonKey() const { return Id; }

    /// A bundle's first item, or the first that suits the product's type; else null.
    Shared<RewardItemData> GetMainItem() const;
    /// At least 1; 0, after a warning, without a main item.
    int GetMainQuantity() const;
    bool MatchesProductType(RewardType rewardType) const;

    /// Also true of a product that costs an ad.
    bool IsFree() const;
    bool IsBuyableWithoutAds() const;
    bool IsBuyableWithAds() const;
    bool IsBuyableWith(CurrencyType type) const;
    /// Whether a screen that offers it shows the player's event coins: it costs them, or it is a pack of them.
    bool IsBuyableWithOrPackOfEventCoins() const;
    /// The cost's placement, else the alternative cost's; invalid when neither names one.
    AdPlacementOptionsId GetAdPlacement() const;

    bool IsConsumableType() const;
    bool IsCharacterTokenPack() const;
    bool ContainsNonConsumable() const;
    bool ContainsItemOfType(RewardType type) const { return TryGetRewardOfType(type) != nullptr; }
    bool ContainsCurrencyOfType(CurrencyType type) const;
    bool ContainsItem(const RewardItemData& item) const;
    /// Nothing unless it is a bundle.
    std::optional<RewardList> GetConsumablesInBundle() const;
    /// These two give the first, or null.
    Shared<RewardItemData> TryGetRewardOfType(RewardType type) const;
    Shared<LootBoxData> GetAssociatedLootBox() const;

    /// Takes the other's type, id, texts, icon, cost and items.
    void OverwriteProductContent(const ProductData& other);
    virtual bool MatchesSale(const SalesData& sale) const;

    std::string Id;
    Vovezur::ProductType ProductType = Vovezur::ProductType::CurrencyPack;
    /// Text keys.
    std::string Name;
    std::string Description;
    std::string Icon;
    /// A promotion sets its price and content. Only such a product may lack a `Cost`.
    bool IsDynamic = false;
    Shared<Currency> Cost;
    Shared<Currency> AlternativeCost;
    bool CanOnlyBeBoughtOnce = false;
    int ReferenceIAPCost = 0;
    int ReferenceIAPTier = 0;
    RewardList Items;

    // Set by `DataProcessor`.
    Shared<Vovezur::ProductSalesInfo> ProductSalesInfo;
    ProductOrigin Origin = ProductOrigin::Default;
};

using ProductList = std::vector<Shared<ProductData>>;

/// A promotion's own copy of a product, whose price and amount it may change.
struct DynamicProductData final : ProductData {
    explicit DynamicProductData(const ProductData& source);
    bool MatchesSale(const SalesData& sale) const override;

    Weak<ScheduledPromotionData> ContainerPromotion;
};

/// What a sale made of a dynamic product, as the profile remembers it.
struct DynamicProductContent {
    bool MatchesContent(const SalesData& sale) const;

    int ItemAmount = 0;
    Currency Price;
};

}  // namespace Brantel::Vovezur
