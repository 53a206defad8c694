#include "meta/progress/missions/screens/missions_navigation_context.h"

#include "app/app_managers.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/progress/quests/quest_manager.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(MissionsNavigationContext) {
    FIELD(_questsIndex);
    FIELD(_missionsIndex);
    FIELD(_achievementsIndex);
}

int MissionsNavigationContext::GetDefaultIndex() const {
    const QuestManager& quests = AppManagers::Quests();
    // A screen without a quests tab gives it the index -1: choosing that would select no tab at all and open the
    // screen empty. Quests switched off by their feature toggle have no board to show, though the player's access
    // requirement still holds.
    const bool questsOpen = _questsIndex >= 0 && quests.Enabled() && quests.HasAccess();
    if (questsOpen && InGameNotificationsManager::AreQuestNotifications()) return _questsIndex;
    if (InGameNotificationsManager::AreMissionsNotifications()) return _missionsIndex;
    if (InGameNotificationsManager::AreAchievementsNotifications()) return _achievementsIndex;
    return questsOpen ? _questsIndex : _missionsIndex;
}

}  // namespace Brantel::Vovezur
