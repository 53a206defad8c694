#pragma once

#include <vector>

#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "runner/track/themes/themed_asset.h"

namespace Brantel {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace Brantel

namespace Brantel::Vovezur {

enum class TrackType {
    Invisible,
    TrackNormal,
    TrackShadow,
    TrackShadowStart,
    TrackShadowEnd,
    TrackShadowStartEnd,
    GroundNormal,
    GroundShadow,
    GroundShadowStart,
    GroundShadowEnd,
    GroundShadowStartEnd,
};

struct ThemedTrackConfiguration {
    Vovezur::TrackType TrackType = Vovezur::TrackType::Invisible;
    Shared<Mesh> MeshLOD0;
    /// Optional.
    Shared<Mesh> MeshLOD1;
    /// With none, the meshes keep their own.
    std::vector<Shared<Material>> Materials;
};

/// One lane of one piece of track: rails or bare ground, in the light or in the shade.
class ThemedTrack : public ThemedAsset {
public:
    void SetType(TrackType type);

private:
    DESCRIBED(ThemedTrack);

    std::vector<ThemedTrackConfiguration> _configurations;
    Ref<MeshRenderer> _meshRendererLOD0;
    Ref<MeshRenderer> _meshRendererLOD1;
};

}  // namespace Brantel::Vovezur
