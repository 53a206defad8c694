/*
 * Boots the game to the main menu and checks what the boot leaves behind. One scenario asks for a
 * current profile and then for the menu slice; the other reloads the runner scene and asks for the
 * same profile as before. Both pass the runner's token to their waits, and the runner counts
 * anything thrown out of a body as a failed run.
 */
#include "tools/testlab/testlab_scenario_bootstrap_and_close.h"

#include <filesystem>

#include "app/app_managers.h"
#include "app/scenes/scene_loading.h"
#include "app/scenes/scene_manager.h"
#include "app/scenes/shared_scene_context.h"
#include "core/gamedata/game_data_manager.h"
#include "messaging/crosspromo/cross_promo_manager.h"
#include "messaging/crosspromo/crosspromo_renderers.h"
#include "platform/device/system_alerts.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/track/route/route_system.h"
#include "tools/testlab/testlab_benchmark.h"
#include "tools/testlab/testlab_profiler_metrics.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur::Testlab {

Task<> TestLabScenarioBootstrapAndClose::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    Require(AppManagers::Profiles().Current() != nullptr, "the game booted without a profile");
    co_await DelayMilliseconds(kLingerMilliseconds, token);
    // Comes after the linger, so the menu has to be there at the end of the stay, not only on
    // arrival.
    co_await SliceShown(std::string(kMainMenuSlice), token);
}

Task<> TestLabScenarioBootstrapContinuationAndClose::Execute(EnvironmentVariables /*variables*/,
                                                             CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    // Held across the reload, to compare with the profile that is current afterwards.
    const Shared<ProfileModel> player = AppManagers::Profiles().Current();
    // The way back from a run: the runner scene is loaded anew behind the loading screen.
    SceneLoadingDefault::Load();
    // Loading must be seen to begin before its end is awaited: if the flag rose late, the second
    // wait alone would pass at once, with the old scene still in place.
    co_await WaitUntil([] { return SceneLoading::Instance().Loading(); }, token);
    co_await WaitUntil([] { return !SceneLoading::Instance().Loading(); }, token);
    co_await WaitForMenuSettled(token);
    Require(AppManagers::Profiles().Current() == player, "the player changed when the runner scene was loaded again");
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

}  // namespace Brantel::Vovezur::Testlab
