/*
 * Holds the steps of a change from one scene to another: waiting for the loading screen and for
 * queued work, unloading, and loading. The waits poll, and the rest hand over to the scene
 * manager.
 */
#include "app/scenes/scene_change_steps.h"

#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "app/screens/native_loading_screen.h"
#include "core/async/worker_queue.h"
#include "core/systems/system_provider.h"
#include "runner/track/route/route_generation_system.h"

namespace Brantel::Vovezur {

Task<> BootstrapWaitForNativeLoadingTransition::DoExecute() {
    co_await Yield();
    co_await PollUntil([] { return NativeLoadingScreen::Instance()->IsReady(); });
}

// Completes after one yield when there is no route system, and so no queue to wait for.
Task<> BootstrapWaitForWorkerQueue::DoExecute() {
    co_await Yield();
    const Ref<RouteGenerationSystem> route = GetSystem<RouteGenerationSystem>();
    if (!route) co_return;
    const Ref<WorkerQueue> queue = route->WorkerQueue();
    // A queue that goes with its scene during the wait has no work left.
    co_await PollUntil([queue] { return !queue || !queue->HasQueuedWork(); });
}

Task<> BootstrapUnloadGameplayScenes::DoExecute() {
    // The manager's own task is returned, so the step ends, or fails, with the unloading.
    return AppManagers::Scenes().UnloadGameplayScenes();
}

Task<> BootstrapSceneLoading::DoExecute() {
    return AppManagers::Scenes().Load(_scene);
}

Task<> BootstrapUnloadPendingAssets::DoExecute() {
    AppManagers::Scenes().UnloadPendingAssets();
    co_return;
}

}  // namespace Brantel::Vovezur
