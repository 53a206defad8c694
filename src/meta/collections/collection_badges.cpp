// The collections' badges: each owned item and each upgrade that waits to be claimed, the meter's reward, and the Me
// screen's summary over them, while the player has access to the collections.

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "messaging/notifications/badge_rule.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/collections/collection_data.h"
#include "meta/collections/collection_model.h"
#include "meta/collections/collections_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/progress/score_multiplier_manager.h"

namespace Brantel::Vovezur {
namespace {

using Helper = InGameNotificationsHelper;

// Brings the badges of one list of collections in line with the player's state. An owned,
// unclaimed item gets a badge and a claimed one loses it. An item that is not owned is left alone,
// so a badge it had earlier goes only if RefreshCollectionBadges has cleared it first. Null
// collections and items are skipped.
void UpdateCollectionsNotifications(InGameNotificationsManager& badges,
                                    const std::vector<Shared<CollectionInstanceData>>& instances,
                                    CollectionsManager& collections, DateTime expiration) {
    const auto pending = [&](const std::string& contentId) {
        badges.AddOrUpdateNotification(Helper::CollectionUpgradeUnclaimedNotification(contentId),
                                       UINotificationType::Generic, expiration);
        // Each pending entry renews the Me screen's summary too. Nothing in this function removes
        // the summary, since one collection with nothing pending says nothing about the others.
        badges.AddOrUpdateNotification(Helper::MeCollectionsMainPath(), UINotificationType::Generic, expiration);
    };
    for (const Shared<CollectionInstanceData>& collection : instances) {
        if (!collection) continue;
        for (const Shared<CollectionItemInstance>& item : collection->Items) {
            if (!item) continue;
            // The collection's id is part of the key, so the same item id in two collections gives
            // two badges: "crew" and "hat" give "crew_hat".
            const std::string contentId = collection->Id + "_" + item->Id;
            if (item->Claimed) {
                badges.RemoveNotification(Helper::CollectionUpgradeUnclaimedNotification(contentId),
                                          UINotificationType::Generic);
            } else if (collections.IsCollectionItemOwned(*item)) {
                pending(contentId);
            }
        }
        for (int level = 0; level < std::ssize(collection->UpgradesState); ++level) {
            const std::string contentId = collection->Id + "_upgrade_" + std::to_string(level);
            // Only an Unlocked level is pending; Locked and Claimed ones both take the other
            // branch. Levels count from 0, so the first level of "crew" has the key
            // "crew_upgrade_0".
            if (collection->IsUpgradePendingToClaim(level)) {
                pending(contentId);
            } else {
                badges.RemoveNotification(Helper::CollectionUpgradeUnclaimedNotification(contentId),
                                          UINotificationType::Generic);
            }
        }
    }
}

void RefreshCollectionBadges(InGameNotificationsManager& badges) {
    // Clearing comes before the access check, so a player without access is left with no summary.
    // Further down it is added back only if an item, a level or the meter is pending.
    badges.RemoveNotification(Helper::MeCollectionsMainPath(), UINotificationType::Generic);
    badges.RemoveAllNotifications(&InGameNotificationsManager::OnlyCollectionRelated);
    CollectionsManager& collections = AppManagers::Collections();
    if (!collections.HasAccess()) return;
    const DateTime expiration = badges.Tomorrow();
    UpdateCollectionsNotifications(badges, collections.GetActiveCollections(), collections, expiration);
    const Shared<VovezurGameData> data = GameDataManager::Instance().DataObject();
    // A missing part of the game data counts as seasonal collections being hidden: their badges
    // are then not added.
    if (data && data->Collections && data->Collections->Common && data->Collections->Common->ShowSeasonal) {
        if (const auto* seasonal = collections.GetActiveSeasonalCollections()) {
            UpdateCollectionsNotifications(badges, *seasonal, collections, expiration);
        }
    }
    if (collections.IsMeterPendingToClaim()) {
        badges.AddOrUpdateNotification(Helper::CollectionRewardUnclaimedNotification(), UINotificationType::Generic,
                                       expiration);
        // The meter may be the only thing waiting, so it adds the summary itself.
        badges.AddOrUpdateNotification(Helper::MeCollectionsMainPath(), UINotificationType::Generic, expiration);
    } else {
        badges.RemoveNotification(Helper::CollectionRewardUnclaimedNotification(), UINotificationType::Generic);
    }
}

void SubscribeCollectionBadges(InGameNotificationsManager& badges) {
    CollectionsManager& collections = AppManagers::Collections();
    collections.OnItemClaimed.Add(&badges, &InGameNotificationsManager::HandleItemClaimed);
    collections.OnProgressUpdated.Add(&badges, &InGameNotificationsManager::HandleCollectionsNotifications);
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(
        &badges, &InGameNotificationsManager::HandleCollectionsNotifications);
    // An unclaimed item becomes pending once it is owned, so a new character, outfit or board can
    // call for a badge without any claim or progress in the collections.
    CharactersManager& characters = AppManagers::Characters();
    characters.OnCharacterAdded.Add(&badges, &InGameNotificationsManager::HandleCharacterOwned);
    characters.OnOutfitAdded.Add(&badges, &InGameNotificationsManager::HandleCharacterOwned);
    AppManagers::Boards().OnBoardAdded.Add(&badges, &InGameNotificationsManager::HandleBoardOwned);
}

const BadgeRule kCollectionBadges("Collections", 130, &RefreshCollectionBadges, &SubscribeCollectionBadges);

}  // namespace
}  // namespace Brantel::Vovezur
