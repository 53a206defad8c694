#include "runner/track/sections/section_config.h"

#include <algorithm>
#include <utility>

#include "core/collections/list_extensions.h"
#include "core/random/brantel_random.h"
#include "platform/base/describe.h"
#include "runner/track/chunks/chunk.h"

namespace Brantel::Vovezur {

DESCRIBE(SectionConfig) {
    FIELD(_constraints);
}

SectionInstance SectionConfig::MakeInstance(Shared<SectionConfig> section, BrantelRandom& random) {
    if (!section) return {};
    std::unique_ptr<ISectionIterator> iterator = section->GetIterator();
    iterator->PrepareSection(random);
    section->_chosenBoundary.reset();
    return {std::move(section), std::move(iterator)};
}

ConstraintPair& SectionConfig::GetConstraints(BrantelRandom& random) {
    if (!_chosenBoundary) {
        // A copy of the authored pair: the asset is shared, so a route's forced sides written into it would line
        // every later route that draws the same pair.
        _chosenBoundary = HasConstraints() ? random.RandomElement(_constraints) : ConstraintPair();
    }
    return *_chosenBoundary;
}

float SectionConfig::MaxSize(ChunkList& scratch) const {
    scratch.clear();
    GetChunkPrefabs(scratch);
    float deepest = 0;
    for (const Ref<Chunk>& chunk : scratch) {
        if (chunk) deepest = std::max(deepest, chunk->Depth());
    }
    return deepest;
}

float SectionConfig::DeepestChunk() const {
    ChunkList chunks;
    return MaxSize(chunks);
}

float SectionConfig::TotalDepth() const {
    ChunkList chunks;
    GetChunkPrefabs(chunks);
    return Lists::Sum(chunks, [](const Ref<Chunk>& chunk) { return chunk ? chunk->Depth() : 0.0f; });
}

}  // namespace Brantel::Vovezur
