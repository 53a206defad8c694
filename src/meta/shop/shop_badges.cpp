// The shop's free gifts: the free loot box, the free token box while tokens are missing, and the weekly gift of a
// connected social account. The gather pass has dropped every store badge before this runs.

#include "app/app_managers.h"
#include "identity/auth/auth_provider.h"
#include "identity/auth_manager.h"
#include "messaging/notifications/badge_rule.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/shop/shop_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {
namespace {

using Helper = InGameNotificationsHelper;

void RefreshFreeGiftBadges(InGameNotificationsManager& badges) {
    ShopManager& shop = AppManagers::Shop();
    const DateTime tomorrow = badges.Tomorrow();
    if (shop.IsFreeLootBoxAvailable()) {
        badges.AddOrUpdateNotification(Helper::FreeLootboxNotification(), UINotificationType::Generic, tomorrow);
    }
    if (!shop.HasCollectedFreeTokenBox() && !AppManagers::Characters().AreAllRequiredTokensOwned()) {
        badges.AddOrUpdateNotification(Helper::FreeTokenBoxGift(), UINotificationType::Generic, tomorrow);
        badges.AddOrUpdateNotification(Helper::FreeTokenBoxMain(), UINotificationType::Generic, tomorrow);
    }
    if (AppManagers::Auth().IsConnectedToProvider(AuthProvider::Facebook) &&
        AppManagers::Profiles().Current()->AllowsSocialRewards() && shop.IsFacebookWeeklyGiftAvailable()) {
        badges.AddOrUpdateNotification(Helper::WeeklyFacebookGift(), UINotificationType::Generic, tomorrow);
    }
}

const BadgeRule kFreeGiftBadges("FreeGifts", 50, &RefreshFreeGiftBadges);

}  // namespace
}  // namespace Brantel::Vovezur
