#pragma once

#include <vector>

#include "core/maths/vector3i.h"
#include "platform/base/described.h"
#include "platform/base/event.h"
#include "platform/base/maths.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "runner/track/chunks/boundary_slots.h"
#include "runner/track/randomizers/chunk_randomizer.h"

namespace Brantel {
class BrantelRandom;
class Collider;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ChunkAssetPlacer;
class ChunkThemeAssetRenderer;
class RunnerCoreThemeAdapter;
class SectionConfig;

/// One authored piece of track. An instance is pooled: it is placed and prepared, spawned when it comes near, and
/// despawned once it has been passed.
class Chunk : public Component, public IMirrorableCallback {
public:
    struct ChunkInfo {
        /// Where the next chunk begins, in cells.
        Vector3i ExitAnchorOffset;
        bool SpawnBoundaryAssets = true;
        /// Only read when there are no streaks.
        std::vector<ChunkBoundarySlot> BoundarySlots;
        std::vector<BoundarySlotStreak> BoundaryStreaks;
    };

    const ChunkInfo& Info() const { return _info; }
    /// Its length along the track; a template knows it too.
    float Depth() const;
    float StartZ() const;
    Vector3 ExitAnchorWorldPosition() const;
    Vovezur::ChunkThemeAssetRenderer& ChunkThemeAssetRenderer() const { return *_chunkThemeAssetRenderer; }
    const std::vector<Ref<ChunkAssetPlacer>>& AssetPlacers() const { return _assetPlacers; }

    Ref<Chunk> Next() const { return _next; }
    void SetNext(Ref<Chunk> next);

    virtual void Prepare(Shared<BrantelRandom> random);
    virtual void Spawn() = 0;
    virtual void Despawn() = 0;
    void MirrorCallback() override;

    void DisableColliders();
    /// Those on active objects.
    void EnableColliders();
    /// Turns each on that is off, and each off that is on.
    void ToggleColliders();

    Event<Ref<Chunk>> OnPrepared;
    Event<Ref<Chunk>> OnSpawned;
    Event<Ref<Chunk>> OnDespawned;
    Event<Ref<Chunk>> OnGraphicsSpawnStarted;
    Event<Ref<Chunk>> OnGraphicsSpawned;
    Event<> NextChunkAssigned;

    Ref<Chunk> Previous;
    Shared<BrantelRandom> Random;
    Shared<RunnerCoreThemeAdapter> Theme;
    /// The outermost section that it came from.
    Shared<SectionConfig> OwningSection;

protected:
    void OnCreated() override;

private:
    DESCRIBED(Chunk);

    ChunkInfo _info;
    Ref<Vovezur::ChunkThemeAssetRenderer> _chunkThemeAssetRenderer;
    Ref<Chunk> _next;
    std::vector<Ref<ChunkRandomizer>> _randomizers;
    std::vector<Ref<ChunkAssetPlacer>> _assetPlacers;
    std::vector<Ref<Collider>> _colliders;
};

}  // namespace Brantel::Vovezur
