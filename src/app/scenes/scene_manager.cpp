/*
 * Keeps track of the open scenes in two collections: load operations by scene, and the contexts
 * that register themselves when created. A scene still loading has only an operation, so code that
 * needs both looks each up separately. Loading records the operation, waits for it and then boots
 * the context. Unloading first takes over the scene's asset steps, which stay in
 * `_assetsToDispose` until `UnloadPendingAssets` destroys them.
 */
#include "app/scenes/scene_manager.h"

#include <set>
#include "app/scenes/bootstrap_preload_asset.h"
#include "platform/assets/addressable_content.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/world.h"

namespace Brantel::Vovezur {
namespace {

/// Ahead of the asset loads queued before it.
constexpr int kSceneLoadPriority = 100;

}  // namespace

// Neither the class nor the enum value may repeat, because `FindContext` returns the first match
// for either.
void SceneManager::RegisterContext(SceneContext& context) {
    if (FindContext(context.SceneClassType()) || FindContext(context.SceneEnumType())) {
        throw ArgumentException(fmt::format("The scene {} is already open.", SceneName(context.SceneEnumType())));
    }
    _contexts.emplace_back(&context);
}

void SceneManager::UnregisterContext(const SceneContext& context) {
    // The match is by address, so destroying a context that was refused as a duplicate leaves the
    // registered one and its operation alone.
    const auto registered = std::ranges::find(_contexts, &context, &Ref<SceneContext>::Get);
    if (registered == _contexts.end()) return;
    _contexts.erase(registered);
    _operationByEnum.erase(context.SceneEnumType());
}

Ref<SceneContext> SceneManager::FindContext(std::type_index type) const {
    const auto found = std::ranges::find(_contexts, type, [](const auto& open) { return open->SceneClassType(); });
    return found != _contexts.end() ? *found : nullptr;
}

Ref<SceneContext> SceneManager::FindContext(Scene scene) const {
    const auto found = std::ranges::find(_contexts, scene, [](const auto& open) { return open->SceneEnumType(); });
    return found != _contexts.end() ? *found : nullptr;
}

Task<> SceneManager::Load(Scene scene) {
    _operationByEnum[scene] = AddressableContent::LoadScene(SceneKey(scene), kSceneLoadPriority);
    return WaitForSceneLoad(scene);
}

// May be called before `Load`: it yields until an operation for the scene appears, and does not
// end if none ever does. A load that reports false becomes an exception.
Task<> SceneManager::WaitForSceneLoad(Scene scene) {
    while (!_operationByEnum.contains(scene)) {
        co_await Yield();
    }
    if (!co_await _operationByEnum[scene].GetTask()) throw Exception("Could not load the scene " + SceneName(scene));
}

Task<> SceneManager::LoadAndBootstrap(Scene scene, CancellationToken token, Shared<SceneData> data) {
    co_await Load(scene);
    co_await ExecuteSceneBootstrap(scene, std::move(token), std::move(data));
}

Task<> SceneManager::ExecuteSceneBootstrap(Scene scene, CancellationToken token, Shared<SceneData> data) {
    const Ref<SceneContext> context = FindContext(scene);
    if (!context) throw Exception("No such scene to activate: " + SceneName(scene));
    co_await context->BootstrapSceneWith(std::move(token), std::move(data));
}

// A scene with no load operation is silently left as it is, but one with an operation and no
// context throws before anything is changed.
void SceneManager::SetAsEngineActiveScene(Scene scene) {
    const auto operation = _operationByEnum.find(scene);
    if (operation == _operationByEnum.end()) return;
    const Ref<SceneContext> context = FindContext(scene);
    if (!context) throw KeyNotFoundException(fmt::format("The scene {} has no context.", SceneName(scene)));
    World::SetActiveScene(operation->second.Result());
    _currentScene = context;
}

Task<> SceneManager::UnloadScene(Scene scene) {
    if (scene == Scene::SharedScene) {
        co_await Yield();
        Diagnostics::Info("This scene should never be unloaded: " + SceneName(scene));
        co_return;
    }
    if (const Ref<SceneContext> context = FindContext(scene)) {
        // Must happen before the unload, which destroys the context and with it the way to reach
        // its steps.
        context->KeepAssetLoaderReference(_assetsToDispose);
        // A scene that failed half-way through its boot must still go.
        Diagnostics::Guard([&] { context->Deactivate(); });
    }
    co_await (scene == Scene::Bootstrap ? UnloadBuildInScene(scene) : UnloadContentScene(scene));
    co_await AddressableContent::UnloadUnusedAssets();
}

Task<> SceneManager::UnloadBuildInScene(Scene scene) {
    const Ref<WorldScene> open = World::FindScene(SceneName(scene));
    if (open) World::UnloadScene(open);
    // The reference turns null once the scene is gone, which ends the wait. If the scene was not
    // open, the loop is skipped.
    while (open) {
        co_await Yield();
    }
}

Task<> SceneManager::UnloadContentScene(Scene scene) {
    const auto operation = _operationByEnum.find(scene);
    if (operation == _operationByEnum.end()) co_return;
    // Destroying the context during this wait erases its entry through `UnregisterContext`, so the
    // iterator must not be used afterwards.
    co_await AddressableContent::UnloadScene(operation->second);
    // A scene with no context has nobody to unregister it.
    std::erase_if(_operationByEnum, [](const auto& entry) { return !entry.second.IsValid(); });
}

// The scenes are gathered first because the unloads change both collections as they go. The set
// merges scenes found in both: an operation for MainRunner plus contexts for MainRunner, Bootstrap
// and SharedScene leave two unloads, MainRunner and Bootstrap.
Task<> SceneManager::UnloadGameplayScenes() {
    // Also those still loading, which have no context yet.
    std::set<Scene> scenes;
    for (const auto& [scene, operation] : _operationByEnum) {
        scenes.insert(scene);
    }
    for (const Ref<SceneContext>& context : _contexts) {
        scenes.insert(context->SceneEnumType());
    }
    scenes.erase(Scene::SharedScene);

    std::vector<Task<>> unloads;
    for (const Scene scene : scenes) {
        unloads.push_back(UnloadScene(scene));
    }
    // The unloads overlap, and the shared scene is made active only once they have all finished.
    co_await WhenAll(std::move(unloads));
    SetAsEngineActiveScene(Scene::SharedScene);
}

void SceneManager::UnloadPendingAssets() {
    // The list is emptied before the first step is destroyed, so a second call finds nothing to
    // destroy again.
    for (const Shared<BootstrapPreloadAsset>& step : std::exchange(_assetsToDispose, {})) {
        step->Destroy();
    }
}

}  // namespace Brantel::Vovezur
