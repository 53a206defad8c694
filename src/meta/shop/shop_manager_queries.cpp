// What `ShopManager` says is owned, and what it offers.

#include <algorithm>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/inventory/crew_bonus_data.h"
#include "meta/inventory/upgrades/upgrades_meta_helper.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/wallet/wallet_model.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {
namespace {

// Looked up afresh on every call, so the answers follow whichever profile is current now. It needs
// a current profile with a wallet, and the reference should not be kept across a change of
// profile.
const WalletModel& Wallet() {
    return *AppManagers::Profiles().Current()->Wallet;
}

const ProductDataCollection& Products() {
    return *GameDataManager::Instance().Products();
}

const ShopData& Shop() {
    return *GameDataManager::Instance().Shop();
}

}  // namespace

// An id that the product collection does not know counts as not owned.
bool ShopManager::IsProductOwned(std::string_view productId) const {
    const Shared<ProductData> product = Products().GetProduct(productId);
    return product && IsProductOwned(*product);
}

// A product that can be bought once is judged by the wallet alone, whatever its items say. With a
// non-consumable inside, every item has to be owned: an outfit bundled with plain coins stays "not
// owned" even when the player has the outfit, because `IsCurrencyOwned` answers false for such
// coins.
bool ShopManager::IsProductOwned(const ProductData& product) const {
    if (product.CanOnlyBeBoughtOnce) return Wallet().OwnsProduct(product.Id);
    return product.ContainsNonConsumable() ? AreAllItemsOwned(product) : IsConsumableOwned(product);
}

// For consumables "owned" means that there is nothing left to sell. A reached promotion cap is
// enough for that; otherwise the main item must be of a limited kind and all the items must count
// as owned.
bool ShopManager::IsConsumableOwned(const ProductData& product) const {
    if (IsPromotionCapReached(product)) return true;
    const Shared<RewardItemData> mainItem = product.GetMainItem();
    return mainItem && IsLimitedConsumable(*mainItem) && AreAllItemsOwned(product);
}

// True for an empty item list, since `all_of` finds nothing that fails.
bool ShopManager::AreAllItemsOwned(const ProductData& product) const {
    return std::ranges::all_of(product.Items, [this](const auto& item) { return IsProductItemOwned(*item); });
}

bool ShopManager::IsLimitedConsumable(const RewardItemData& item) {
    return item.IsSeasonal() || Currency::IsTokenType(item.GetCurrencyType());
}

// Decides per reward type whether the player has no more use for the item, which is wider than
// possessing it. A type without a case here counts as not owned, so it stays on offer.
bool ShopManager::IsProductItemOwned(const RewardItemData& item) const {
    const ProfileModel& profile = *AppManagers::Profiles().Current();
    switch (item.Type) {
        case RewardType::Currency:
            return IsCurrencyOwned(item.GetCurrencyType());
        case RewardType::Character:
            return profile.Characters->HasOutfit(item.GetCharacterOutfitId());
        case RewardType::Hoverboard:
            return profile.Boards->HasBoardUpgrade(item.GetBoardUpgradeId());
        case RewardType::Upgrade:
            return profile.Upgrades->HasModifierFor(item.ID);
        case RewardType::Powerup:
            // Compares levels, so a higher one covers a lower one: an item of value 3 is owned at
            // level 3 or 4, but not at level 2.
            return profile.Upgrades->GetPowerupLevel(item.ID) >= item.Value;
        case RewardType::SeasonHuntToken: {
            const SeasonHuntManager& seasons = AppManagers::SeasonHunt();
            const Shared<SeasonHunt>& season = seasons.CurrentSeasonHunt();
            // Outside an active season, or once the season is complete, further tokens would have
            // no use, so they count as owned.
            return !seasons.IsWithinActiveSeason() || (season && season->IsComplete());
        }
        default:
            return false;
    }
}

// Tokens count as owned when the rewards manager has none left for the player to receive, and
// event coins when no season is active. Any other currency can be bought again and again and gives
// false.
bool ShopManager::IsCurrencyOwned(CurrencyType type) const {
    if (Currency::IsTokenType(type)) return !AppManagers::Rewards().HasTokensToReceive(type);
    // Event coins are for sale while a season is active.
    return type == CurrencyType::EventCoins && !AppManagers::SeasonHunt().IsWithinActiveSeason();
}

// Not the plain opposite of `IsProductOwned`, because unlimited consumables are passed over here.
// For an owned outfit bundled with such a consumable both methods return false: the bundle is not
// fully owned, yet it holds nothing new.
bool ShopManager::HasNotOwnedItems(const ProductData& product) const {
    if (product.CanOnlyBeBoughtOnce && Wallet().OwnsProduct(product.Id)) return false;
    bool isAnyOwned = false;
    for (const Shared<RewardItemData>& item : product.Items) {
        if (item->IsConsumable() && !IsLimitedConsumable(*item)) continue;
        if (!IsProductItemOwned(*item)) return true;
        isAnyOwned = true;
    }
    // Reached when no counted item is missing. If something counted was owned, nothing new is
    // left; if only unlimited consumables were found, or no items at all, the answer is true.
    return !isAnyOwned;
}

bool ShopManager::OwnsPurchasedMultiplier() const {
    return std::ranges::any_of(Products().ProductsWithPurchasedScoreMultiplier,
                               [this](const std::string& id) { return IsProductOwned(id); });
}

