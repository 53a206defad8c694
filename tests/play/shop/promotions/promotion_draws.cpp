// `draw-offer`: a random promotion's draw made a given product, so that a script shows what it describes under a known
// draw rather than the one that the clock-seeded stream gives on the first boot.

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/gamedata/data_processor.h"
#include "core/gamedata/game_data_manager.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/products/sales_data.h"
#include "meta/shop/promotions/abstract_promotion_strategy.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/shop_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "tests/play/driver.h"
#include "tests/play/registry.h"
#include "tests/play/script.h"

namespace Brantel::Testing {

namespace {

using namespace Vovezur;

/// The product that a sale puts on offer: its own, or for a sale of a nested promotion the nested one's first.
std::string ProductOfSale(const SalesData& sale, const PromotionDataCollection& promotions) {
    if (sale.NestedPromotionID.empty()) return sale.ProductID;
    const Shared<PromotionData> nested = promotions.GetPromotionData(sale.NestedPromotionID);
    return nested && !nested->ProductSales.empty() ? nested->ProductSales.front()->ProductID : std::string();
}

/// The offer badges that the promotion's products put on their outfits and boards, as its badge rule names them.
std::vector<std::string> OfferBadgesOf(const ProductList& products) {
    std::vector<std::string> paths;
    for (const Shared<ProductData>& product : products) {
        if (!product) continue;
        for (const Shared<RewardItemData>& item : product->Items) {
            if (item && item->Type == RewardType::Character) {
                CharacterOutfitIdentifier outfit = item->GetCharacterOutfitId();
                if (outfit.Outfit.empty()) outfit.Outfit = CharacterOutfitIdentifier::DefaultCharacterOutfit;
                paths.push_back(InGameNotificationsHelper::OutfitNotification(outfit));
            } else if (item && item->Type == RewardType::Hoverboard) {
                BoardUpgradeIdentifier upgrade = item->GetBoardUpgradeId();
                if (upgrade.Upgrade.empty()) upgrade.Upgrade = BoardUpgradeIdentifier::DefaultBoardUpgrade;
                paths.push_back(InGameNotificationsHelper::BoardUpgradeNotification(upgrade));
            }
        }
    }
    return paths;
}

/// `draw-offer PROMOTION PRODUCT`: the stored offer of the promotion becomes the product of that sale, as if the
/// promotion's draw had picked it, in the offer's stored time and slot (or now, for one with none stored yet); then
/// the game processes its data again, as it does when a time slot starts or ends, and reuses that stored offer, now
/// and after a restart. The offer badges of what the replaced draw offered go with it: the game replaces a stored draw
/// only once its slot has ended, and its badges end with the slot, so they would otherwise stand beside the new
/// offer's, as no draw leaves them; the processing puts back those of items that a running promotion still offers.
/// It fails unless the promotion then offers the product.
void DrawOffer(Driver& driver, CommandArguments& arguments) {
    const std::string promotionId = arguments.Word();
    const std::string productId = arguments.Word();
    const Shared<PromotionDataCollection>& promotions = GameDataManager::Instance().Promotions();
    const Shared<ScheduledPromotionData> entry =
        promotions ? promotions->GetScheduledDataPromotion(promotionId, false) : nullptr;
    const Shared<PromotionData> promotion = promotions ? promotions->GetPromotionData(promotionId) : nullptr;
    if (!entry || !promotion) throw ScriptFailure("no promotion " + promotionId + " is scheduled");
    const Shared<TimeSlotData> slot = entry->TimeSlot();
    if (!slot) throw ScriptFailure("the promotion " + promotionId + " has no time slot");

    Shared<SalesData> sale;
    std::string sold;
    for (const Shared<SalesData>& candidate : promotion->ProductSales) {
        const std::string id = ProductOfSale(*candidate, *promotions);
        if (id == productId) sale = candidate;
        sold += (sold.empty() ? "" : ", ") + id;
    }
    if (!sale) throw ScriptFailure(promotionId + " sells no " + productId + ": it sells " + sold);

    // The product as the promotion's strategy makes it: a dynamic one is a copy with the sale's price and amount,
    // which the stored offer records.
    DefaultPromotionStrategy strategy;
    strategy.SetProductCollection(GameDataManager::Instance().Products());
    SalesData linked = *sale;
    linked.ProductID = productId;
    ProductList products;
    strategy.TryAddProductFromSale(products, linked, *entry);
    if (products.empty()) throw ScriptFailure("the game data has no product " + productId);

    const auto profile = AppManagers::Profiles().Current();
    if (!profile || !profile->Shop) throw ScriptFailure("no profile is loaded");
    ShopModel& shop = *profile->Shop;
    const Shared<ResolvedPromotionInstance> stored = shop.GetResolvedPromotion(promotionId);
    const DateTime offerTime = stored ? stored->OfferTime : AppCore::Time().UTCTime();
    const ProductList replaced = entry->PromotionData ? entry->PromotionData->ProductsData : ProductList();
    const std::vector<std::string> kept = OfferBadgesOf(products);
    for (const std::string& path : OfferBadgesOf(replaced)) {
        if (std::ranges::find(kept, path) != kept.end()) continue;
        AppManagers::InGameNotifications().RemoveNotification(path, UINotificationType::LimitedTimeOffer);
    }
    shop.DeleteResolvedPromotions({promotionId});
    shop.SaveResolvedPromotion(promotionId, *slot, products, offerTime);
    DataProcessor::ProcessData();
    driver.RunFrames();

    const Shared<PromotionData>& resolved = entry->PromotionData;
    const bool offered = resolved && !resolved->ProductsData.empty() &&
                         resolved->ProductsData.front()->Id == productId &&
                         AppManagers::Shop().IsPromotionActive(*entry);
    if (!offered) throw ScriptFailure(promotionId + " does not offer " + productId + " after its draw was stored");
}

const DriverCommand kDrawOffer("draw-offer PROMOTION PRODUCT", &DrawOffer);

}  // namespace

}  // namespace Brantel::Testing
