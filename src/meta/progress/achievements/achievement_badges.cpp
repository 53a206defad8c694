// The achievements' badges: one for each achievement whose tier is done and not yet claimed.

#include "app/app_managers.h"
#include "messaging/notifications/badge_rule.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/progress/achievements/achievement.h"
#include "meta/progress/achievements/achievements_manager.h"

namespace Brantel::Vovezur {
namespace {

void RefreshAchievementBadges(InGameNotificationsManager& badges) {
    // Old badges go first because a path carries its tier: after a claim the next tier has another
    // path, and adding it would not replace the earlier one.
    badges.RemoveAllNotifications(&InGameNotificationsManager::OnlyAchievementsRelated);
    const DateTime tomorrow = badges.Tomorrow();
    for (const Shared<Achievement>& achievement : AppManagers::Achievements().AllAchievements()) {
        // The completion check is needed besides the progress check: a finished achievement
        // rebuilt from the profile has Goal -1 and Progress 0, which would pass as a reached goal.
        if (!achievement || achievement->Progress < achievement->Goal || achievement->IsAchievementCompleted())
            continue;
        badges.AddOrUpdateNotification(achievement->NotificationPath(), UINotificationType::Generic, tomorrow);
    }
}

void SubscribeAchievementBadges(InGameNotificationsManager& badges) {
    // SaveState raises this only when it has changed the profile's achievements, so a save without
    // news does not reach the badges.
    AppManagers::Achievements().AchievementsStateSaved.Add(&badges,
                                                           &InGameNotificationsManager::AddAchievementNotifications);
}

const BadgeRule kAchievementBadges("Achievements", 10, &RefreshAchievementBadges, &SubscribeAchievementBadges);

}  // namespace
}  // namespace Brantel::Vovezur
