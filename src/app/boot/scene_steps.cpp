/*
 * Runs the steps that load scenes early, activate them later, hold back a withdrawn version and
 * announce an event. Loading and activation meet in the scene manager, by the scene's value.
 */
#include "app/boot/scene_steps.h"

#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "backend/content/daraver_data_manager.h"
#include "core/events/event_provider.h"

namespace Brantel::Vovezur {

Task<> BootstrapCheckAppUpdate::DoExecute() {
    co_await Yield();
    const Daraver::ManifestLifecycle lifecycle = AppManagers::Daraver().Lifecycle();
    // Other lifecycles, `canceled` and `retired` apart, let the boot go on at once.
    if (lifecycle != Daraver::ManifestLifecycle::canceled && lifecycle != Daraver::ManifestLifecycle::retired)
        co_return;
    co_await WaitForLocalizationAndAssets();
    co_await AppManagers::Scenes().Load(Scene::AppUpdate);
    if (const auto scene = AppManagers::Scenes().GetScene<ForcedAppUpdateSceneContext>()) scene->ActivateScene();
    // Nothing completes this source, so the wait below keeps the sequence here even if the scene's
    // context was not found above.
    const TaskCompletionSource<> never;
    co_await never.GetTask();
}

Task<> BootstrapFireLoadSceneAsync::DoWork() {
    co_await WaitForAssetManager();
    co_await AppManagers::Scenes().Load(_scene);
}

Task<> BootstrapSceneActivation::DoExecute() {
    co_await WaitForAssetManager();
    SceneManager& scenes = AppManagers::Scenes();
    co_await scenes.WaitForSceneLoad(_scene);
    if (_makeCurrent) scenes.SetAsEngineActiveScene(_scene);
    Shared<SceneData> data = _data;
    // With neither data nor a source, the scene's boot is given null.
    if (!data && _dataSource) data = _dataSource();
    co_await scenes.ExecuteSceneBootstrap(_scene, _token, std::move(data));
}

Task<> BootstrapEventDispatch::DoExecute() {
    EventProvider::TryDispatchEvent(_id);
    co_return;
}

}  // namespace Brantel::Vovezur
