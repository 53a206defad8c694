#pragma once

#include <vector>

#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "runner/track/themes/themed_asset.h"

namespace Brantel {
class BrantelRandom;
class SpawnPool;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ChunkAssetPlacer;
class RunnerCoreThemeAdapter;

/// Fills placers that belong to no chunk. Hand it to `RouteGenerationSystem::SpawnThemedAssets`.
class ThemedAssetOnDemandSpawner : public Component {
public:
    /// A work-queue job that replaces what was spawned before.
    Routine SpawnThemeAssets(Shared<RunnerCoreThemeAdapter> theme, Ref<SpawnPool> pool, Shared<BrantelRandom> random);
    void Clean();

    std::vector<Ref<ChunkAssetPlacer>> assetPlacers;

private:
    void OnDestroyed() override { Clean(); }
    static Routine Fill(Ref<ThemedAssetOnDemandSpawner> spawner, Shared<RunnerCoreThemeAdapter> theme,
                        Ref<SpawnPool> pool, Shared<BrantelRandom> random);

    ThemedAssetList _spawnedAssets;
    Ref<SpawnPool> _spawnPool;
};

}  // namespace Brantel::Vovezur
