#pragma once

#include <cstdint>
#include <optional>

#include "platform/render/renderer.h"

namespace Brantel {

/// Holds a mesh and draws it at its object. Renderers that share mesh and material are drawn in one call.
/// Without any material it uses the mesh's own, or else a plain one of the "toy" shader.
class MeshRenderer : public Renderer {
    DESCRIBED(MeshRenderer);

public:
    const Shared<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(Shared<Mesh> mesh) { _mesh = std::move(mesh); }

    std::optional<Bounds> WorldBounds() override;
    Geometry PrepareGeometry(const Viewpoint& viewpoint) override;
    const Material* MaterialFor(int subMesh) const override;

private:
    void TakeDefaultMaterials();

    Shared<Mesh> _mesh;
};

}  // namespace Brantel
