#include "runner/track/route/main_route_generation_system.h"

#include <limits>
#include <utility>

#include <fmt/core.h>

#include "core/pooling/pool_manager.h"
#include "core/random/brantel_random.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/random.h"
#include "platform/base/sort.h"
#include "platform/scene/transform.h"
#include "runner/track/chunks/chunk_builder.h"
#include "runner/track/chunks/chunk_theme_asset_renderer.h"
#include "runner/track/chunks/vovezur_chunk.h"
#include "runner/track/sections/base_scheduler.h"
#include "runner/track/themes/theme.h"

namespace Brantel::Vovezur {
namespace {

constexpr int kChunkPreloadAmount = 1;
constexpr Vector3 kFallbackReviveOffset{0, 70, 112.5f};
/// After this many steps in a row that placed nothing the fallback section takes over; after twice as many the job
/// gives up, so that broken content cannot hold the work queue.
constexpr int kMaxFruitlessSteps = 16;

}  // namespace

DESCRIBE(MainRouteGenerationSystemData) {
    FIELD(Origin);
    FIELD(StartPos);
    FIELD(WorldResetDistance);
}

void MainRouteGenerationSystem::InitializeData(Ref<SystemDataContainer> data) {
    DataThemeSystem::InitializeData(data);
    ResetStartPos();
}

void MainRouteGenerationSystem::Setup() {
    _themeConfig.Reset();
    _context.ChunkPool = GetOrCreatePool(ChunkPoolName);
    _context.ThemeAssetsPool = GetOrCreatePool(ThemeAssetsPoolName);
    _context.ChunkBuilder = MakeShared<ChunkBuilder>(_context.ChunkPool);
    _context.Random = MakeShared<BrantelRandom>();
    PoolManager::BeginBalancing();
}

Ref<SpawnPool> MainRouteGenerationSystem::GetOrCreatePool(std::string_view name) const {
    if (const Ref<SpawnPool> pool = PoolManager::Pools().Find(name)) return pool;
    const Ref<SceneObject> owner = SceneObject::Create(fmt::format("{}Pool", name), _workerQueue);
    owner->SetParent(nullptr);
    return PoolManager::Pools().Create(name, owner);
}

void MainRouteGenerationSystem::PrepareTheme(Shared<ThemeConfig> themeConfig) {
    if (!themeConfig) {
        Diagnostics::Error("FATAL: Theme cannot be null. Aborting level preparation");
        return;
    }
    if (themeConfig == _themeConfig) return;
    _currentThemeAdapter = MakeShared<RunnerCoreThemeAdapter>(*themeConfig->Theme);
    _themeConfig = std::move(themeConfig);
    _themeConfig->ApplyRenderSettings();
}

bool MainRouteGenerationSystem::PrepareRoute(const RouteConfig& routeConfig, Vector3 startPosition) {
    _currentSeed = static_cast<uint32_t>(GlobalRandom().Range(0, std::numeric_limits<int>::max()));
    _context.Random->SetGenerator(BrantelRandom::MakeRandomGen(_currentSeed));
    ClearRoute();
    _context.ChunkBuilder->Prepare(Origin());
    _scheduler = routeConfig.Scheduler();
    _routeConstraints = routeConfig.Constraints();
    _observerPosition = 0;
    // Without a theme, whose adapter every chunk and the preload need, the first placement would follow a null one.
    if (!_scheduler || !_currentThemeAdapter) return false;

    _scheduler->Reset();
    _scheduler->Prepare();
    if (!BeginNextSection(0)) return false;
    if (!std::exchange(_initialRoutePreloadDone, true)) {
        _workerQueue->Enqueue(PreloadPools(_scheduler->GetAllChunkPrefabs(), _currentThemeAdapter, _context));
    }
    Process(startPosition);
    return true;
}

Routine MainRouteGenerationSystem::PreloadPools(ChunkList prefabs, Shared<RunnerCoreThemeAdapter> theme,
                                                RouteContext context) {
    for (const Ref<Chunk>& prefab : prefabs) {
        if (prefab) context.ChunkPool->GetPrefabPool(prefab)->preloadAmount = kChunkPreloadAmount;
    }
    theme->SetThemeAssetsPreloadAmounts(*context.ThemeAssetsPool);
    PoolManager::BeginBalancing();
    while (PoolManager::Working()) {
        co_await Wait::Frame();
    }
}

void MainRouteGenerationSystem::UnloadTheme() {
    ClearRoute();
    if (_context.ThemeAssetsPool) _context.ThemeAssetsPool->WipeSpawnPool();
}

void MainRouteGenerationSystem::ClearRoute() {
    // A job left running, and a section left current, would go on placing chunks into the route that was just taken
    // away: after an unload with the theme whose assets were wiped, and at the scene's end into a system that is gone.
    CancelSpawnJob();
    _currentSection = {};
    _chunkSpawnQueue.clear();
    _context.ChunkBuilder->CleanAllChunks();
}

void MainRouteGenerationSystem::CancelSpawnJob() {
    if (_spawnJob) _spawnJob->Enumerator = Routine();
    _spawnJob.Reset();
}

void MainRouteGenerationSystem::Process(Vector3 observerPosition) {
    _observerPosition = observerPosition.z;
    _context.ChunkBuilder->CleanupPassedChunks(_observerPosition);
    // An observer that leaps ahead leaves chunks behind that were never spawned. They are back in the pool, which may
    // hand them out again: spawning them from the queue would show a chunk in two places at once.
    std::erase_if(_chunkSpawnQueue, [](const Ref<VovezurChunk>& chunk) { return !chunk->GetObject().IsActiveSelf(); });

    _shouldResetWorld = !IsWorking() && WorldResetDistance() < _observerPosition;
    if (!_currentSection.IsValid() || IsWorking() || _shouldResetWorld) return;
    if (ShouldPlaceMoreChunks() || ShouldSpawnMoreChunks()) _spawnJob = _workerQueue->Enqueue(SpawnChunks());
}

bool MainRouteGenerationSystem::ShouldPlaceMoreChunks() const {
    return _scheduler->HasQueuedSection() ||
           _context.ChunkBuilder->NextAnchorPosition().z < _observerPosition + DefaultPlaceDistance ||
           // A landing is placed at once. Held back by the distance, the rest of its section would wait until the
           // observer came near the anchor, far beyond the landing, and the flight would come down before it heard
           // where.
           (_currentSectionRequestedZ > 0 && _currentSection.HasNextChunk());
}

bool MainRouteGenerationSystem::ShouldSpawnMoreChunks() const {
    return !_chunkSpawnQueue.empty() && _chunkSpawnQueue.back()->StartZ() < _observerPosition + DefaultSpawnDistance;
}

Routine MainRouteGenerationSystem::SpawnChunks() {
    co_await PlaceChunks();
    while (ShouldSpawnMoreChunks()) {
        SpawnNearestChunk();
        co_await Wait::Frame();
    }
}

Routine MainRouteGenerationSystem::PlaceChunks() {
    int fruitlessSteps = 0;
    while (ShouldPlaceMoreChunks() && fruitlessSteps < 2 * kMaxFruitlessSteps) {
        if (!_currentSection.HasNextChunk()) {
            const int distance = Math::ToInt(_context.ChunkBuilder->NextAnchorPosition().z - _startPos.z);
            const bool begun = fruitlessSteps < kMaxFruitlessSteps ? BeginNextSection(distance)
                                                                   : BeginSection(_scheduler->FallbackSection(), 0);
            if (!begun) co_return;
            co_await Wait::Frame();
        }
        fruitlessSteps = TryPlaceNextChunk() ? 0 : fruitlessSteps + 1;
        co_await Wait::Frame();
    }
}

bool MainRouteGenerationSystem::BeginNextSection(int distance) {
    const ScheduledSection next = _scheduler->GetNextSection(distance, *_context.Random);
    return BeginSection(next.Section, next.RequestedZ);
}

bool MainRouteGenerationSystem::BeginSection(Shared<SectionConfig> section, float requestedZ) {
    if (!section) return false;
    _currentSection = SectionConfig::MakeInstance(std::move(section), *_context.Random);
    _currentSectionRequestedZ = requestedZ;
    return true;
}

bool MainRouteGenerationSystem::TryPlaceNextChunk() {
    const Ref<Chunk> prefab = _currentSection.Iterator->GetNextChunkPrefab(*_context.Random);
    if (!prefab) {
        Diagnostics::Error(
            fmt::format("RouteGenerator: Section {0} returned null chunk", _currentSection.Config->Name()));
        return false;
    }
    // A chunk of no depth never moves the anchor on, so the route would place it again and again for ever.
    if (prefab->Depth() <= 0) {
        Diagnostics::Error(fmt::format("RouteGenerator: Chunk {0} has no depth", prefab->ObjectName()));
        return false;
    }
    // A chunk that fails to place ends neither the job nor the route: it counts as a step that placed nothing, so that
    // the fallback section takes over from content that keeps failing.
    return Diagnostics::Guard([&] { PlaceChunk(prefab); });
}

void MainRouteGenerationSystem::PlaceChunk(const Ref<Chunk>& prefab) {
    ChunkBuilder& builder = *_context.ChunkBuilder;
    const bool inserted = _currentSectionRequestedZ > 0;
    const Ref<Chunk> placed = inserted
                                  ? builder.BeginChunkInsertPlacement(prefab, _currentSectionRequestedZ + _startPos.z)
                                  : builder.BeginChunkPlacement(prefab);
    // Finished before the chunk is prepared: preparing may fail, and an anchor left where it was would put the next
    // chunk on top of this one.
    builder.FinishChunkPlacement();
    if (inserted) _currentSectionRequestedZ += placed->Depth();

    const Ref<VovezurChunk> chunk = _chunkSpawnQueue.emplace_back(placed.As<VovezurChunk>());
    SafeSort(_chunkSpawnQueue, [](const Ref<VovezurChunk>& a, const Ref<VovezurChunk>& b) { return a->CompareTo(*b); });
    PrepareChunk(*chunk);
    if (inserted) chunk->RefreshTracks();
}

void MainRouteGenerationSystem::PrepareChunk(VovezurChunk& chunk) {
    // The section keeps the forced sides for its instance; the next instance draws from the authored pairs again.
    ConstraintPair& constraints = _currentSection.Config->GetConstraints(*_context.Random);
    if (_routeConstraints.Left) constraints.Left = _routeConstraints.Left;
    if (_routeConstraints.Right) constraints.Right = _routeConstraints.Right;
    chunk.ChunkThemeAssetRenderer().Constraints = constraints;
    chunk.Theme = _currentThemeAdapter;
    chunk.Prepare(_context.Random, _themeConfig, _currentSection.Config);
    chunk.DisableColliders();
}

void MainRouteGenerationSystem::SpawnNearestChunk() {
    const Ref<VovezurChunk> chunk = _chunkSpawnQueue.back();
    _chunkSpawnQueue.pop_back();
    // The floor and the picture matter more than whatever entity may fail: a failure that ended the spawn here would
    // leave the chunk's colliders off, so that the runner fell through its floor, and its scenery missing.
    Diagnostics::Guard([&] { chunk->Spawn(); });
    chunk->EnableColliders();
    _workerQueue->Enqueue(chunk->ChunkThemeAssetRenderer().SpawnThemeAssets(_currentThemeAdapter,
                                                                            _context.ThemeAssetsPool, _context.Random));
}

void MainRouteGenerationSystem::WorldReposition(float amount) {
    _startPos.z -= amount;
    _context.ChunkBuilder->WorldReposition(amount);
}

Vector3 MainRouteGenerationSystem::FindReviveSpot(Vector3 position) const {
    if (const Ref<Chunk> next = _context.ChunkBuilder->FindNextChunk(position)) return next->GetTransform().Position();
    Diagnostics::Warning("Unable to find revive chunk");
    return position + kFallbackReviveOffset;
}

void MainRouteGenerationSystem::SpawnThemedAssets(ThemedAssetOnDemandSpawner& spawner) {
    _workerQueue->Enqueue(spawner.SpawnThemeAssets(_currentThemeAdapter, _context.ThemeAssetsPool, _context.Random));
}

}  // namespace Brantel::Vovezur
