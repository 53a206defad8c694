#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "libs/core/logging/log.h"
#include "meta/shop/iap/iap_purchase_result.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/purchase_event_data.h"
#include "platform/base/object.h"
#include "platform/base/ordered_map.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

struct CrewBonusEntryData;
struct ProductGroupData;
struct ShopWidgetData;
struct PromotionData;
struct ScheduledPromotionData;
enum class DisplayInfoType;
enum class PromotionShopWidgetType;
struct ShopPromotionDisplayData;

/// The shop's rules: buying, what the player owns, and what is free. Reached as `AppManagers::Shop()`.
/// Screens buy through a `PurchaseFlowController`.
class ShopManager : public Object {
public:
    /// The words in a social-media link that say which page it is.
    static constexpr std::string_view SocialMediaFacebook = "facebook";
    static constexpr std::string_view SocialMediaTwitter = "twitter";
    static constexpr std::string_view SocialMediaYoutube = "youtube";
    static constexpr std::string_view SocialMediaInstagram = "instagram";
    static constexpr std::string_view SocialMediaTiktok = "tiktok";
    static constexpr std::string_view SocialMediaDuviRoveRud = "duviroverud";
    static constexpr auto DoubleCoinsProductId = "coin_doubler";
    static constexpr auto FreeTokeBoxProductId = "free_token_box";
    static constexpr auto FreeLootBoxAdPlacement = "FreeLootBox";
    static constexpr auto MultiplierPack = "multiplier_pack";
    static constexpr auto WelcomePack = "hollin_welcomepack_03";
    static constexpr std::array<std::string_view, 6> SocialMediaRewards = {
        "free_social_media_facebook",  "free_social_media_twitter", "free_social_media_youtube",
        "free_social_media_instagram", "free_social_media_tiktok",  "free_social_media_discord"};

    ShopManager();
    void Initialize();

    // Purchases. One that is refused changes nothing.

    /// For game currency, for free or for an ad that has been watched; never for real money.
    PurchaseEventData TryPurchaseProduct(Shared<ProductData> product);
    Task<PurchaseEventData> TryPurchaseProductIAP(Shared<ProductData> product);
    /// Gives the product's items, without taking its price.
    DerivedRewardResponse AddDisplayContentForProduct(const ProductData& product);
    /// Books a purchase whose items have been given, and raises `PurchaseComplete`.
    void ProcessPurchasedProduct(const Shared<ProductData>& product, RewardOrigin origin);
    /// Counts a real-money purchase that is being given in the player's statistics; it also brings each courier that
    /// a real-money purchase unlocks and the player lacks, which joins `response`. Both the purchase flow and the claim
    /// of a purchase that waited call it.
    void BookRealMoneyPurchase(const ProductData& product, DerivedRewardResponse& response);
    /// Gives again every item of a restored purchase but its currencies.
    void AddOnlyNonConsumableProductsToProfile(const ProductData& product, RewardOrigin origin);

    // Ownership: whether something must not be sold again.

    bool IsProductOwned(std::string_view productId) const;
    bool IsProductOwned(const ProductData& product) const;
    bool IsConsumableOwned(const ProductData& product) const;
    bool IsProductItemOwned(const RewardItemData& item) const;
    bool IsCurrencyOwned(CurrencyType type) const;
    bool HasNotOwnedItems(const ProductData& product) const;
    /// A consumable of which the player can have enough: tokens and event coins.
    static bool IsLimitedConsumable(const RewardItemData& item);

    // Offers.

