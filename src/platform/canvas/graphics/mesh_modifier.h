#pragma once

#include "platform/canvas/graphics/ui_mesh.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {

/// Rewrites the mesh of the graphic on its object each time that is rebuilt, in component order. Switching a modifier
/// on or off, or animating its fields, rebuilds the mesh. On a text, vertex colours reach the letters' faces only.
class MeshModifier : public UiComponent {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;

protected:
    /// Does nothing when the object has no graphic.
    void MarkMeshDirty();

    void OnEnabled() override { MarkMeshDirty(); }
    void OnDisabled() override { MarkMeshDirty(); }

private:
    DESCRIBED(MeshModifier);
};

}  // namespace Brantel
