#include "runner/track/route/route_system.h"

#include <string>
#include <utility>

#include <fmt/core.h>

#include "app/app_managers.h"
#include "app/scenes/scene_infos.h"
#include "app/scenes/scene_manager.h"
#include "core/async/worker_queue.h"
#include "core/systems/system_provider.h"
#include "core/vovezur_exception.h"
#include "platform/assets/asset.h"
#include "platform/base/diagnostics.h"
#include "platform/base/shared.h"
#include "platform/scene/frame_loop.h"
#include "runner/track/route/route_config.h"
#include "runner/track/route/route_generation_system.h"
#include "runner/track/sections/base_scheduler.h"
#include "runner/track/sections/section_config.h"
#include "runner/track/themes/theme_system.h"
#include "ui/notices/thinking_overlay.h"

namespace Brantel::Vovezur {
namespace {

Shared<RouteSystem> instance;
const ResetStep kReset([] { instance.Reset(); });

// A route that cannot start leaves the scene without track, and the route is then reported ready only if some other
// job happens to drain the work queue, so the boot that waits for it could wait for ever. Such a route is logged, the
// default route is tried in its place, and when that fails too, whoever waits hears of the failure.
bool TryPrepareRoute(RouteGenerationSystem& system, std::string_view routeId, const Shared<SectionConfig>& tutorial) {
    if (const Shared<RouteConfig> route = Assets::Find<RouteConfig>(routeId)) {
        if (route->Scheduler()) route->Scheduler()->TutorialSection = tutorial;
        if (system.PrepareRoute(*route)) return true;
    }
    Diagnostics::Error(fmt::format("RouteSystem: The route {} is missing, or has no section to start with", routeId));
    return false;
}

}  // namespace

RouteSystem& RouteSystem::Instance() {
    if (!instance) instance = MakeShared<RouteSystem>();
    return *instance;
}

void RouteSystem::GenerateRoute(bool enableOverlay, std::optional<TaskCompletionSource<bool>> source) {
    // Whoever still waits for an earlier request is served by this one; dropping that source for none would leave
    // its awaiter waiting for ever.
    if (source) _source = std::move(source);
    if (enableOverlay) _overlay = ThinkingOverlay::ShowWhileHeld();
    _isRouteReady = false;
    const bool started = PrepareRoute();
    SetWorkerListener(started);
    if (started) return;

    _overlay.Release();
    if (const auto waiting = std::exchange(_source, std::nullopt)) {
        waiting->TrySetException(VovezurException("RouteSystem: No route could be started"));
    }
}

bool RouteSystem::PrepareRoute() {
    const Shared<BaseRunnerSceneInfo> info = AppManagers::Scenes().GetInfo<BaseRunnerSceneInfo>();
    const std::string routeId = info ? info->RouteConfig : std::string(DefaultRoute);
    const bool hasTutorial = info && !info->TutorialSectionId.empty();
    const Shared<SectionConfig> tutorial = hasTutorial ? Assets::Find<SectionConfig>(info->TutorialSectionId) : nullptr;

    RouteGenerationSystem& system = *GetSystem<RouteGenerationSystem>();
    system.PrepareTheme(ThemeSystem::Instance().Theme());
    return TryPrepareRoute(system, routeId, tutorial) ||
           (routeId != DefaultRoute && TryPrepareRoute(system, DefaultRoute, tutorial));
}

void RouteSystem::SetWorkerListener(bool listen) {
    const Listener<> routeGenerated(this, &RouteSystem::RouteGenerated);
    if (_watchedQueue) _watchedQueue->OnWorkDone.Remove(routeGenerated);
    _watchedQueue = listen ? GetSystem<RouteGenerationSystem>()->WorkerQueue() : nullptr;
    if (_watchedQueue) _watchedQueue->OnWorkDone.Add(routeGenerated);
}

void RouteSystem::RouteGenerated() {
    SetWorkerListener(false);
    _isRouteReady = true;
    // Only a hide of our own show: the overlay counts its users, and a hide without a show would take it from another.
    _overlay.Release();
    if (const auto waiting = std::exchange(_source, std::nullopt)) waiting->TrySetResult(true);
}

void RouteSystem::UnloadRoutes() {
    SetWorkerListener(false);
    // With the listener gone, the route will never report ready: an overlay shown for it would block the screen, and
    // whoever waits for it would wait, for ever.
    _overlay.Release();
    if (const auto waiting = std::exchange(_source, std::nullopt)) waiting->TrySetCanceled();
    if (!std::exchange(_isRouteReady, false)) return;
    if (const Ref<RouteGenerationSystem> system = GetSystem<RouteGenerationSystem>()) system->UnloadTheme();
}

}  // namespace Brantel::Vovezur