    bool OwnsPurchasedMultiplier() const;
    /// The bundle that sells the score multiplier, while the player has none: the multiplier pack, else the welcome
    /// pack, whichever a running promotion offers; none once one is owned or no promotion offers either.
    std::optional<std::string> GetActiveBundleWithMultiplier() const;
    /// A running promotion offers the product, and not everything of that promotion is owned yet.
    bool IsProductValidForBundle(std::string_view productId) const;
    /// The running promotion that offers that bundle; null for none.
    Shared<ScheduledPromotionData> GetActiveMultiplierPromotion() const;
    /// The season's crew bonus of the characters and boards that the group's running promotions offer, each entry with
    /// a positive bonus; empty without a season hunt, a crew bonus or a running promotion of the group.
    std::vector<Shared<CrewBonusEntryData>> BonusEntriesForWidgetData(const ShopWidgetData& data) const;
    /// These two give null when there is none.
    Shared<ProductData> GetCoinDoublerProduct() const;
    Shared<ProductData> GetNextValuePackProduct() const;
    /// Those that hold that skin of the item, or with `anySkin` any of its skins. Nothing for an unknown group.
    std::optional<ProductList> GetProductsWithItemInGroup(RewardType itemType, const IItemSkinIdentifier& skin,
                                                          bool anySkin, std::string_view groupId) const;
    bool CanAffordEventCoinsProduct(CurrencyType type, int currentEventCoins) const;
    /// Whether the product's modifier, or the token multiplier of the ads, is at work already.
    bool CheckRewardItemProduct(const ProductData& product) const;
    static bool CheckCurrencyCost(const Currency& cost, int currentValue) { return currentValue >= cost.Value; }

    // Promotions, as the last processing of the game data resolved them.

    /// The entries that ran in that processing, in their order, and which of them offers each product.
    void SetNewProductPromotionMapping(std::vector<Shared<ScheduledPromotionData>> resolved,
                                       CaseBlindMap<std::string> productToPromotion);
    /// Forgets the stored offers of promotions that the game data no longer schedules.
    void CleanupResolvedPromotions();
    /// The processing fills the mapping that it has handed over, one promotion at a time.
    void AddResolvedPromotion(Shared<ScheduledPromotionData> entry) { _resolvedPromotions.push_back(std::move(entry)); }
    /// A later promotion of the same product replaces the earlier one.
    void MapProductToPromotion(const std::string& productId, const std::string& promotionId) {
        _productToPromotion.Set(productId, promotionId);
    }
    const std::vector<Shared<ScheduledPromotionData>>& GetResolvedPromotions() const { return _resolvedPromotions; }
    bool IsPromotionProduct(const ProductData& product) const;
    /// Whether the last processing put the product of that id in a promotion.
    bool IsPromotionProduct(std::string_view productId) const;
    /// The running entry that offers the product; null for none.
    Shared<ScheduledPromotionData> GetScheduledPromotionData(const ProductData& product) const;
    Shared<PromotionData> GetPromotionData(const ProductData& product) const;
    /// By the promotion's id, whether it is running or not; null for none.
    Shared<ScheduledPromotionData> GetScheduledPromotionData(std::string_view promotionId) const;
    Shared<PromotionData> GetPromotionData(std::string_view promotionId) const;
    /// Resolved, attached and in its slot now.
    bool IsPromotionActive(const ScheduledPromotionData& entry) const;
    /// Active, with a display of that type and something on offer: whether the promotion may be shown in that place.
    bool IsValidPromotion(const ScheduledPromotionData& entry, DisplayInfoType type) const;
    /// The active entries whose id or group is `id`.
    std::vector<Shared<ScheduledPromotionData>> FindPromotionsByGroupId(std::string_view id) const;
    /// The resolved entries that hold their promotion and are in their slot now, in their order; each caller asks
    /// itself about products and owned items.
    std::vector<Shared<ScheduledPromotionData>> GetActivePromotions() const;
    /// Every scheduled promotion of the game data, resolved or not, whose occurrence that runs now, or else comes next,
    /// holds that moment (both ends excluded): what will be on at a later time.
    std::vector<Shared<ScheduledPromotionData>> GetActivePromotionsForTime(DateTime time) const;
    /// The running one of highest priority (0 or more; the later of equals) whose requirements hold, with a display of
    /// that type and something not owned yet; null for none.
    Shared<ScheduledPromotionData> GetActivePromotionByDisplayType(DisplayInfoType type) const;
    /// Whether a running promotion already offers one of the product's lasting items.
    bool AreProductItemsInPromotion(const ProductData& product) const;
    /// Nothing of the promotion is left to buy: a capped consumable has sold out in this offer, and before it every
    /// lasting item is owned. False for a promotion without sales or products (the latter is logged).
    bool ArePromotionProductsOwned(const ScheduledPromotionData& entry) const;
    bool ArePromotionProductsOwned(const PromotionData& promotion) const;
    /// False for an unknown promotion.
    bool ArePromotionProductsOwned(std::string_view promotionId) const;
    /// The first resolved entry that the name matches (its id or its group's) and that a shop widget may show.
    Shared<ScheduledPromotionData> FindValidPromotionForWidget(std::string_view promotion) const;
    /// The shop display of that subtype of the first running promotion whose sale puts the product in place of the
    /// replaced one (both ids exactly, either may be empty); null for none.
    Shared<ShopPromotionDisplayData> GetPromotionDisplayDataBySubtypeForProduct(
        PromotionShopWidgetType subtype, std::string_view productId, std::string_view replacedProductId) const;
    /// Everything that the group's running entries offer is owned; true for a group with none running.
    bool AllPromotionsInGroupOwned(std::string_view groupId) const;
    /// Counts a purchase of a promotion's product in its stored offer; a capped product without one is stored first.
    void CountPromotionPurchase(const ProductData& product);
    /// The promotion's purchase cap for the product is reached.
    bool IsPromotionCapReached(const ProductData& product) const;

