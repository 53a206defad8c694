/*
 * Makes the mutators that change how the theme and the track's items look. `Prepare` ties each
 * listed asset to the loading of the theme; once that is done, `EnableForTheme` fetches the same
 * assets by id and hands them to the theme or to the spawn system.
 */
#include "runner/powers/mutators/themed_asset_mutators.h"

#include "core/systems/system_provider.h"
#include "json/json_dom.h"
#include "runner/character/scene/main_runner_scene_context.h"
#include "runner/powers/mutators/mutator_factory.h"
#include "runner/track/spawning/spawn_system.h"
#include "runner/track/spawning/spawn_visuals.h"
#include "runner/track/themes/theme.h"
#include "runner/track/themes/theme_config.h"
#include "runner/track/themes/theme_system.h"
#include "runner/track/themes/themed_asset_overrides.h"

namespace Brantel::Vovezur {

const MutatorClass<AssetOverrideMutator> kAssetOverrideMutator(MutatorKind::AssetOverride);
const MutatorClass<SpawnVisualsOverrideMutator> kSpawnVisualsOverrideMutator(MutatorKind::SpawnVisualsOverride);

void ThemedAssetMutator::OnInitialize(const JsonDict& settings) {
    const Shared<JsonList> ids = settings.GetList(AddressableIdKeys);
    for (int index = 0; index < ids->Count(); ++index) {
        // An entry that is no text would be a required load of the empty key, and fail the scene's boot.
        if (std::string id = ids->GetString(index); !id.empty()) _addressableIds.push_back(std::move(id));
    }
}

void ThemedAssetMutator::Prepare(SceneContext& scene) {
    auto* runnerScene = dynamic_cast<MainRunnerSceneContext*>(&scene);
    // Only a runner scene takes assets that depend on a theme; in any other scene the mutator asks
    // for nothing.
    if (runnerScene == nullptr) return;
    for (const std::string& id : _addressableIds) {
        runnerScene->AddThemeDependedAsset(_assetType, id, this);
    }
}

// Defined here and not in the header, so only code in this .cpp can instantiate it.
template <class T>
std::vector<Shared<T>> ThemedAssetMutator::LoadedAssets() const {
    std::vector<Shared<T>> assets;
    for (const std::string& id : _addressableIds) {
        // The request is used without a check, so this may run only after `Prepare` has asked for
        // the ids and the theme has loaded.
        assets.push_back(AssetManager::Instance().GetRequest<T>(id)->template GetAsset<T>());
    }
    return assets;
}

// The asset type given to the base must match the type that `EnableForTheme` passes to
// `LoadedAssets`, as one is used to load and the other to fetch.
AssetOverrideMutator::AssetOverrideMutator()
    : ThemedAssetMutator(MutatorKind::AssetOverride, AssetType::Of<ThemedAssetOverrides>()) {}

void AssetOverrideMutator::EnableForTheme() {
    std::vector<Shared<ThemedAssetOverrides>> overrides = LoadedAssets<ThemedAssetOverrides>();
    // Each asset is processed before the list is moved into the theme; afterwards `overrides` can
    // no longer be relied on.
    for (const Shared<ThemedAssetOverrides>& asset : overrides) {
        asset->Process();
    }
    ThemeSystem::Instance().Theme()->Theme->ApplyThemeOverrides(std::move(overrides));
}

SpawnVisualsOverrideMutator::SpawnVisualsOverrideMutator()
    : ThemedAssetMutator(MutatorKind::SpawnVisualsOverride, AssetType::Of<SpawnVisualsOverride>()) {}

void SpawnVisualsOverrideMutator::EnableForTheme() {
    // The overrides are added one by one, in the order of the ids in the settings.
    for (const Shared<SpawnVisualsOverride>& asset : LoadedAssets<SpawnVisualsOverride>()) {
        GetSystem<ISpawnSystem>()->AddSpawnOverrides(*asset);
    }
}

}  // namespace Brantel::Vovezur
