// The active promotions' badges: each promoted outfit and upgrade until the promotion's products are owned, and each
// free character or board that the player lacks.

#include "app/app_managers.h"
#include "messaging/notifications/badge_rule.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/shop_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {
namespace {

using Helper = InGameNotificationsHelper;

// Adds or updates badges and removes none. Limited-time badges carry the end of the promotion's
// slot, badges for free products carry tomorrow. Needs a current profile, which is dereferenced at
// once.
void RefreshPromotionBadges(InGameNotificationsManager& badges) {
    ShopManager& shop = AppManagers::Shop();
    ProfileModel& profile = *AppManagers::Profiles().Current();
    const DateTime tomorrow = badges.Tomorrow();
    for (const Shared<ScheduledPromotionData>& promotion : shop.GetActivePromotions()) {
        if (!promotion || !promotion->PromotionData) continue;
        // One answer for the whole promotion, not per item: while it is false, even an outfit the
        // player already has gets its limited-time badge.
        const bool owned = shop.ArePromotionProductsOwned(*promotion);
        const DateTime end = SchedulerManager::GetTimeSlotStatus(promotion->TimeSlot(), false).EndTime;
        for (const Shared<ProductData>& product : promotion->PromotionData->ProductsData) {
            if (!product) continue;
            for (const Shared<RewardItemData>& item : product->Items) {
                if (!item) continue;
                if (item->Type == RewardType::Character) {
                    CharacterOutfitIdentifier outfit = item->GetCharacterOutfitId();
                    // An item that names no outfit stands for the default one. The name is filled
                    // in on a local value before the badge and the HasOutfit test use it, and the
                    // item itself stays unchanged.
                    if (outfit.Outfit.empty()) outfit.Outfit = CharacterOutfitIdentifier::DefaultCharacterOutfit;
                    if (!owned) {
                        badges.AddOrUpdateNotification(Helper::OutfitNotification(outfit),
                                                       UINotificationType::LimitedTimeOffer, end);
                    }
                    // The product itself must be of type Character, so a free bundle that contains
                    // a character gets no such badge. The test does not depend on owned, and it
                    // adds nothing when the profile has no character inventory. The badge is built
                    // from the product id, unlike the outfit badge above.
                    if (product->ProductType == ProductType::Character && product->IsFree() && profile.Characters &&
                        !profile.Characters->HasOutfit(outfit)) {
                        badges.AddOrUpdateNotification(Helper::OffersFreeNonConsumable(product->Id),
                                                       UINotificationType::Generic, tomorrow);
                    }
                } else if (item->Type == RewardType::Hoverboard) {
                    BoardUpgradeIdentifier upgrade = item->GetBoardUpgradeId();
                    if (upgrade.Upgrade.empty()) upgrade.Upgrade = BoardUpgradeIdentifier::DefaultBoardUpgrade;
                    if (!owned) {
                        badges.AddOrUpdateNotification(Helper::BoardUpgradeNotification(upgrade),
                                                       UINotificationType::LimitedTimeOffer, end);
                    }
                    // Mirrors the character case: only a product of type Hoverboard counts, and a
                    // profile without a board inventory gets no badge.
                    if (product->ProductType == ProductType::Hoverboard && product->IsFree() && profile.Boards &&
                        !profile.Boards->HasBoardUpgrade(upgrade)) {
                        badges.AddOrUpdateNotification(Helper::OffersFreeNonConsumable(product->Id),
                                                       UINotificationType::Generic, tomorrow);
                    }
                }
            }
        }
    }
}

// RefreshPromotionBadges is local to this file and is reached only through this object, which must
// therefore stay although nothing here refers to it.
const BadgeRule kPromotionBadges("Promotions", 90, &RefreshPromotionBadges);

}  // namespace
}  // namespace Brantel::Vovezur
