/*
 * Dresses a piece of track for a given type by swapping the meshes and materials on its renderers.
 * `SetType` hides the object for the invisible type, and otherwise looks up the matching
 * configuration and passes it to `Show` for each level of detail.
 */
#include "runner/track/themes/themed_track.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace Brantel::Vovezur {
namespace {

void Show(MeshRenderer& renderer, const Shared<Mesh>& mesh, const std::vector<Shared<Material>>& materials) {
    renderer.SetSharedMesh(mesh);
    // A configuration that lists no materials keeps the piece's own: given none, the piece would not be drawn at all.
    if (!materials.empty()) renderer.SetSharedMaterials(materials);
}

}  // namespace

DESCRIBE_ENUM(TrackType, Invisible, TrackNormal, TrackShadow, TrackShadowStart, TrackShadowEnd, TrackShadowStartEnd,
              GroundNormal, GroundShadow, GroundShadowStart, GroundShadowEnd, GroundShadowStartEnd);

DESCRIBE(ThemedTrackConfiguration) {
    FIELD(TrackType);
    FIELD(MeshLOD0);
    FIELD(MeshLOD1);
    FIELD(Materials);
}

DESCRIBE(ThemedTrack) {
    FIELD(_configurations);
    FIELD(_meshRendererLOD0);
    FIELD(_meshRendererLOD1, OptionalReference());
}

void ThemedTrack::SetType(TrackType type) {
    // Also switches the object back on, so a piece that was hidden shows again with its next
    // visible type.
    GetObject().SetActive(type != TrackType::Invisible);
    if (type == TrackType::Invisible) return;

    const auto found = std::ranges::find(_configurations, type, &ThemedTrackConfiguration::TrackType);
    if (found == _configurations.end()) {
        // By now the piece is active, and it keeps the meshes and materials it had.
        Diagnostics::Error(fmt::format("No track config found for {0}", EnumName(type)));
        return;
    }
    Show(*_meshRendererLOD0, found->MeshLOD0, found->Materials);
    // The second renderer is optional. Where the configuration has no mesh for it, it shows the
    // first level's mesh, so that the piece does not vanish at that level.
    if (_meshRendererLOD1)
        Show(*_meshRendererLOD1, found->MeshLOD1 ? found->MeshLOD1 : found->MeshLOD0, found->Materials);
}

}  // namespace Brantel::Vovezur
