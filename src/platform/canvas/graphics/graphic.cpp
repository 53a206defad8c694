/*
 * Keeps a graphic's mesh lazily: setters only mark it, and Mesh() rebuilds it on demand. A rebuild
 * lets the subclass fill the mesh, then the modifiers change it, and derives extent, opaque area
 * and effect places from the result.
 */
#include "platform/canvas/graphics/graphic.h"

#include "platform/base/describe.h"
#include "platform/canvas/graphics/mesh_modifier.h"
#include "platform/canvas/layout/layout.h"
#include "platform/render/material.h"

namespace Brantel {
namespace {

/// Tells each vertex where in the mesh it lies, for effects that sweep across it.
void StorePlaces(UiMesh& mesh, const Rect& extent) {
    // Avoids dividing by a zero width or height below.
    if (extent.IsEmpty()) return;
    for (FlatVertex& vertex : mesh.vertices) {
        vertex.extra = Vector4((Vector2(vertex.position) - extent.Min()) / extent.Size(), 0, 0);
    }
}

}  // namespace

DESCRIBE(Graphic) {
    FIELD(_color);
    FIELD(_takesHits);
    FIELD(_material);
    METHOD(SetColor);
    METHOD(SetAlpha);
    ON_CHANGED(MarkContentChanged);
}

DESCRIBE(HitArea) {}

void Graphic::SetColor(Color color) {
    if (AssignIfDifferent(_color, color)) MarkMeshDirty();
}

void Graphic::SetMaterial(Shared<Material> material) {
    if (AssignIfDifferent(_material, std::move(material))) MarkMeshDirty();
}

const UiMesh& Graphic::Mesh() {
    if (_meshDirty || IsMeshStale()) RebuildMesh();
    return _mesh;
}

void Graphic::MarkContentChanged() {
    MarkMeshDirty();
    Layout::MarkDirty(GetRectTransform());
}

void Graphic::RebuildMesh() {
    static std::uint64_t lastVersion = 0;
    // Counted across all graphics and from 1, as 0 means never built.
    _meshVersion = ++lastVersion;
    _mesh.Clear();
    BuildMesh(_mesh);
    bool modified = false;
    for (const auto& component : GetObject().ComponentSpan()) {
        auto* modifier = dynamic_cast<MeshModifier*>(component.get());
        if (modifier != nullptr && modifier->IsEnabled()) {
            modifier->ModifyMesh(_mesh);
            modified = true;
        }
    }
    _meshExtent = _mesh.Extent();
    // DrawMaterial is asked too, since a subclass may supply its own.
    const bool plain = !modified && !_material && DrawMaterial() == nullptr && Color32(_color).a == 255;
    _opaqueRect = plain ? OpaqueArea() : std::nullopt;
    // Overwrites `extra`, so it is skipped when a subclass draws with another material and may
    // keep its own data there.
    if (_material && _material == DrawMaterial()) StorePlaces(_mesh, _meshExtent);
    _meshDirty = false;
}

}  // namespace Brantel
