/*
 * Keeps the player's saved shop record: promotions with their purchase counts, free gifts taken,
 * store transactions and claims still waiting for the backend. The `DESCRIBE` blocks map the
 * members to their stored names, and the merger reconciles two copies of the record. Methods that
 * change the model end in `NotifyChanges`, several of them only if something really changed. Code
 * that edits the public members directly has to notify by itself.
 */
#include "meta/shop/shop_model.h"

#include <algorithm>

#include "meta/events/scheduler/time_slot_data.h"
#include "meta/shop/products/sales_data.h"
#include "platform/base/describe.h"
#include "platform/base/guid.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {

DESCRIBE(ResolvedPromotionProduct) {
    FIELD(Id, "id");
    FIELD(PurchaseCount, "purchaseCount");
    FIELD(ProductContent, "productContent");
}

DESCRIBE(ResolvedPromotionInstance) {
    FIELD(OfferTime, "offerTime");
    FIELD(TimeSlotId, "timeSlotId");
    FIELD(ProductsOffered, "productsOffered");
}

DESCRIBE(PendingClaim) {
    FIELD(Kind, "kind");
    FIELD(Key, "key");
    FIELD(ClaimId, "claimId");
}

DESCRIBE(ShopModel) {
    FIELD(ResolvedPromotions, "resolvedPromotions");
    // The stored name differs from the member's name. Renaming the member is harmless, but
    // changing the string would part the field from the data already saved under it.
    FIELD(SocialMediaRewardsClaimed, "socialMediaLinksClicked");
    FIELD(LastCollectedFreeLootboxTime, "lastCollectedFreeLootboxTime");
    FIELD(AdLootBoxesClaimedCount, "adLootBoxesClaimedCount");
    FIELD(LastWeekFacebookGiftWasCollected, "lastWeekFacebookGiftWasCollected");
    FIELD(FreeTokenBoxClaimed, "freeTokenBoxClaimed");
    FIELD(GrantedStoreTransactions, "grantedStoreTransactions");
    FIELD(PendingClaims, "pendingClaims");
}

namespace {

/// The count of ad boxes stays the local one.
class ShopModelMerger final : public ModelMerger<ShopModel> {
    // The result is built in `source`, and `other` is only read. For the gifts the rule is that
    // what was taken in either copy stays taken, so a merge does not make a gift available again.
    void MergeInner(ShopModel& source, const ShopModel& other, const MergeGameSnapshot&) override {
        Merge(source.SocialMediaRewardsClaimed, other.SocialMediaRewardsClaimed);
        Merge(source.GrantedStoreTransactions, other.GrantedStoreTransactions);
        source.LastCollectedFreeLootboxTime =
            GetNewest(source.LastCollectedFreeLootboxTime, other.LastCollectedFreeLootboxTime);
        source.LastWeekFacebookGiftWasCollected =
            GetHighest(source.LastWeekFacebookGiftWasCollected, other.LastWeekFacebookGiftWasCollected);
        source.FreeTokenBoxClaimed |= other.FreeTokenBoxClaimed;
        // Offers are taken whole, and their purchase counts are not added up. If mine is from
        // 10:00 with two purchases and theirs from 12:00 with none, theirs stays with none. On
        // equal times mine is kept.
        MergeOrKeepCustom(source.ResolvedPromotions, other.ResolvedPromotions,
                          [](const auto& mine, const auto& theirs) {
                              return !mine || theirs->OfferTime > mine->OfferTime ? theirs : mine;
                          });
    }
};

// Binds the merger to the profile's `Shop` member. The constant is not used by name; constructing
// it is what matters.
const ModelDeclaration kShop(&ProfileModel::Shop, 1, [](ModelRules& rules) { rules.Merger<ShopModelMerger>(); });

}  // namespace

// A product stored by its id alone matches on the id. A dynamic one must also agree in its stored
// content, so a sale with the same id but other terms does not match.
bool ResolvedPromotionProduct::MatchesSale(const SalesData& sale) const {
    return sale.ProductID == Id && (!ProductContent || ProductContent->MatchesContent(sale));
}

bool ResolvedPromotionInstance::AddProduct(const ProductData& product) {
    // A dynamic product without a cost falls through to the plain form, and `IsDynamicProduct` is
    // then false for its entry.
    if (product.IsDynamic && product.Cost) return AddProduct(product.Id, *product.Cost, product.GetMainQuantity());
    return AddProduct(product.Id);
}

bool ResolvedPromotionInstance::AddProduct(std::string id) {
    ResolvedPromotionProduct offered;
    // The id is copied here before the call below moves it into the map as the key; after that
    // move it could no longer be read.
    offered.Id = id;
    return ProductsOffered.TryAdd(std::move(id), std::move(offered));
}

bool ResolvedPromotionInstance::AddProduct(std::string id, const Currency& price, int amount) {
    ResolvedPromotionProduct offered;
    offered.Id = id;
    offered.ProductContent = DynamicProductContent{amount, price};
    return ProductsOffered.TryAdd(std::move(id), std::move(offered));
}

void ShopModel::SaveResolvedPromotion(std::string_view promotionId, const TimeSlotData& slot,
                                      const ProductList& products, DateTime resolutionTime) {
    const Shared<ResolvedPromotionInstance> old = GetResolvedPromotion(promotionId);
    // With a slot of 24 hours, an offer made at 10:00 is kept until 09:59 the next day and
    // replaced from 10:00 on. An offer dated later than `resolutionTime`, as after the clock was
    // set back, is replaced too; otherwise the negative difference would keep it for too long.
    if (old && old->OfferTime <= resolutionTime && resolutionTime - old->OfferTime < slot.Duration()) return;

    // A new instance is built rather than the old one edited, so all purchase counts start again
    // at zero.
    const auto offer = MakeShared<ResolvedPromotionInstance>();
    offer->OfferTime = resolutionTime;
    offer->TimeSlotId = slot.ID;
    for (const Shared<ProductData>& product : products) {
        offer->AddProduct(*product);
    }
    ResolvedPromotions.Set(promotionId, offer);
    NotifyChanges();
}

