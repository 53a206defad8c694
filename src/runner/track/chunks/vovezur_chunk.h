#pragma once

#include <vector>

#include "core/random/brantel_random.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "runner/track/chunks/boundary_config.h"
#include "runner/track/chunks/boundary_slots.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/sections/section_config.h"

namespace Brantel::Vovezur {

class ThemeConfig;
class TrackController;
class VovezurEntity;

/// Shades a chunk's pieces of track to suit their neighbours.
class ChunkTrackHandler : public Component {
public:
    /// The two pieces are those of the chunks before and after; either may be null.
    void Refresh(Ref<TrackController> previous, Ref<TrackController> next) const;
    void RefreshLast(Ref<TrackController> previous, Ref<TrackController> next) const;

private:
    DESCRIBED(ChunkTrackHandler);

    void RefreshAt(std::size_t index, Ref<TrackController> previous, Ref<TrackController> next) const;

    std::vector<Ref<TrackController>> _trackControllers;
};

/// The game's chunk: entities, pieces of track, and transitions where the scenery changes.
class VovezurChunk : public Chunk {
public:
    using Chunk::Prepare;
    void Prepare(Shared<BrantelRandom> random, Shared<Vovezur::ThemeConfig> themeConfig,
                 Shared<SectionConfig> owningSection);
    void Spawn() override;
    void Despawn() override;
    /// Below 0 when this chunk lies farther along z than `other`, so that a sort puts the farthest first.
    int CompareTo(const VovezurChunk& other) const;

    void RefreshTracks();
    void RefreshFinalTrack();
    /// By the scenery on the left at that depth into the chunk.
    BoundaryTrackInfo GetBoundaryInfoAt(float depth) const;

    /// In order along z.
    std::vector<Ref<TrackController>> Tracks;
    std::vector<Ref<VovezurEntity>> Entities;
    Shared<Vovezur::ThemeConfig> ThemeConfig;
    /// The kind last placed on the left.
    Shared<BoundarySlotAssetType> LastBoundaryType;
    bool GraphicsSpawned = false;

private:
    DESCRIBED(VovezurChunk);

    void OnCreated() override;
    void ComputeTracks();
    void HandleOnGraphicsSpawned(Ref<Chunk> chunk);
    void HandleBoundarySpawned(Shared<BoundarySlotAssetType> type, Vector3 position);
    void TrySpawnTransition(const BoundaryTransitionInfo& info, const Shared<BoundarySlotAssetType>& neighbour,
                            Vector3 position);
    Ref<TrackController> TrackBefore() const;
    Ref<TrackController> TrackAfter() const;

    Ref<ChunkTrackHandler> _trackHandler;
};

}  // namespace Brantel::Vovezur
