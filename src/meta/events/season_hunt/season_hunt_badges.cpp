// The season hunt's badges: one for each tier up to the current one that is unlocked and whose main reward waits.

#include "app/app_managers.h"
#include "messaging/notifications/badge_rule.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"

namespace Brantel::Vovezur {
namespace {

void RefreshSeasonHuntBadges(InGameNotificationsManager& badges) {
    // Everything is removed before the early return below, so badges also disappear when no season
    // is left.
    badges.RemoveAllNotifications(&InGameNotificationsManager::OnlySeasonHuntRelated);
    SeasonHuntManager& hunts = AppManagers::SeasonHunt();
    // The season is read only after this call, since a refresh may come before anything else has
    // set the hunt up.
    hunts.InitializeIfNotSet(true);
    const Shared<SeasonHunt>& season = hunts.CurrentSeasonHunt();
    if (!season || !season->Data) return;
    const Shared<SeasonHuntTier> current = season->CurrentTier();
    // Without tiers the index is -1 and the loop doesn't run.
    const int currentIndex = current ? current->TierIndex : -1;
    const DateTime tomorrow = badges.Tomorrow();
    // The bound is a TierIndex while the loop counts positions in Tiers, so the two must number
    // alike. With current index 2, positions 0, 1 and 2 are checked, the current tier included.
    for (int index = 0; index <= currentIndex && index < std::ssize(season->Tiers); ++index) {
        const Shared<SeasonHuntTier>& tier = season->Tiers[index];
        if (!tier || !tier->HasBeenUnlocked() || tier->IsMainRewardClaimed()) continue;
        badges.AddOrUpdateNotification(InGameNotificationsHelper::SeasonHuntRewardNotification(index),
                                       UINotificationType::Generic, tomorrow, false);
    }
}

const BadgeRule kSeasonHuntBadges("SeasonHunt", 60, &RefreshSeasonHuntBadges);

}  // namespace
}  // namespace Brantel::Vovezur
