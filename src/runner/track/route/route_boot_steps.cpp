/*
 * Runs three boot steps as coroutines: one has the theme system load a city, one loads the route's
 * assets and then has `RouteSystem` build from them, and one only waits for a finished route. The
 * generating step ends when its own completion source is answered, while the waiting step polls
 * the ready flag that `RouteSystem` sets.
 */
#include "runner/track/route/route_boot_steps.h"

#include "app/app_managers.h"
#include "app/scenes/scene_infos.h"
#include "app/scenes/scene_manager.h"
#include "core/assets/asset_loaders.h"
#include "core/systems/system_provider.h"
#include "core/vovezur_exception.h"
#include "platform/base/shared.h"
#include "runner/track/route/route_config.h"
#include "runner/track/route/route_generation_system.h"
#include "runner/track/route/route_system.h"
#include "runner/track/sections/section_config.h"
#include "runner/track/themes/theme_system.h"

namespace Brantel::Vovezur {

Task<> BootstrapThemeLoading::DoExecute() {
    return ThemeSystem::Instance().LoadCityAsync(*_loadInfo);
}

Task<> BootstrapRouteGeneration::DoExecute() {
    co_await LoadRouteAssets();
    // The generator's context is null until it is set up, so the request must not go out before it
    // has its random source.
    co_await PollUntil([] { return GetSystem<RouteGenerationSystem>()->Context().Random != nullptr; });
    const TaskCompletionSource<bool> generated;
    RouteSystem::Instance().GenerateRoute(false, generated);
    co_await generated.GetTask();
}

Task<> BootstrapRouteGeneration::LoadRouteAssets() {
    const Shared<BaseRunnerSceneInfo> info = AppManagers::Scenes().GetInfo<BaseRunnerSceneInfo>();
    const std::string routeId = info ? info->RouteConfig : std::string(RouteSystem::DefaultRoute);
    const TaskCompletionSource<> loaded;

    // Both handlers are added before `Load`, so that a group which finishes at once still
    // completes the source awaited below.
    AbstractAssetLoaderGroup group(this);
    group.OnRequestsSuccess.Add(this, [loaded] { loaded.TrySetResult(); });
    group.OnRequestsError.Add(this, [loaded] {
        loaded.TrySetException(VovezurException("RouteGeneration - Failed to loaded mandatory assets"));
    });
    // A route config that cannot be loaded fails the step, and the scene change gives way to the default scene.
    group.Register<RouteConfig>(routeId);
    // `RouteSystem` later only looks the tutorial up among the assets, so it has to be loaded
    // here.
    if (info && !info->TutorialSectionId.empty()) group.Register<SectionConfig>(info->TutorialSectionId);
    group.Load();
    co_await loaded.GetTask();
}

Task<> BootstrapWaitForRoute::DoExecute() {
    co_await Yield();
    co_await PollUntil([] { return RouteSystem::Instance().RouteReady(); });
}

}  // namespace Brantel::Vovezur
