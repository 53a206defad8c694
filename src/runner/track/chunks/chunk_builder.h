#pragma once

#include <vector>

#include "platform/base/maths.h"
#include "platform/base/ref.h"
#include "platform/scene/scene_object.h"

namespace Brantel {
class SpawnPool;
}

namespace Brantel::Vovezur {

class Chunk;

/// Lays pooled chunks back to back along z, and takes away those that have been passed.
class ChunkBuilder {
public:
    static constexpr float DefaultCleanupDistance = 300;

    /// The chunks hang under a new object in the pool's scene.
    explicit ChunkBuilder(Ref<SpawnPool> chunkPool);

    /// In track order.
    const std::vector<Ref<Chunk>>& Chunks() const { return _chunks; }
    Ref<Chunk> LastChunk() const { return _chunks.empty() ? nullptr : _chunks.back(); }
    Vector3 NextAnchorPosition() const { return _nextAnchorPosition; }
    /// Sets where the next chunk goes.
    void Prepare(Vector3 startPosition) { _nextAnchorPosition = startPosition; }

    /// Follow either with `FinishChunkPlacement`.
    Ref<Chunk> BeginChunkPlacement(const Ref<Chunk>& prefab);
    /// Goes after the first chunk that opens a section and ends at or beyond `preferredZ`; those behind it move on.
    Ref<Chunk> BeginChunkInsertPlacement(const Ref<Chunk>& prefab, float preferredZ);
    void FinishChunkPlacement();

    void CleanupPassedChunks(float observerZ);
    void CleanAllChunks();
    void WorldReposition(float amount);

    /// These look at z alone, leave out the chunks' very ends, and may give null.
    Ref<Chunk> FindNextChunk(Vector3 position) const;
    Ref<Chunk> FindCurrentChunk(Vector3 position) const;
    Ref<Chunk> FindPreviousChunk(Vector3 position) const;

    void PrintSpawnedSections() const;
    void PrintSpawnedChunks() const;

    float CleanupDistance = DefaultCleanupDistance;

private:
    Ref<Chunk> InsertAt(std::size_t index, const Ref<Chunk>& prefab, Vector3 position);
    void DespawnFirstChunk();
    /// Despawns it and gives it back to the pool.
    void DespawnChunk(const Ref<Chunk>& chunk);

    Vector3 _nextAnchorPosition = Math::kZero;
    Ref<SpawnPool> _chunkPool;
    std::vector<Ref<Chunk>> _chunks;
    Ref<SceneObject> _chunkParent;
};

}  // namespace Brantel::Vovezur
