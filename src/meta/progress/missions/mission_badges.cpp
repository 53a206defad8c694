// The missions' badges: one for each completed mission that waits to be claimed, numbered from 0.

#include <algorithm>

#include "app/app_managers.h"
#include "messaging/notifications/badge_rule.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/progress/missions/missions_manager.h"
#include "meta/progress/missions/missions_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {
namespace {

using Helper = InGameNotificationsHelper;

void RefreshMissionBadges(InGameNotificationsManager& badges) {
    const int unclaimed = AppManagers::Missions().UnclaimedCompletedMissions();
    const Shared<MissionsModel>& missions = AppManagers::Profiles().Current()->Missions;
    const int active = missions ? static_cast<int>(missions->ActiveMissions.size()) : 0;
    // Indexes at or past the count are removed too. Left in place until they expire, they would keep a claimed
    // mission's badge lit until the next midnight, and the missions badge would count one more than is left to claim.
    for (int index = std::max(unclaimed, 0); index < active; ++index) {
        badges.RemoveNotification(Helper::MissionCompletedNotification(index), UINotificationType::Generic);
    }
    const DateTime tomorrow = badges.Tomorrow();
    for (int index = 0; index < unclaimed; ++index) {
        badges.AddOrUpdateNotification(Helper::MissionCompletedNotification(index), UINotificationType::Generic,
                                       tomorrow);
    }
}

void SubscribeMissionBadges(InGameNotificationsManager& badges) {
    AppManagers::Missions().OnProgressUpdated.Add(&badges,
                                                  &InGameNotificationsManager::AddOrUpdateMissionsNotification);
}

const BadgeRule kMissionBadges("Missions", 100, &RefreshMissionBadges, &SubscribeMissionBadges);

}  // namespace
}  // namespace Brantel::Vovezur
