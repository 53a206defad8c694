#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "runner/track/chunks/boundary_slots.h"

namespace Brantel {
class BrantelRandom;
}

namespace Brantel::Vovezur {

class Chunk;
class SectionConfig;

using ChunkList = std::vector<Ref<Chunk>>;

/// Hands out the chunk templates of one use of a section, which must outlive it.
class ISectionIterator {
public:
    virtual ~ISectionIterator() = default;

    /// Null if there is none, or if the content names one that is missing.
    virtual Ref<Chunk> GetNextChunkPrefab(BrantelRandom& random) = 0;
    virtual bool HasNextChunk() const = 0;
    virtual void PrepareSection(BrantelRandom& /*random*/) {}
};

struct SectionInstance {
    bool IsValid() const { return Iterator != nullptr; }
    bool HasNextChunk() const { return IsValid() && Iterator->HasNextChunk(); }

    Shared<SectionConfig> Config;
    std::unique_ptr<ISectionIterator> Iterator;
};

/// Gives the scenery pair for the chunks that are placed next.
class IConstraintProvider {
public:
    virtual ~IConstraintProvider() = default;
    virtual ConstraintPair& GetConstraints(BrantelRandom& random) = 0;
};

/// A stretch of the route: some chunks, and the scenery that they may stand in. As an asset it is shared, so what it
/// remembers lasts from route to route unless `Reset` clears it.
class SectionConfig : public ConfigAsset, public IConstraintProvider {
public:
    /// Not valid for a null section.
    static SectionInstance MakeInstance(Shared<SectionConfig> section, BrantelRandom& random);

    /// The pair of the current instance, drawn at the first call after `MakeInstance`; empty if the section has none.
    /// What a caller writes into it stays for the rest of the instance, and never reaches the authored pairs.
    ConstraintPair& GetConstraints(BrantelRandom& random) override;
    bool HasConstraints() const { return !_constraints.empty(); }
    /// The depth of its deepest chunk.
    float MaxSize(ChunkList& scratch) const;

    virtual void Reset() {}
    /// Appends them.
    virtual void GetChunkPrefabs(ChunkList& prefabs) const = 0;
    virtual float GetEstimatedLength() const = 0;

protected:
    virtual std::unique_ptr<ISectionIterator> GetIterator() = 0;

    float DeepestChunk() const;
    float TotalDepth() const;

private:
    DESCRIBED(SectionConfig);

    std::vector<ConstraintPair> _constraints;
    std::optional<ConstraintPair> _chosenBoundary;
};

}  // namespace Brantel::Vovezur
