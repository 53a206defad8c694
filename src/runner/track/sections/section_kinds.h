#pragma once

#include <memory>
#include <vector>

#include "core/random/brantel_random.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/sections/section_config.h"

namespace Brantel::Vovezur {

/// All its chunks, in order.
class SectionSequentialConfig : public SectionConfig {
public:
    void GetChunkPrefabs(ChunkList& prefabs) const override;
    float GetEstimatedLength() const override { return TotalDepth(); }

    ChunkList Chunks;

private:
    std::unique_ptr<ISectionIterator> GetIterator() override;
};

/// One of its chunks, at random.
class SectionRandomOneConfig : public SectionConfig {
public:
    void GetChunkPrefabs(ChunkList& prefabs) const override;
    float GetEstimatedLength() const override { return DeepestChunk(); }

    ChunkList Chunks;

private:
    /// Also the alternating section's, which picks its chunk in its own `GetNextChunk`.
    class RandomOneIterator;

    std::unique_ptr<ISectionIterator> GetIterator() override;
    /// Called only when there are chunks.
    virtual Ref<Chunk> GetNextChunk(BrantelRandom& random);
};

/// One of its chunks: each use takes the next, from a random start.
class SectionAlternatingOneConfig : public SectionRandomOneConfig {
public:
    void Reset() override { _nextIndex = kUnset; }

private:
    static constexpr int kUnset = -1;

    Ref<Chunk> GetNextChunk(BrantelRandom& random) override { return Chunks[GetNextIndex(random)]; }
    int GetNextIndex(BrantelRandom& random);

    int _nextIndex = kUnset;
};

/// One of its chunks, out of a bag that is refilled when empty. The global random source shuffles the bag. Each use
/// takes its chunk from the bag when it is made, whether or not it is asked for it.
class SectionRandomRollingConfig : public SectionRandomOneConfig {
public:
    void Reset() override;

private:
    class RandomRollingIterator;

    std::unique_ptr<ISectionIterator> GetIterator() override;
    /// Takes the next chunk from the bag; called only when there are chunks. The bag draws from the global source, so
    /// the route's source is not needed.
    Ref<Chunk> GetNextChunk();
    Ref<Chunk> GetNextChunk(BrantelRandom& /*random*/) override { return GetNextChunk(); }

    ChunkList _availableChunks;
    ChunkList _usedChunks;
    bool initialized = false;
};

/// Its prelude, if it has one, then its whole deck, shuffled. An empty deck gives nothing.
class SectionDeckConfig : public SectionConfig {
public:
    void GetChunkPrefabs(ChunkList& prefabs) const override;
    float GetEstimatedLength() const override { return TotalDepth(); }

    Ref<Chunk> PreludeChunk;
    ChunkList DeckChunks;

private:
    std::unique_ptr<ISectionIterator> GetIterator() override;
};

/// Other sections, one after another, in its own scenery.
class SectionCompositeConfig : public SectionConfig {
public:
    void Reset() override;
    void GetChunkPrefabs(ChunkList& prefabs) const override;
    float GetEstimatedLength() const override;

    std::vector<Shared<SectionConfig>> Sections;

private:
    std::unique_ptr<ISectionIterator> GetIterator() override;
    void OnLoaded() override;
    bool Includes(const SectionConfig& section) const;
};

}  // namespace Brantel::Vovezur
