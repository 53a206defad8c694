#pragma once

#include <typeindex>
#include <vector>
#include "app/scenes/scene.h"
#include "app/scenes/scene_data.h"
#include "core/assets/asset_request.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace Brantel {
class BootstrapListBuilder;
class IBootstrapStage;
class IGenericSystem;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BootstrapPreloadAsset;
class SystemDataContainer;

/// The root of a scene's code. Each scene has exactly one, outside the container that starts switched off. It registers
/// its systems when the scene is loaded, is booted once with the scene's data, and takes its systems away with it.
class SceneContext : public Component {
public:
    Scene SceneEnumType() const { return _sceneEnumType; }
    std::type_index SceneClassType() const { return typeid(*this); }
    /// Whether its boot has been started.
    bool IsActivated() const { return _activated; }

    /// Does nothing the second time, even after a failure.
    Task<> BootstrapSceneWith(CancellationToken token, Shared<SceneData> data);
    /// Does at once what the items of `AddSceneActivation` do, for a scene that has no boot.
    void ActivateScene();
    /// The scene is about to be unloaded.
    virtual void Deactivate() {}
    /// Hands over the steps that hold the scene's assets, which are kept until the next scene has loaded its own.
    virtual void KeepAssetLoaderReference(std::vector<Shared<BootstrapPreloadAsset>>& steps);

    /// An empty id is ignored. It counts only before the asset steps have run.
    template <class T>
    void AddPreloadedAsset(std::string_view id, bool required) {
        AddPreloadedAsset(AssetType::Of<T>(), id, required);
    }
    template <class T>
    void AddPreloadedFallbackAsset(std::string_view id, std::string_view fallbackId, bool required) {
        AddPreloadedFallbackAsset(AssetType::Of<T>(), id, fallbackId, required);
    }

    /// There are no records before the boot.
    template <class T>
    Shared<T> GetInfo() const {
        return _sceneData->Get<T>();
    }
    template <class T>
    std::optional<Shared<T>> TryGetInfo() const {
        return _sceneData->TryGet<T>();
    }
    template <class T>
    void AddInfo(Shared<T> record) {
        _sceneData->Add<T>(std::move(record));
    }

    Event<> OnLazyAssetsLoaded;
    Event<> OnRequiredAssetsLoaded;

protected:
    /// These two run when the scene is loaded, in this order.
    virtual void RegisterSystems() {}
    virtual void OnAwake() {}
    /// These two run when it is booted. A null sequence means that there is nothing to do.
    virtual void AddPreloadedAssets() {}
    virtual Shared<const IBootstrapStage> CreateBootstrapSequence() { return nullptr; }
    /// After its systems are gone.
    virtual void OnContextDestroyed() {}

    /// The key of the scene's content.
    std::string SceneId() const { return SceneKey(_sceneEnumType); }
    void RegisterSystem(Shared<IGenericSystem> system);
    void AddAssetStepTo(BootstrapListBuilder& builder, bool required) const;
    /// Adds the items that give the systems their data, set them up and switch the container on.
    void AddSceneActivation(BootstrapListBuilder& builder) const;
    Task<> ExecuteSequence(Shared<const IBootstrapStage> stage, CancellationToken token) const;

private:
    DESCRIBED(SceneContext);

    void OnCreated() final;
    void OnDestroyed() final;
    void AddPreloadedAsset(AssetType type, std::string_view id, bool required);
    void AddPreloadedFallbackAsset(AssetType type, std::string_view id, std::string_view fallbackId, bool required);
    const Shared<BootstrapPreloadAsset>& AssetStep(bool required) const;
    void LazyAssetsLoaded() { OnLazyAssetsLoaded(); }
    void RequiredAssetsLoaded() { OnRequiredAssetsLoaded(); }

    Scene _sceneEnumType = Scene::Bootstrap;
    Ref<SceneObject> _container;
    Ref<SystemDataContainer> _dataContainer;
    Shared<SceneData> _sceneData = SceneData::NoData();
    bool _activated = false;
    std::vector<int> _systemIds;
    Shared<BootstrapPreloadAsset> _lazyAssetsStep;
    Shared<BootstrapPreloadAsset> _requiredAssetsStep;
};

/// The scene that holds the boot of a withdrawn version for good.
class ForcedAppUpdateSceneContext final : public SceneContext {};

}  // namespace Brantel::Vovezur
