/*
 * Marks the `FTUERun` tutorial of a profile as skipped. For the running game it does so to the
 * current profile, and then also takes down a tutorial that has already begun.
 */
#include "tests/support/game/first_run.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/systems/system_provider.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "runner/session/tutorial/tutorial_system.h"
#include "runner/track/route/route_system.h"
#include "ui/menu/main_menu_view_info.h"

namespace Brantel::Testing {

using namespace Vovezur;

void SkipFirstRunTutorial(ProfileModel& profile) {
    profile.Tutorial->SkipTutorialOverride(TutorialID::FTUERun, AppCore::Time().UTCTime());
}

void SkipFirstRunTutorial() {
    if (!AppManagers::HasInstance() || !AppManagers::Profiles().Current()) return;
    SkipFirstRunTutorial(*AppManagers::Profiles().Current());
    const Ref<ITutorialSystem> tutorials = GetSystem<ITutorialSystem>();
    // The skip is already saved by now; without an active tutorial the route and the menu are left
    // as they are.
    if (!tutorials || !tutorials->IsTutorialActive()) return;
    tutorials->ClearCurrentTutorialSet();
    RouteSystem::Instance().GenerateRoute();
    MainMenuViewInfo::AsDefault()->Load();
}

}  // namespace Brantel::Testing
