/*
 * Ties two things on the end screen to its state: the panel switches its 3D root on and off
 * together with itself, and the notification hider decides once, at its creation, whether the
 * badge's node is active.
 */
#include "runner/session/screens/end_run_panel.h"

#include "app/app_managers.h"
#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"

namespace Brantel::Vovezur {

DESCRIBE(EndRunPanel) {
    FIELD(_3dRoot, "3dRoot");
}

DESCRIBE(EndRunNotificationsHider) {
    FIELD(_paths);
}

void EndRunPanel::OnEnabled() {
    TabbedPanel::OnEnabled();
    if (_3dRoot) _3dRoot->SetActive(true);
}

void EndRunPanel::OnDisabled() {
    TabbedPanel::OnDisabled();
    if (_3dRoot) _3dRoot->SetActive(false);
}

void EndRunNotificationsHider::OnCreated() {
    const Shared<GeneralData>& general = GameDataManager::Instance().General();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    // With 3 runs needed, 2 hide the badge and 3 show it. A missing profile counts as 0 runs, and
    // missing general data as a need of 0, which shows the badge to anyone.
    const int64_t runs = profile ? profile->Stats->GetUserStat(UserStatKind::TotalRuns) : 0;
    const int needed = general ? general->RunCountToShowHomeNotifications : 0;
    _paths->GetObject().SetActive(runs >= needed);
}

}  // namespace Brantel::Vovezur
