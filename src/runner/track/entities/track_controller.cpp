/*
 * Chooses how the ground of a track piece looks: with or without tracks, and with the right part
 * of a shadow. Prepare stores what the piece has, and Refresh later applies it, given the shadows
 * of the pieces before and after. The dynamic controller picks up a themed track from each lane as
 * the lane's asset spawns, and changes nothing until it has one for every lane.
 */
#include "runner/track/entities/track_controller.h"

#include <fmt/core.h>

#include "core/collections/list_extensions.h"
#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/transform.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/chunks/chunk_asset_placer.h"
#include "runner/track/themes/themed_asset_type.h"
#include "runner/track/world_constants.h"

namespace Brantel::Vovezur {

DESCRIBE(TrackController) {
    FIELD(_cellDepth);
}

DESCRIBE(TrackControllerStatic) {
    FIELD(_hasTracks);
    FIELD(_hasShadow);
}

DESCRIBE(TrackControllerDynamic) {
    FIELD(_leftLane);
    FIELD(_middleLane);
    FIELD(_rightLane);
    FIELD(_trackedAssetType);
}

float TrackController::Depth() const {
    return static_cast<float>(_cellDepth) * WorldConstants::CellDepth;
}

// Local, so positions can be compared only between controllers under the same parent.
float TrackController::Position() const {
    return GetTransform().LocalPosition().z;
}

int TrackController::CompareTo(const TrackController& other) const {
    return Position() < other.Position() ? -1 : (other.Position() < Position() ? 1 : 0);
}

// Changes nothing on screen; the dynamic controller shows these values at its next Refresh.
void TrackController::Prepare(bool hasTracks, bool hasShadow) {
    HasTracks = hasTracks;
    HasShadow = hasShadow;
}

// Joins neighbouring pieces into one shadow. Three shadowed pieces in a row between unshadowed
// ones become start, middle and end, while a single one gets the type that both starts and ends.
// Without a shadow of its own, a piece ignores its neighbours.
TrackType TrackControllerDynamic::GetTrackType(bool hasShadow, bool previousHasShadow, bool nextHasShadow,
                                               bool showTracks) {
    using enum TrackType;
    if (!hasShadow) return showTracks ? TrackNormal : GroundNormal;
    if (previousHasShadow && nextHasShadow) return showTracks ? TrackShadow : GroundShadow;
    if (nextHasShadow) return showTracks ? TrackShadowStart : GroundShadowStart;
    if (previousHasShadow) return showTracks ? TrackShadowEnd : GroundShadowEnd;
    return showTracks ? TrackShadowStartEnd : GroundShadowStartEnd;
}

void TrackControllerDynamic::OnEnabled() {
    for (std::size_t lane = 0; lane < kLaneCount; ++lane) {
        // Looks the track up anew at each spawn, since the lane's asset may have changed. The lane
        // index is captured by value, as the loop is long over when the event comes.
        Lanes()[lane]->OnAssetSpawned.Add(
            this, [this, lane] { _tracks[lane] = Lanes()[lane]->GetComponentInChildren<ThemedTrack>(); });
    }
}

void TrackControllerDynamic::OnDisabled() {
    for (const Ref<ChunkAssetPlacer>& lane : Lanes()) {
        if (lane) lane->OnAssetSpawned.RemoveAll(this);
    }
    // Forgets the tracks, so that Refresh waits until each lane has spawned its asset again.
    _tracks = {};
}

bool TrackControllerDynamic::IsDoneInitializing() const {
    return !Lists::Contains(_tracks, nullptr);
}

// Decided lane by lane: a lane with another type of asset gets the ground variant, while its
// neighbours may show tracks.
bool TrackControllerDynamic::ShowTracks(const Shared<ThemedAssetType>& assetType) const {
    return SameName(assetType, _trackedAssetType);
}

void TrackControllerDynamic::SetAll(TrackType type) const {
    for (const Ref<ThemedTrack>& track : _tracks) {
        if (track) track->SetType(type);
    }
}

void TrackControllerDynamic::SetOne(bool hasShadow, bool previousHasShadow, bool nextHasShadow,
                                    const Ref<ThemedTrack>& track, const ChunkAssetPlacer& placer) const {
    if (!track) {
        const Ref<SceneObject> parent = GetObject().Parent();
        const Ref<SceneObject> chunk = parent ? parent->Parent() : nullptr;
        Diagnostics::Warning(fmt::format("Themed track is null for chunk {0} at frame {1}",
                                         chunk ? chunk->Name() : std::string(), VovezurTime::frameCount));
        return;
    }
    track->SetType(GetTrackType(hasShadow, previousHasShadow, nextHasShadow, ShowTracks(placer.AssetType())));
}

void TrackControllerDynamic::Refresh(bool previousHasShadow, bool nextHasShadow) {
    // A call that comes too early is dropped, not kept for later, so the caller has to refresh
    // again once the lanes are filled.
    if (!IsDoneInitializing()) return;
    // A piece without tracks hides every lane, whatever its shadow. This differs from a lane whose
    // asset type does not match, which still shows ground.
    if (!HasTracks) {
        SetAll(TrackType::Invisible);
        return;
    }
    for (std::size_t lane = 0; lane < kLaneCount; ++lane) {
        SetOne(HasShadow, previousHasShadow, nextHasShadow, _tracks[lane], *Lanes()[lane]);
    }
}

}  // namespace Brantel::Vovezur