// Does nothing, and saves nothing, when the promotion has no offer or already lists the product.
void ShopModel::AddProductToResolvedPromotion(std::string_view promotionId, const ProductData& product) {
    const Shared<ResolvedPromotionInstance> offer = GetResolvedPromotion(promotionId);
    if (offer && offer->AddProduct(product)) NotifyChanges();
}

bool ShopModel::IncrementPurchaseCount(std::string_view promotionId, const ProductData& product) {
    const Shared<ResolvedPromotionInstance> offer = GetResolvedPromotion(promotionId);
    ResolvedPromotionProduct* offered = offer ? offer->GetProduct(product.Id) : nullptr;
    if (offered == nullptr) return false;
    // `offered` points into the stored offer, so this changes the model itself and not a copy.
    ++offered->PurchaseCount;
    NotifyChanges();
    return true;
}

// Zero stands both for an offered product not yet bought and for an unknown promotion or product.
// `IncrementPurchaseCount` tells these apart by its result.
int ShopModel::GetPurchaseCount(std::string_view promotionId, const ProductData& product) const {
    const Shared<ResolvedPromotionInstance> offer = GetResolvedPromotion(promotionId);
    return offer ? offer->ProductsOffered.GetOrDefault(product.Id).PurchaseCount : 0;
}

// Several promotions may have used the same slot, so all of them are scanned. The search starts
// from the minimum date, which remains if none matches.
DateTime ShopModel::GetResolvedPromotionTime(std::string_view timeSlotId) const {
    DateTime latest = VovezurTime::MinValueUTC;
    for (const auto& [id, offer] : ResolvedPromotions) {
        if (offer && offer->TimeSlotId == timeSlotId) latest = std::max(latest, offer->OfferTime);
    }
    return latest;
}

void ShopModel::DeleteResolvedPromotions(const std::vector<std::string>& promotionIds) {
    bool hasChanged = false;
    for (const std::string& id : promotionIds) {
        // `|=` still evaluates the removal after an earlier success, where `||` would skip the
        // remaining ids. One notification then covers the whole batch.
        hasChanged |= ResolvedPromotions.Remove(id);
    }
    if (hasChanged) NotifyChanges();
}

bool ShopModel::HasClaimedSocialMediaReward(std::string_view productId) const {
    return std::ranges::find(SocialMediaRewardsClaimed, productId) != SocialMediaRewardsClaimed.end();
}

bool ShopModel::AddSocialMediaRewardsClaimed(std::string_view productId) {
    if (HasClaimedSocialMediaReward(productId)) return false;
    SocialMediaRewardsClaimed.emplace_back(productId);
    NotifyChanges();
    return true;
}

void ShopModel::UpdateLastCollectedFreeLootboxTime(DateTime time) {
    LastCollectedFreeLootboxTime = time;
    AdLootBoxesClaimedCount = 0;
    NotifyChanges();
}

void ShopModel::CollectAdLootBox() {
    ++AdLootBoxesClaimedCount;
    NotifyChanges();
}

// Stores the value as given, even if it is lower than the present one; only a merge picks the
// highest.
void ShopModel::SetLastWeekFacebookGiftWasCollected(int occurrence) {
    LastWeekFacebookGiftWasCollected = occurrence;
    NotifyChanges();
}

void ShopModel::SetFreeTokenClaimed() {
    FreeTokenBoxClaimed = true;
    NotifyChanges();
}

// Both parts must match, since a mail and a promo code could share a key. The pointer leads into
// `PendingClaims` and is valid only until that list changes.
const PendingClaim* ShopModel::FindPendingClaim(std::string_view kind, std::string_view key) const {
    const auto found = std::ranges::find_if(
        PendingClaims, [&](const PendingClaim& claim) { return claim.Kind == kind && claim.Key == key; });
    return found == PendingClaims.end() ? nullptr : &*found;
}

// An existing claim is returned with its `ClaimId` unchanged, so a repeated request reaches the
// backend under the same id. The reference does not outlive the next change of the list.
const PendingClaim& ShopModel::AddPendingClaim(std::string_view kind, std::string_view key) {
    if (const PendingClaim* claim = FindPendingClaim(kind, key)) return *claim;
    PendingClaims.push_back({std::string(kind), std::string(key), Guid::NewGuid().ToString()});
    NotifyChanges();
    return PendingClaims.back();
}

void ShopModel::RemovePendingClaim(std::string_view kind, std::string_view key) {
    // `erase_if` returns the number removed, so a missing claim causes no save.
    if (std::erase_if(PendingClaims, [&](const PendingClaim& claim) { return claim.Kind == kind && claim.Key == key; }))
        NotifyChanges();
}

// Returns copies, so a caller can remove claims from the model while it walks through the result.
std::vector<PendingClaim> ShopModel::PendingClaimsOf(std::string_view kind) const {
    std::vector<PendingClaim> claims;
    std::ranges::copy_if(PendingClaims, std::back_inserter(claims),
                         [&](const PendingClaim& claim) { return claim.Kind == kind; });
    return claims;
}

}  // namespace Brantel::Vovezur
