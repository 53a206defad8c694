#include "runner/track/themes/themed_asset_on_demand_spawner.h"

#include <utility>

#include "core/pooling/spawn_pool.h"
#include "core/random/brantel_random.h"
#include "platform/base/describe.h"
#include "platform/base/maths.h"
#include "runner/track/chunks/chunk_asset_placer.h"
#include "runner/track/themes/theme.h"
#include "runner/track/themes/themed_asset.h"

namespace Brantel::Vovezur {

DESCRIBE(ThemedAssetOnDemandSpawner) {
    FIELD(assetPlacers);
}

Routine ThemedAssetOnDemandSpawner::SpawnThemeAssets(Shared<RunnerCoreThemeAdapter> theme, Ref<SpawnPool> pool,
                                                     Shared<BrantelRandom> random) {
    return Fill(this, std::move(theme), pool, std::move(random));
}

Routine ThemedAssetOnDemandSpawner::Fill(Ref<ThemedAssetOnDemandSpawner> spawner, Shared<RunnerCoreThemeAdapter> theme,
                                         Ref<SpawnPool> pool, Shared<BrantelRandom> random) {
    if (!spawner) co_return;  // Destroyed while the job waited in the queue.
    spawner->Clean();
    spawner->_spawnPool = pool;
    for (const Ref<ChunkAssetPlacer>& placer : spawner->assetPlacers) {
        placer->GetObject().SetActive(true);
        const Ref<ThemedAsset> model = placer->ChooseAsset(*theme, *random);
        if (!model) continue;
        const Ref<ThemedAsset> asset = spawner->_spawnedAssets.emplace_back(pool->Spawn(model, placer));
        asset->PlaceAssetAtParent(placer, Math::kZero);
        asset->ApplyRandomizers(*random);
    }
    co_await Wait::Frame();
}

void ThemedAssetOnDemandSpawner::Clean() {
    // Only what is still out: when the route's pools have taken everything back, despawning again would report each
    // instance as despawned twice, an error where nothing went wrong.
    for (const Ref<ThemedAsset>& asset : _spawnedAssets) {
        if (asset && _spawnPool && _spawnPool->IsSpawned(asset)) _spawnPool->Despawn(asset);
    }
    _spawnedAssets.clear();
    _spawnPool.Reset();
}

}  // namespace Brantel::Vovezur
