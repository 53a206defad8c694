/*
 * Keeps the live chunks in one list, ordered along z and linked to their neighbours. Chunks enter
 * through InsertAt, at the end or in the middle, and leave from the front into the pool. The next
 * anchor is a stored copy of the last exit, so FinishChunkPlacement must follow a placement before
 * the next one begins.
 */
#include "runner/track/chunks/chunk_builder.h"

#include <string>

#include <fmt/core.h>

#include "core/collections/list_extensions.h"
#include "core/pooling/spawn_pool.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/transform.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/sections/section_config.h"

namespace Brantel::Vovezur {
namespace {

std::string SectionName(const Chunk& chunk) {
    return chunk.OwningSection ? chunk.OwningSection->Name() : std::string();
}

}  // namespace

ChunkBuilder::ChunkBuilder(Ref<SpawnPool> chunkPool)
    : _chunkPool(chunkPool), _chunkParent(SceneObject::Create("ChunkContainer", chunkPool)) {
    // Leaves the container without a parent. Chunk positions are local to it.
    _chunkParent->SetParent(nullptr);
}

Ref<Chunk> ChunkBuilder::BeginChunkPlacement(const Ref<Chunk>& prefab) {
    return InsertAt(_chunks.size(), prefab, _nextAnchorPosition);
}

Ref<Chunk> ChunkBuilder::BeginChunkInsertPlacement(const Ref<Chunk>& prefab, float preferredZ) {
    std::size_t index = _chunks.size();
    // With sections A A B B, exits at 10, 20, 30 and 40, and preferredZ 15, the walk from the back
    // marks the chunk that opens B, passes the second A and stops at exit 10. Index is then 3, and
    // the new chunk goes between the two Bs.
    for (std::size_t i = _chunks.size(); i-- > 0 && _chunks[i]->ExitAnchorWorldPosition().z >= preferredZ;) {
        if (i == 0 || _chunks[i]->OwningSection != _chunks[i - 1]->OwningSection) index = i + 1;
    }
    // Either nothing matched or the match is the last chunk; both mean a plain append.
    if (index == _chunks.size()) return BeginChunkPlacement(prefab);

    const Ref<Chunk> chunk = InsertAt(index, prefab, _chunks[index - 1]->ExitAnchorWorldPosition());
    // Runs front to back, as each position is read from the chunk placed just before it.
    for (std::size_t i = index + 1; i < _chunks.size(); ++i) {
        _chunks[i]->GetTransform().SetLocalPosition(_chunks[i - 1]->ExitAnchorWorldPosition());
    }
    return chunk;
}

// The caller passes the predecessor's exit as the position. Previous is set before SetNext, so
// listeners to NextChunkAssigned find both ends of the link in place.
Ref<Chunk> ChunkBuilder::InsertAt(std::size_t index, const Ref<Chunk>& prefab, Vector3 position) {
    const Ref<Chunk> chunk = _chunkPool->Spawn(prefab, position, Math::kNoRotation, _chunkParent);
    _chunks.insert(_chunks.begin() + static_cast<std::ptrdiff_t>(index), chunk);
    if (index > 0) {
        chunk->Previous = _chunks[index - 1];
        chunk->Previous->SetNext(chunk);
    }
    if (index + 1 < _chunks.size()) {
        _chunks[index + 1]->Previous = chunk;
        chunk->SetNext(_chunks[index + 1]);
    }
    return chunk;
}

// The exit is read only now, so a change made to it since the placement began, such as mirroring,
// is included.
void ChunkBuilder::FinishChunkPlacement() {
    if (!_chunks.empty()) _nextAnchorPosition = _chunks.back()->ExitAnchorWorldPosition();
}

// With a distance of 300 and the observer at 1000, an exit at 699 goes and one at 700 stays.
void ChunkBuilder::CleanupPassedChunks(float observerZ) {
    while (!_chunks.empty() && _chunks.front()->ExitAnchorWorldPosition().z < observerZ - CleanupDistance) {
        DespawnFirstChunk();
    }
}

void ChunkBuilder::CleanAllChunks() {
    while (!_chunks.empty()) {
        DespawnFirstChunk();
    }
}

void ChunkBuilder::DespawnFirstChunk() {
    const Ref<Chunk> chunk = _chunks.front();
    _chunks.erase(_chunks.begin());
    if (chunk) DespawnChunk(chunk);  // Null while its scene is being destroyed.
}

void ChunkBuilder::DespawnChunk(const Ref<Chunk>& chunk) {
    // The links go with it. The instance goes back to the pool and is placed again elsewhere: a link kept across
    // that would have the first live chunk take its boundary from a chunk that may now lie ahead of it, and the
    // reused chunk join its last track piece to the chunk that followed it in its earlier place.
    if (chunk->Next()) chunk->Next()->Previous.Reset();
    // Next is still set while Despawn runs. The chunk's own Previous needs no reset, as chunks
    // leave from the front and the one before it has cleared that link.
    chunk->Despawn();
    chunk->SetNext(nullptr);
    _chunkPool->Despawn(chunk);
}

void ChunkBuilder::WorldReposition(float amount) {
    // Colliders follow their transforms at once, and sweeps are relative, so they can stay on.
    const Vector3 shift(0, 0, -amount);
    // The stored anchor shifts with the chunks, or the next one would be placed off by the amount.
    _nextAnchorPosition += shift;
    for (const Ref<Chunk>& chunk : _chunks) {
        chunk->GetTransform().SetLocalPosition(chunk->GetTransform().LocalPosition() + shift);
    }
}

Ref<Chunk> ChunkBuilder::FindNextChunk(Vector3 position) const {
    return Lists::FirstOrDefault(_chunks, [&](const Ref<Chunk>& chunk) { return chunk->StartZ() > position.z; });
}

// Strict at both ends: with chunks over 0 to 50 and 50 to 120, z 60 gives the second, while z 50
// gives null here and in the other two searches.
Ref<Chunk> ChunkBuilder::FindCurrentChunk(Vector3 position) const {
    return Lists::FirstOrDefault(_chunks, [&](const Ref<Chunk>& chunk) {
        return chunk->StartZ() < position.z && position.z < chunk->StartZ() + chunk->Depth();
    });
}

Ref<Chunk> ChunkBuilder::FindPreviousChunk(Vector3 position) const {
    const auto found = std::find_if(_chunks.rbegin(), _chunks.rend(), [&](const Ref<Chunk>& chunk) {
        return chunk->StartZ() + chunk->Depth() < position.z;
    });
    return found != _chunks.rend() ? *found : nullptr;
}

void ChunkBuilder::PrintSpawnedSections() const {
    std::string text = "Spawned Sections:\n";
    for (auto first = _chunks.begin(); first != _chunks.end();) {
        // A chunk without a section stays in the group before it.
        const auto end = std::find_if(first + 1, _chunks.end(), [&](const Ref<Chunk>& chunk) {
            return chunk->OwningSection && chunk->OwningSection != (*first)->OwningSection;
        });
        text += fmt::format("\n[{0}, {1}] {2}", (*first)->StartZ(), end[-1]->ExitAnchorWorldPosition().z,
                            SectionName(**first));
        first = end;
    }
    Diagnostics::Info(text);
}

void ChunkBuilder::PrintSpawnedChunks() const {
    std::string text = "Spawned Chunks:\n";
    for (const Ref<Chunk>& chunk : _chunks) {
        text += fmt::format("\n[{0}, {1}] {2} ({3})", chunk->StartZ(), chunk->ExitAnchorWorldPosition().z,
                            chunk->ObjectName(), SectionName(*chunk));
    }
    Diagnostics::Info(text);
}

}  // namespace Brantel::Vovezur
