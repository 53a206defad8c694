// The top run's badge, lit while its reward waits. The manager also runs it whenever the profile's top-run model
// changes.

#include "app/app_managers.h"
#include "messaging/notifications/badge_rule.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/progress/top_run/top_run_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {
namespace {

void RefreshTopRunBadge(InGameNotificationsManager& badges) {
    const Shared<TopRunModel>& topRun = AppManagers::Profiles().Current()->TopRun;
    badges.RefreshPermanentNotification(InGameNotificationsHelper::TopRunUnclaimedReward(), UINotificationType::Generic,
                                        topRun && topRun->HasUnclaimedReward);
}

const BadgeRule kTopRunBadge("TopRun", 70, &RefreshTopRunBadge);

}  // namespace
}  // namespace Brantel::Vovezur