    // Free content.

    /// In seconds; 0 or less once it is due.
    int GetTimeToNextFreeLootBox() const;
    bool IsFreeLootBoxAvailable() const { return GetTimeToNextFreeLootBox() < 1; }
    bool CanGetFreeLootBoxFromAds() const;
    void HandleCollectFreeLootBox();
    void HandleCollectFreeAdLootBox();
    void SetFreeTokenBoxClaimed();
    bool HasCollectedFreeTokenBox() const;
    bool IsFacebookWeeklyGiftAvailable() const;
    void CollectWeeklyFacebookGift();

    bool IsSocialMediaRewardClaimed(std::string_view productId) const;
    bool AllSocialMediaRewardsClaimed() const;
    /// Returns false if it had been claimed before.
    bool SetSocialMediaRewardClaimed(std::string_view productId);
    static RewardOrigin GetSourceFromSocialMediaLink(std::string_view url);
    /// Gives and shows the product's items, the first time.
    void TryToClaimSocialMediaProduct(const ProductData& product, std::string_view url);

    Event<Shared<ProductData>> PurchaseComplete;
    Event<> OnAllSocialMediaClaimed;

private:
    void OnProfileLoaded();
    void HandleGameDataProcessed();
    void AddSourcesFromGroup(ProductGroupData& group);

    /// The result for a product that cannot be bought at any price.
    std::optional<PurchaseEventData> Refuse(const Shared<ProductData>& product) const;
    PurchaseEventData PurchaseWithCurrency(const Shared<ProductData>& product);
    /// A real-money purchase's result, with the store's answer that the caller confirms once it has given the contents.
    struct StorePurchase {
        PurchaseEventData Result;
        IAPPurchaseResult Store;
    };
    /// Buys the product in the store and reports it; gives nothing.
    Task<StorePurchase> PurchaseWithIAP(Shared<ProductData> product);
    /// Gives each courier that a real-money purchase unlocks and the player lacks; they join `response`.
    static void GiveFirstPurchaseCouriers(DerivedRewardResponse& response);
    /// Gives a buy-once product that the store answers is already bought, and confirms it with the store.
    Task<PurchaseEventData> GiveStoreHeldPurchase(Shared<ProductData> product, IAPPurchaseResult store);
    bool AreAllItemsOwned(const ProductData& product) const;
    /// Stores the offer that the product was bought in, from the start of the slot's occurrence, and counts it.
    void ForceSavePurchaseCountForProduct(const ScheduledPromotionData& entry, const ProductData& product);

    Log _logger;
    std::vector<Shared<ScheduledPromotionData>> _resolvedPromotions;
    CaseBlindMap<std::string> _productToPromotion;
};

}  // namespace Brantel::Vovezur
