/*
 * Carries a scene's root object from creation, through a single boot, to destruction. Creation
 * builds the two asset steps, joins the scene manager and registers systems, whose ids are kept
 * for later. The boot collects asset requests and then runs the sequence that the subclass builds,
 * usually out of the asset and activation items offered here. Destruction takes the systems away
 * first, then the context.
 */
#include "app/scenes/scene_context.h"

#include "app/app_managers.h"
#include "app/scenes/bootstrap_preload_asset.h"
#include "app/scenes/scene_activation_steps.h"
#include "app/scenes/scene_manager.h"
#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "core/systems/scene_systems.h"
#include "libs/boot/bootstrapper.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"

namespace Brantel::Vovezur {

DESCRIBE(SceneContext) {
    FIELD(_sceneEnumType, RequiredInContent());
    FIELD(_container);
    FIELD(_dataContainer, OptionalReference());
}

DESCRIBE(ForcedAppUpdateSceneContext) {}

// The asset steps come first because `AddPreloadedAsset` dereferences them, so both hooks below
// can already request assets. `RegisterContext` throws for a scene that is already open, and as it
// runs before `RegisterSystems`, a refused scene registers no systems.
void SceneContext::OnCreated() {
    // The flag here means lazy, the opposite sense of the `required` flag that `AssetStep` takes.
    _lazyAssetsStep =
        MakeShared<BootstrapPreloadAsset>(true, SceneId(), Listener<>(this, &SceneContext::LazyAssetsLoaded));
    _requiredAssetsStep =
        MakeShared<BootstrapPreloadAsset>(false, SceneId(), Listener<>(this, &SceneContext::RequiredAssetsLoaded));
    AppManagers::Scenes().RegisterContext(*this);
    RegisterSystems();
    OnAwake();
}

void SceneContext::OnDestroyed() {
    // The exchange empties the member before the loop, so no id can be unregistered twice.
    for (const int id : std::exchange(_systemIds, {})) {
        // One that fails must not leave the others registered, or the scene could never be loaded again.
        Diagnostics::Guard([id] { SystemProvider::Instance().Unregister(id); });
    }
    AppManagers::Scenes().UnregisterContext(*this);
    OnContextDestroyed();
}

void SceneContext::RegisterSystem(Shared<IGenericSystem> system) {
    _systemIds.push_back(SystemProvider::Instance().Register(std::move(system)));
}

Task<> SceneContext::BootstrapSceneWith(CancellationToken token, Shared<SceneData> data) {
    // The flag is set before any work, so a second call returns a completed task even while the
    // first boot is still running.
    if (std::exchange(_activated, true)) return CompletedTask();
    // Null data leaves the scene's own empty store in place, so `GetInfo` has a store to read.
    if (data) _sceneData = std::move(data);
    AddPreloadedAssets();
    const Shared<const IBootstrapStage> stage = CreateBootstrapSequence();
    return stage ? ExecuteSequence(stage, std::move(token)) : CompletedTask();
}

Task<> SceneContext::ExecuteSequence(Shared<const IBootstrapStage> stage, CancellationToken token) const {
    const Shared<GeneralData> general = GameDataManager::Instance().General();
    // With no general game data the steps simply go untracked.
    const bool isTracked = general && general->IsSceneStepsTracked(SceneId());
    return Bootstrapper(Log::Null(), nullptr, nullptr, isTracked).Execute(std::move(stage), std::move(token));
}

// Keeps the order of `AddSceneActivation`: the container is switched on last, so its objects start
// with systems that have their data and are set up.
void SceneContext::ActivateScene() {
    BootstrapSystemInitialize::Run(_systemIds, _dataContainer);
    BootstrapSystemSetup::Run(_systemIds);
    _container->SetActive(true);
}

void SceneContext::AddSceneActivation(BootstrapListBuilder& builder) const {
    AddItem<BootstrapSystemInitialize>(builder, _systemIds, _dataContainer, _sceneEnumType);
    AddItem<BootstrapSystemSetup>(builder, _systemIds, _sceneEnumType);
    AddItem<BootstrapActivateSceneObject>(builder, _sceneEnumType, _container);
}

void SceneContext::AddAssetStepTo(BootstrapListBuilder& builder, bool required) const {
    AddItem(builder, AssetStep(required));
}

void SceneContext::AddPreloadedAsset(AssetType type, std::string_view id, bool required) {
    AssetStep(required)->AddRequest(type, id);
}

void SceneContext::AddPreloadedFallbackAsset(AssetType type, std::string_view id, std::string_view fallbackId,
                                             bool required) {
    AssetStep(required)->RegisterFallback(type, id, fallbackId);
}

// Ownership is shared, so the steps outlive this context once the caller holds them.
void SceneContext::KeepAssetLoaderReference(std::vector<Shared<BootstrapPreloadAsset>>& steps) {
    steps.push_back(_lazyAssetsStep);
    steps.push_back(_requiredAssetsStep);
}

const Shared<BootstrapPreloadAsset>& SceneContext::AssetStep(bool required) const {
    return required ? _requiredAssetsStep : _lazyAssetsStep;
}

}  // namespace Brantel::Vovezur