// Gives nothing once a multiplier is owned, so that a second one is not offered. The order of the
// array is the priority: when both packs are valid, `MultiplierPack` wins.
std::optional<std::string> ShopManager::GetActiveBundleWithMultiplier() const {
    if (OwnsPurchasedMultiplier()) return std::nullopt;
    for (const std::string_view id : {std::string_view(MultiplierPack), std::string_view(WelcomePack)}) {
        if (IsProductValidForBundle(id)) return std::string(id);
    }
    return std::nullopt;
}

Shared<ScheduledPromotionData> ShopManager::GetActiveMultiplierPromotion() const {
    const std::optional<std::string> id = GetActiveBundleWithMultiplier();
    const Shared<ProductData> product = id ? Products().GetProduct(*id) : nullptr;
    return product ? GetScheduledPromotionData(*product) : nullptr;
}

// Follows the widget's promotion group to its products and looks up the season's bonus for each
// main item. The result is empty without a season, without its bonus data or without a group id.
std::vector<Shared<CrewBonusEntryData>> ShopManager::BonusEntriesForWidgetData(const ShopWidgetData& data) const {
    std::vector<Shared<CrewBonusEntryData>> entries;
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    const Shared<CrewBonusData> bonus = season && season->Data ? season->Data->CrewBonus : nullptr;
    if (!bonus || data.PromotionGroupId.empty()) return entries;
    for (const Shared<ScheduledPromotionData>& promotion : FindPromotionsByGroupId(data.PromotionGroupId)) {
        if (!promotion->PromotionData) continue;
        for (const Shared<ProductData>& product : promotion->PromotionData->ProductsData) {
            const Shared<RewardItemData> item = product ? product->GetMainItem() : nullptr;
            if (!item) continue;
            Shared<CrewBonusEntryData> entry;
            // Only characters and boards have a lookup here; for any other product type `entry`
            // stays null and the product is left out, as is one with a bonus of zero or less.
            if (product->ProductType == ProductType::Character) entry = bonus->BonusEntryForCharacter(item->ID);
            if (product->ProductType == ProductType::Hoverboard) entry = bonus->BonusEntryForBoard(item->ID);
            if (entry && entry->Bonus > 0) entries.push_back(entry);
        }
    }
    return entries;
}

Shared<ProductData> ShopManager::GetCoinDoublerProduct() const {
    return Products().GetProduct(DoubleCoinsProductId);
}

// Packs are offered in the order of their group. With the first and third of three bought, the
// second is returned. Null means either that the group is missing or that every pack is owned.
Shared<ProductData> ShopManager::GetNextValuePackProduct() const {
    const Shared<ProductGroupData> packs = Shop().GetValuePacksProductsGroup();
    if (!packs) return nullptr;
    for (const Shared<ProductData>& pack : packs->Products()) {
        if (!Wallet().OwnsProduct(pack->Id)) return pack;
    }
    return nullptr;
}

// An unknown group gives `nullopt`, while a known group without a match gives an empty list, so
// callers can tell the two apart. With `anySkin` the type and the item id have to agree and the
// skin is ignored.
std::optional<ProductList> ShopManager::GetProductsWithItemInGroup(RewardType itemType, const IItemSkinIdentifier& skin,
                                                                   bool anySkin, std::string_view groupId) const {
    const Shared<ProductGroupData> group = Shop().GetProductGroup(groupId);
    if (!group) return std::nullopt;
    ProductList found;
    for (const Shared<ProductData>& product : group->Products()) {
        for (const Shared<RewardItemData>& item : product->Items) {
            const ItemSkinIdentifier held = ItemSkinIdentifier::FromId(item->ID);
            const bool isSameItem = item->Type == itemType && held.ItemId() == skin.ItemId();
            if (isSameItem && (anySkin || held.SkinId() == skin.SkinId())) found.push_back(product);
        }
    }
    return found;
}

// The balance is compared only with costs in currency `type`, and the search stops at the first
// product that it covers. A balance of zero or less ends it at once, before any layout is read.
bool ShopManager::CanAffordEventCoinsProduct(CurrencyType type, int currentEventCoins) const {
    if (currentEventCoins <= 0) return false;
    for (const Shared<ShopLayoutData>& section : Shop().GetOffersLayout()) {
        for (const Shared<ShopWidgetData>& widget : section->Widgets) {
            if (!widget->PromotionGroupId.empty()) {
                for (const Shared<ScheduledPromotionData>& entry : FindPromotionsByGroupId(widget->PromotionGroupId)) {
                    for (const Shared<ProductData>& offered : entry->PromotionData->ProductsData) {
                        if (!offered->Cost || offered->Cost->CurrencyType != type || IsProductOwned(*offered)) continue;
                        if (CheckCurrencyCost(*offered->Cost, currentEventCoins)) return true;
                    }
                }
            }
            const Shared<ProductData> product = widget->Product();
            if (!product || !product->Cost) continue;
            if (product->Cost->CurrencyType != type) return false;
            // A product whose modifier is already running is passed over like an owned one, so it
            // does not count as something to spend on.
            if (IsProductOwned(*product) || CheckRewardItemProduct(*product)) continue;
            if (CheckCurrencyCost(*product->Cost, currentEventCoins)) return true;
        }
    }
    return false;
}

// The second test does not depend on the product: while the `AdsTokenMultiplierUpgradeID` modifier
// is active the result is true for every product, even one without a main item.
bool ShopManager::CheckRewardItemProduct(const ProductData& product) const {
    const Shared<RewardItemData> item = product.GetMainItem();
    return (item && UpgradesMetaHelper::IsProductHasModifierActive(item->ID)) ||
           UpgradesMetaHelper::IsProductHasModifierActive(UpgradesMetaHelper::AdsTokenMultiplierUpgradeID);
}

}  // namespace Brantel::Vovezur
