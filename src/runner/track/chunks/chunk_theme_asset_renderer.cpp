/*
 * Spreads the dressing of a chunk over several frames: streaks of scenery first, then the chunk's
 * own placers, then placers queued from spawned scenery. The steps run under a guard that compares
 * the placement number taken at the start with the current one. SpawnAsset records what it spawns,
 * and Cleanup, called through the chunk's OnDespawned, raises the number and hands the recorded
 * assets back. Initialize must therefore come before any spawning.
 */
#include "runner/track/chunks/chunk_theme_asset_renderer.h"

#include <string>
#include <utility>

#include <fmt/core.h>

#include "core/maths/vector3i.h"
#include "core/pooling/spawn_pool.h"
#include "core/random/brantel_random.h"
#include "libs/core/crash_reports.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/workers.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/chunks/chunk_asset_placer.h"
#include "runner/track/themes/theme.h"
#include "runner/track/world_constants.h"

namespace Brantel::Vovezur {

DESCRIBE(ChunkThemeAssetRenderer) {}

void ChunkThemeAssetRenderer::Initialize(Chunk& chunk) {
    _chunk = &chunk;
    chunk.OnDespawned.Add(this, &ChunkThemeAssetRenderer::Cleanup);
}

Routine ChunkThemeAssetRenderer::SpawnThemeAssets(Shared<RunnerCoreThemeAdapter> theme, Ref<SpawnPool> pool,
                                                  Shared<BrantelRandom> random) {
    _themeAssetsSpawnPool = pool;
    // The current number is passed by value, so the guard keeps the one this job started with.
    return RunWhilePlaced(this, _placement, Dress({std::move(theme), std::move(random)}));
}

// Only for the placement it was started for: a chunk despawned mid-job goes back to the pool and is placed again, and a
// job that went on would hang the old placement's art on it, beside the new one's, and never take it back.
Routine ChunkThemeAssetRenderer::RunWhilePlaced(Ref<ChunkThemeAssetRenderer> renderer, int placement, Routine steps) {
    // The renderer is tested first since it may be gone after a wait, and the number before Step
    // so that a stale job does no more work: started at 3, it ends once Cleanup has made that 4.
    while (renderer && renderer->_placement == placement && steps.Step()) {
        co_await Wait::Frame();
    }
}

namespace {

constexpr std::size_t kPlacerListCapacity = 10;

}  // namespace

// Routines that wait take the job by value so that its theme and generator last across the waits;
// the helpers that take a reference finish without waiting.
Routine ChunkThemeAssetRenderer::Dress(Job job) {
    _chunk->OnGraphicsSpawnStarted(_chunk);
    _nestedList = RequestPlacersList();
    _nestedPlacers = RequestPlacersList();
    if (_chunk->Info().SpawnBoundaryAssets) {
        for (const BoundarySlotStreak& streak : _chunk->Info().BoundaryStreaks) {
            co_await FillStreak(streak, job);
        }
    }
    FillPlacers(job);
    co_await Wait::Frame();
    FillNestedPlacers(job);
    ReleasePlacerList(std::exchange(_nestedList, {}));
    ReleasePlacerList(std::exchange(_nestedPlacers, {}));
    co_await Wait::Frame();
    // A job cut short does not get here, so OnGraphicsSpawnStarted may have no matching
    // OnGraphicsSpawned.
    _chunk->OnGraphicsSpawned(_chunk);
}

std::vector<Ref<ChunkAssetPlacer>> ChunkThemeAssetRenderer::RequestPlacersList() {
    if (_listsOfPlacers.empty()) {
        std::vector<Ref<ChunkAssetPlacer>> list;
        list.reserve(kPlacerListCapacity);
        return list;
    }
    std::vector<Ref<ChunkAssetPlacer>> list = std::move(_listsOfPlacers.back());
    _listsOfPlacers.pop_back();
    // A list can be released with its last contents; clearing drops them but keeps the capacity.
    list.clear();
    return list;
}

void ChunkThemeAssetRenderer::ReleasePlacerList(std::vector<Ref<ChunkAssetPlacer>> list) {
    _listsOfPlacers.push_back(std::move(list));
}

Routine ChunkThemeAssetRenderer::FillStreak(BoundarySlotStreak streak, Job job) {
    const int cells = streak.Length * WorldConstants::ChunkBorderCellDepth;
    const Shared<BoundarySlotAssetType> type =
        streak.Constraint ? streak.Constraint : Constraints.GetConstraint(streak.Side);
    if (!type) {
        Diagnostics::Error(
            fmt::format("Couldn't find a Boundary asset for side {0} and length {1}", EnumName(streak.Side), cells));
        co_return;
    }
    // A depth of 0 would keep the loop below from advancing, and a negative one would run it
    // backwards.
    if (type->CellDepth <= 0) {
        Diagnostics::Error(fmt::format("The constraint '{0}' has an incompatible cell depth", type->Name()));
        co_return;
    }

    const ThemedAssetList& assets = job.theme->RequestAssets(type.Get());
    // If ChunkBorderCellDepth is 4, a streak of 4 slots is 16 cells, and a kind 8 cells deep fills
    // it with pieces at 0 and 8.
    for (int filled = 0; filled < cells; filled += type->CellDepth) {
        if (!assets.empty()) {
            const Vector3 position =
                WorldConstants::WorldFromCellPositionCentered(streak.StartOffset + Vector3i::forward * filled);
            const Ref<ThemedAsset> asset = SpawnAsset(job.random->RandomElement(assets), position, _chunk);
            BoundarySpawned(type, position);
            RandomizeAndQueuePlacers(*asset, job);
        }
        co_await Wait::Frame();
    }
}

void ChunkThemeAssetRenderer::FillPlacers(const Job& job) {
    for (const Ref<ChunkAssetPlacer>& placer : _chunk->AssetPlacers()) {
        const Ref<ThemedAsset> model = placer->ChooseAsset(*job.theme, *job.random);
        if (!model) {
            const std::string kind = placer->AssetType() ? placer->AssetType()->Name() : std::string();
            CrashReports::LogVovezurException(fmt::format("asset is null for asset type {0}", kind));
            continue;
        }
        SpawnAsset(model, Math::kZero, placer);
        placer->AlertOnAssetSpawned();
    }
}

// Works as a stack: placers inside a new asset go on top and are filled next, so the nesting in
// content must be finite.
void ChunkThemeAssetRenderer::FillNestedPlacers(const Job& job) {
    while (!_nestedPlacers.empty()) {
        // Copied and popped first, because queueing adds to the same vector and can move its
        // elements.
        const Ref<ChunkAssetPlacer> placer = _nestedPlacers.back();
        _nestedPlacers.pop_back();
        if (const Ref<ThemedAsset> model = placer->ChooseAsset(*job.theme, *job.random)) {
            RandomizeAndQueuePlacers(*SpawnAsset(model, Math::kZero, placer), job);
        }
    }
}

void ChunkThemeAssetRenderer::RandomizeAndQueuePlacers(ThemedAsset& asset, const Job& job) {
    // Runs before the search so that the placers are taken from the asset as the randomizers leave
    // it.
    asset.ApplyRandomizers(*job.random);
    // Those of the new asset only, not every placer under the one that took it: that placer's other descendants came
    // into the queue with the asset that holds them, and queued a second time they would each get a second model.
    _nestedList = asset.GetComponentsInChildren<ChunkAssetPlacer>();
    _nestedPlacers.insert(_nestedPlacers.end(), _nestedList.begin(), _nestedList.end());
}

// The asset is recorded for Cleanup to return, so callers must not give it back to the pool
// themselves.
Ref<ThemedAsset> ChunkThemeAssetRenderer::SpawnAsset(const Ref<ThemedAsset>& prefab, Vector3 localPosition,
                                                     ObjectArgument parent) {
    const Ref<ThemedAsset> asset = _spawnedAssets.emplace_back(_themeAssetsSpawnPool->Spawn(prefab, parent));
    asset->PlaceAssetAtParent(parent, localPosition);
    return asset;
}

// The raised number ends a running job at its next turn, and clearing the queue keeps its
// leftovers out of the next placement. Null entries are skipped. If no job ran, nothing is
// recorded and the pool is not touched.
void ChunkThemeAssetRenderer::Cleanup(Ref<Chunk> /*chunk*/) {
    ++_placement;
    _nestedPlacers.clear();
    for (const Ref<ThemedAsset>& asset : _spawnedAssets) {
        if (!asset) continue;
        asset->OnAssetDespawned();
        _themeAssetsSpawnPool->Despawn(asset);
    }
    _spawnedAssets.clear();
}

}  // namespace Brantel::Vovezur
