#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/models/model_base.h"
#include "core/time/vovezur_time.h"
#include "meta/shop/products/product_data.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

struct TimeSlotData;

struct ResolvedPromotionProduct {
    bool MatchesSale(const SalesData& sale) const;
    bool IsDynamicProduct() const { return ProductContent.has_value(); }

    std::string Id;
    int PurchaseCount = 0;
    /// Only for a dynamic product.
    std::optional<DynamicProductContent> ProductContent;
};

/// One offer of a promotion to the player.
struct ResolvedPromotionInstance {
    /// A dynamic product with its price and amount as they are now, any other by its id. Each returns false, and
    /// changes nothing, if the id is there already.
    bool AddProduct(const ProductData& product);
    bool AddProduct(std::string id);
    bool AddProduct(std::string id, const Currency& price, int amount);
    ResolvedPromotionProduct* GetProduct(std::string_view id) { return ProductsOffered.Find(id); }

    DateTime OfferTime;
    std::string TimeSlotId;
    OrderedMap<std::string, ResolvedPromotionProduct> ProductsOffered;
};

/// A claim of rewards that the backend pays once, such as a mail's attachments or a promo code. It is on the disk
/// before the backend is asked, and leaves in the same write as the rewards that it brings, so that a kill at any
/// moment neither loses nor doubles them: one that is still there at a start is asked again by its `ClaimId`, which
/// the backend answers as it did the first time.
struct PendingClaim {
    static constexpr std::string_view KindMail = "mail";
    static constexpr std::string_view KindPromoCode = "promoCode";

    std::string Kind;
    /// The mail's id, or the code.
    std::string Key;
    std::string ClaimId;
};

/// What the shop remembers, apart from money: the promotions offered, and the free things taken. Every change is saved.
class ShopModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "freeContent";
    static constexpr std::string_view FilePath = "free_content.json";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    /// An offer that is still within the slot's duration stays as it is, with its purchase counts.
    void SaveResolvedPromotion(std::string_view promotionId, const TimeSlotData& slot, const ProductList& products,
                               DateTime resolutionTime);
    void AddProductToResolvedPromotion(std::string_view promotionId, const ProductData& product);
    /// Returns false if the product has not been offered in that promotion.
    bool IncrementPurchaseCount(std::string_view promotionId, const ProductData& product);
    int GetPurchaseCount(std::string_view promotionId, const ProductData& product) const;
    Shared<ResolvedPromotionInstance> GetResolvedPromotion(std::string_view promotionId) const {
        return ResolvedPromotions.GetOrDefault(promotionId);
    }
    /// Of the latest offer in that slot; the minimum date if there was none.
    DateTime GetResolvedPromotionTime(std::string_view timeSlotId) const;
    void DeleteResolvedPromotions(const std::vector<std::string>& promotionIds);

    bool HasClaimedSocialMediaReward(std::string_view productId) const;
    /// Returns false if it is listed already.
    bool AddSocialMediaRewardsClaimed(std::string_view productId);
    /// Also starts the count of ad boxes afresh.
    void UpdateLastCollectedFreeLootboxTime(DateTime time);
    void CollectAdLootBox();
    void SetLastWeekFacebookGiftWasCollected(int occurrence);
    void SetFreeTokenClaimed();

    /// Null when there is none.
    const PendingClaim* FindPendingClaim(std::string_view kind, std::string_view key) const;
    /// The claim of that key, made with a new id if there is none yet.
    const PendingClaim& AddPendingClaim(std::string_view kind, std::string_view key);
    void RemovePendingClaim(std::string_view kind, std::string_view key);
    std::vector<PendingClaim> PendingClaimsOf(std::string_view kind) const;

    OrderedMap<std::string, Shared<ResolvedPromotionInstance>> ResolvedPromotions;
    std::vector<std::string> SocialMediaRewardsClaimed;
    DateTime LastCollectedFreeLootboxTime = VovezurTime::MinValueUTC;
    int AdLootBoxesClaimedCount = 0;
    /// An occurrence of the gift's time slot.
    int LastWeekFacebookGiftWasCollected = 0;
    bool FreeTokenBoxClaimed = false;
    /// The store transactions whose contents were given, oldest first, so that a purchase that the store delivers again
    /// after a kill or on another device is confirmed and not given twice.
    std::vector<std::string> GrantedStoreTransactions;
    /// This device's own: a merge leaves them alone, as the rewards that they bring are not in the other copy.
    std::vector<PendingClaim> PendingClaims;
};

}  // namespace Brantel::Vovezur
