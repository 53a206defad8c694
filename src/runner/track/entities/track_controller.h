#pragma once

#include <array>

#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "runner/track/entities/vovezur_entity.h"
#include "runner/track/themes/themed_track.h"

namespace Brantel::Vovezur {

class ChunkAssetPlacer;
class ThemedAssetType;

/// One piece of a chunk's floor, across all lanes. A revive never clears it.
class TrackController : public VovezurEntity {
public:
    float Depth() const;
    /// Its z in the chunk.
    float Position() const;

    void Enable() override {}
    void Disable() override {}
    /// Below 0 when this piece comes before `other` in its chunk.
    virtual int CompareTo(const TrackController& other) const;
    virtual void Prepare(bool hasTracks, bool hasShadow);
    /// For a piece that picks its look from its neighbours, or is told it; a plain piece keeps its own.
    virtual void UpdateVariant(const Ref<TrackController>& /*previous*/, const Ref<TrackController>& /*next*/) {}
    virtual void UpdateVariant(TrackType /*variant*/) {}
    virtual void Refresh(bool /*previousHasShadow*/, bool /*nextHasShadow*/) {}

    bool HasTracks = false;
    bool HasShadow = false;

private:
    DESCRIBED(TrackController);

    int _cellDepth = 16;
};

/// A piece whose look is authored, and which only tells its neighbours of it. No chunk of the game uses one yet:
/// every piece's lanes come from the theme (`TrackControllerDynamic`). It stays for a piece whose lanes are modelled
/// with it, which the chunk builder would then take as it stands.
class TrackControllerStatic : public TrackController {
public:
    void Prepare(bool /*hasTracks*/, bool /*hasShadow*/) override { TrackController::Prepare(_hasTracks, _hasShadow); }

private:
    DESCRIBED(TrackControllerStatic);

    bool _hasTracks = true;
    bool _hasShadow = false;
};

/// A piece whose lanes come from the theme, shaded to suit the scenery.
class TrackControllerDynamic : public TrackController {
public:
    static TrackType GetTrackType(bool hasShadow, bool previousHasShadow, bool nextHasShadow, bool showTracks);

    bool IsDoneInitializing() const;
    void Refresh(bool previousHasShadow, bool nextHasShadow) override;

private:
    DESCRIBED(TrackControllerDynamic);
    static constexpr std::size_t kLaneCount = 3;

    void OnEnabled() override;
    void OnDisabled() override;
    std::array<Ref<ChunkAssetPlacer>, kLaneCount> Lanes() const { return {_leftLane, _middleLane, _rightLane}; }
    bool ShowTracks(const Shared<ThemedAssetType>& assetType) const;
    void SetAll(TrackType type) const;
    /// Warns, and leaves the lane as it is, without a track.
    void SetOne(bool hasShadow, bool previousHasShadow, bool nextHasShadow, const Ref<ThemedTrack>& track,
                const ChunkAssetPlacer& placer) const;

    Ref<ChunkAssetPlacer> _leftLane;
    Ref<ChunkAssetPlacer> _middleLane;
    Ref<ChunkAssetPlacer> _rightLane;
    /// Lanes of this kind show rails; the others bare ground.
    Shared<ThemedAssetType> _trackedAssetType;
    std::array<Ref<ThemedTrack>, kLaneCount> _tracks;
};

}  // namespace Brantel::Vovezur
