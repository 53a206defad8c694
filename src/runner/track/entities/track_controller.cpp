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

float TrackController::Position() const {
    return GetTransform().LocalPosition().z;
}

void TrackController::Prepare(bool hasTracks, bool hasShadow) {
    HasTracks = hasTracks;
    HasShadow = hasShadow;
}

TrackType TrackControllerDynamic::GetTrackType(bool hasShadow, bool previousHasShadow, bool nextHasShadow,
                                               bool showTracks) {
    using enum TrackType;
    if (!hasShadow) return showTracks ? TrackNormal : GroundNormal;
    if (previousHasShadow && nextHasShadow) return showTracks ? TrackShadow : GroundShadow;
    if (nextHasShadow) return showTracks ? TrackShadowStart : GroundShadowStart;
    if (previousHasShadow) return showTracks ? TrackShadowEnd : GroundShadowEnd;
    return showTracks ? TrackShadowStartEnd : GroundShadowStartEnd;
}

void TrackControllerDynamic::OnCreated() {
    for (std::size_t lane = 0; lane < kLaneCount; ++lane) {
        Lanes()[lane]->OnAssetSpawned.Add(this, [this, lane] {
            _tracks[lane] = Lanes()[lane]->GetComponentInChildren<ThemedTrack>();
            if (_tracks[lane]) return;
            Diagnostics::Warning(fmt::format("Themed track is null for chunk {0} at frame {1}",
                                             GetComponentInParent<Chunk>()->ObjectName(), VovezurTime::frameCount));
        });
    }
}

bool TrackControllerDynamic::IsDoneInitializing() const {
    return !Lists::Contains(_tracks, nullptr);
}

bool TrackControllerDynamic::ShowTracks(const Shared<ThemedAssetType>& assetType) const {
    return SameName(assetType, _trackedAssetType);
}

void TrackControllerDynamic::Refresh(bool previousHasShadow, bool nextHasShadow) {
    if (!IsDoneInitializing()) return;
    for (std::size_t lane = 0; lane < kLaneCount; ++lane) {
        const bool showTracks = ShowTracks(Lanes()[lane]->AssetType());
        _tracks[lane]->SetType(HasTracks ? GetTrackType(HasShadow, previousHasShadow, nextHasShadow, showTracks)
                                         : TrackType::Invisible);
    }
}

}  // namespace Brantel::Vovezur
