#pragma once

#include <vector>

#include "platform/base/event.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "runner/track/chunks/boundary_slots.h"
#include "runner/track/themes/themed_asset.h"

namespace Brantel {
class BrantelRandom;
class SpawnPool;
}  // namespace Brantel

namespace Brantel::Vovezur {

class Chunk;
class ChunkAssetPlacer;
class RunnerCoreThemeAdapter;

/// Dresses its chunk with the theme's scenery and models, and returns them to their pool when the chunk is despawned.
class ChunkThemeAssetRenderer : public Component {
public:
    void Initialize(Chunk& chunk);

    /// A work-queue job. It ends early if the chunk is despawned meanwhile.
    Routine SpawnThemeAssets(Shared<RunnerCoreThemeAdapter> theme, Ref<SpawnPool> pool, Shared<BrantelRandom> random);
    /// Only while that job runs, or after it.
    Ref<ThemedAsset> SpawnAsset(const Ref<ThemedAsset>& prefab, Vector3 localPosition, ObjectArgument parent);

    /// With the kind and the local position of each piece of scenery.
    Event<Shared<BoundarySlotAssetType>, Vector3> BoundarySpawned;
    /// For the streaks that name no kind themselves.
    ConstraintPair Constraints;

private:
    struct Job {
        Shared<RunnerCoreThemeAdapter> theme;
        Shared<BrantelRandom> random;
    };

    static Routine RunWhilePlaced(Ref<ChunkThemeAssetRenderer> renderer, int placement, Routine steps);
    Routine Dress(Job job);
    Routine FillStreak(BoundarySlotStreak streak, Job job);
    void FillPlacers(const Job& job);
    void FillNestedPlacers(const Job& job);
    void RandomizeAndQueuePlacers(ThemedAsset& asset, const Job& job);
    void Cleanup(Ref<Chunk> chunk);
    /// A cleared list from those kept for reuse, or a new one.
    std::vector<Ref<ChunkAssetPlacer>> RequestPlacersList();
    void ReleasePlacerList(std::vector<Ref<ChunkAssetPlacer>> list);

    Ref<Chunk> _chunk;
    Ref<SpawnPool> _themeAssetsSpawnPool;
    ThemedAssetList _spawnedAssets;
    /// The placers found in the latest asset, and those still waiting for theirs.
    std::vector<Ref<ChunkAssetPlacer>> _nestedList;
    std::vector<Ref<ChunkAssetPlacer>> _nestedPlacers;
    std::vector<std::vector<Ref<ChunkAssetPlacer>>> _listsOfPlacers;
    /// Counts the uses of the pooled chunk.
    int _placement = 0;
};

}  // namespace Brantel::Vovezur
