/*
 * Supplies the renderer with a mesh, its place in the world and a material for each sub-mesh.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/base/describe.h"
#include "platform/scene/transform.h"

namespace Brantel {

DESCRIBE(MeshRenderer) {
    FIELD(_mesh);
    AFTER_LOAD(TakeDefaultMaterials);
}

std::optional<Bounds> MeshRenderer::WorldBounds() {
    if (!_mesh) return std::nullopt;
    return _mesh->LocalBounds().Transformed(GetTransform().LocalToWorld());
}

Renderer::Geometry MeshRenderer::PrepareGeometry(const Viewpoint& /*viewpoint*/) {
    return {_mesh.Get(), GetTransform().LocalToWorld()};
}

// The renderer's own materials win, then the mesh's defaults, then the plain one: with two
// defaults, sub-mesh 2 gets the plain one.
const Material* MeshRenderer::MaterialFor(int subMesh) const {
    static const Material plain;
    if (!SharedMaterials().empty()) return Renderer::MaterialFor(subMesh);
    const bool hasDefault = _mesh && std::cmp_less(subMesh, _mesh->DefaultMaterials().size());
    return hasDefault ? _mesh->DefaultMaterials()[subMesh].Get() : &plain;
}

void MeshRenderer::TakeDefaultMaterials() {
    // The list is copied, so a mesh set later does not change it.
    if (_mesh && SharedMaterials().empty()) SetSharedMaterials(_mesh->DefaultMaterials());
}

}  // namespace Brantel
