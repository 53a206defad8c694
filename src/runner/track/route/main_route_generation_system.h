/*
 * Builds the endless route ahead of the observer. Setup creates the pools, builder and generator;
 * PrepareTheme and then PrepareRoute follow, as a route without a theme is refused. Process is
 * then called with the observer's position: it clears passed chunks and, when more are needed,
 * enqueues one job that places chunks from the current section and afterwards spawns those near
 * enough. _chunkSpawnQueue carries the chunks from the first stage to the second.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/async/worker_queue.h"
#include "core/pooling/spawn_pool.h"
#include "core/systems/scene_systems.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "runner/track/chunks/boundary_slots.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/route/route_config.h"
#include "runner/track/route/route_generation_system.h"
#include "runner/track/sections/section_config.h"
#include "runner/track/themes/theme_config.h"
#include "runner/track/themes/themed_asset_on_demand_spawner.h"

namespace Brantel::Vovezur {

class BaseScheduler;
class RunnerCoreThemeAdapter;
class VovezurChunk;

class MainRouteGenerationSystemData : public Component {
public:
    Vector3 Origin{0, 0, -180};
    Vector3 StartPos = Math::kZero;
    float WorldResetDistance = 50000;
};

/// Places chunks far ahead with their colliders off, and spawns and dresses them a little nearer, both out of sight.
class MainRouteGenerationSystem final : public DataThemeSystem<MainRouteGenerationSystemData, RouteGenerationSystem>,
                                        public RouteGenerationSystem {
public:
    static constexpr std::string_view ChunkPoolName = "Chunks";
    static constexpr std::string_view ThemeAssetsPoolName = "ThemeAssets";
    // With the observer at z 500, chunks are placed until the next anchor reaches 2500, and those
    // starting before 2300 are spawned.
    static constexpr float DefaultPlaceDistance = 2000;
    static constexpr float DefaultSpawnDistance = 1800;

    /// Its pools and chunks live in the scene of the queue.
    explicit MainRouteGenerationSystem(Ref<Brantel::WorkerQueue> workerQueue) : _workerQueue(workerQueue) {}

    void InitializeData(Ref<SystemDataContainer> data) override;
    void Setup() override;
    // A job left in the queue would otherwise go on using this system after its end.
    void Destroy() override { CancelSpawnJob(); }

    Ref<Brantel::WorkerQueue> WorkerQueue() const override { return _workerQueue; }
    Vector3 Origin() const override { return _data->Origin; }
    Vector3 StartPos() const override { return _startPos; }
    void ResetStartPos() override { _startPos = _data->StartPos; }
    const RouteContext& Context() const override { return _context; }
    uint32_t CurrentSeed() const override { return _currentSeed; }
    // Looks only at the current section; chunks still waiting to be spawned do not count.
    bool DidSpawnAllChunks() const override { return !_currentSection.HasNextChunk(); }
    bool IsWorking() const override { return _spawnJob && _spawnJob->State != WorkerQueueTaskState::Done; }

    void PrepareTheme(Shared<ThemeConfig> themeConfig) override;
    bool PrepareRoute(const RouteConfig& routeConfig) override { return PrepareRoute(routeConfig, Math::kZero); }
    /// The same, with the observer first at `startPosition`.
    bool PrepareRoute(const RouteConfig& routeConfig, Vector3 startPosition);
    void UnloadTheme() override;

    void Process(Vector3 observerPosition) override;
    bool ShouldResetWorld() const override { return _shouldResetWorld; }
    float WorldResetDistance() const override { return _data->WorldResetDistance; }
    // Shifts _startPos along with the chunks, so that distances along the route, measured from it,
    // stay the same.
    void WorldReposition(float amount) override;

    Vector3 FindReviveSpot(Vector3 position) const override;
    void SpawnThemedAssets(ThemedAssetOnDemandSpawner& spawner) override;

private:
    // Static, with its arguments taken by value, so the job does not depend on this system staying
    // alive.
    static Routine PreloadPools(ChunkList prefabs, Shared<RunnerCoreThemeAdapter> theme, RouteContext context);

    Ref<SpawnPool> GetOrCreatePool(std::string_view name) const;
    void ClearRoute();
    void CancelSpawnJob();
    bool ShouldPlaceMoreChunks() const;
    bool ShouldSpawnMoreChunks() const;
    Routine SpawnChunks();
    Routine PlaceChunks();
    bool BeginSection(Shared<SectionConfig> section, float requestedZ);
    bool BeginNextSection(int distance);
    // Returns false for a null prefab, one without depth, or a failed placement; PlaceChunks
    // counts such steps in a row.
    bool TryPlaceNextChunk();
    void PlaceChunk(const Ref<Chunk>& prefab);
    void PrepareChunk(VovezurChunk& chunk);
    void SpawnNearestChunk();

    Ref<Brantel::WorkerQueue> _workerQueue;
    RouteContext _context;
    Vector3 _startPos = Math::kZero;
    Shared<BaseScheduler> _scheduler;
    // A side set here replaces the section's own constraint for that side.
    ConstraintPair _routeConstraints;
    SectionInstance _currentSection;
    /// A route distance. Above 0, the section's chunks are inserted there instead of appended.
    float _currentSectionRequestedZ = 0;
    /// Placed and not yet spawned; the nearest is last.
    std::vector<Ref<VovezurChunk>> _chunkSpawnQueue;
    // At most one runs at a time: Process enqueues no other until this one is done.
    Shared<WorkerQueueTask> _spawnJob;
    Shared<ThemeConfig> _themeConfig;
    Shared<RunnerCoreThemeAdapter> _currentThemeAdapter;
    float _observerPosition = 0;
    uint32_t _currentSeed = 0;
    bool _initialRoutePreloadDone = false;
    // Set by Process once the observer is beyond WorldResetDistance and no job is running. While
    // it is set, Process starts no new job, so nothing is being placed when the world moves.
    bool _shouldResetWorld = false;
};

}  // namespace Brantel::Vovezur
