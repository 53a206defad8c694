#pragma once

#include <map>
#include "app/scenes/scene_context.h"
#include "platform/assets/content_handle.h"

namespace Brantel::Vovezur {

/// Loads and unloads scenes side by side, and knows their contexts. To take the player to another scene, use
/// `SceneLoading`.
class SceneManager : public Object {
public:
    /// Null until a scene has been made current.
    Ref<SceneContext> Current() const { return _currentScene; }

    /// Null with no current scene; throws `InvalidCastException` if it is no `T`.
    template <class T>
    Ref<T> GetCurrentAs() const {
        const Ref<T> current = TryGetCurrentAs<T>();
        if (_currentScene && !current) throw InvalidCastException("The current scene is of another class.");
        return current;
    }
    template <class T>
    Ref<T> TryGetCurrentAs() const {
        return _currentScene.As<T>();
    }
    /// The open scene whose context is exactly a `T`, or null.
    template <class T>
    Ref<T> GetScene() const {
        return FindContext(typeid(T)).template As<T>();
    }
    /// The current scene's record, or null.
    template <class T>
    Shared<T> GetInfo() const {
        return _currentScene ? _currentScene->GetInfo<T>() : nullptr;
    }

    /// Throws `ArgumentException` if its class or its scene is open already.
    void RegisterContext(SceneContext& context);
    void UnregisterContext(const SceneContext& context);

    /// These fail if the scene's content is missing or broken.
    Task<> Load(Scene scene);
    /// Also waits for the load to be started.
    Task<> WaitForSceneLoad(Scene scene);
    Task<> LoadAndBootstrap(Scene scene, CancellationToken token, Shared<SceneData> data);

    /// Boots a scene that is loaded. The data may be null.
    Task<> ExecuteSceneBootstrap(Scene scene, CancellationToken token, Shared<SceneData> data);
    /// Makes it current, and the one that takes new objects. Ignored for a scene that `Load` did not load.
    void SetAsEngineActiveScene(Scene scene);

    /// The assets that it preloaded stay until `UnloadPendingAssets`.
    Task<> UnloadScene(Scene scene);
    /// Unloads all but the shared scene, which becomes current.
    Task<> UnloadGameplayScenes();
    void UnloadPendingAssets();

private:
    Ref<SceneContext> FindContext(std::type_index type) const;
    Ref<SceneContext> FindContext(Scene scene) const;
    Task<> UnloadBuildInScene(Scene scene);
    Task<> UnloadContentScene(Scene scene);

    std::map<Scene, ContentHandle<Ref<WorldScene>>> _operationByEnum;
    std::vector<Ref<SceneContext>> _contexts;
    std::vector<Shared<BootstrapPreloadAsset>> _assetsToDispose;
    Ref<SceneContext> _currentScene;
};

}  // namespace Brantel::Vovezur
