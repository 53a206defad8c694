#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/color.h"
#include "platform/base/shared.h"
#include "platform/canvas/graphics/ui_mesh.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {

class Material;
class Texture;

/// Something that a canvas draws. Its mesh is rebuilt when it is next needed after a change, and not otherwise.
/// A subclass that overrides a hook must call this class's too.
class Graphic : public UiComponent {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// Whether its rectangle, drawn or not, stops pointers. True for images and false for texts, to begin with.
    bool TakesHits() const { return _takesHits; }
    void SetTakesHits(bool takesHits) { _takesHits = takesHits; }

    /// Null for plain drawing. A material is shared: clone it to change it for one graphic. Texts ignore it.
    const Shared<Material>& GetMaterial() const { return _material; }
    void SetMaterial(Shared<Material> material);

    void MarkMeshDirty() { _meshDirty = true; }
    /// Whether `Mesh` will build the mesh anew.
    bool IsMeshOutOfDate() const { return _meshDirty || IsMeshStale(); }
    /// Up to date, with the object's mesh modifiers applied.
    const UiMesh& Mesh();
    /// These describe the mesh that `Mesh` last gave. No two meshes have the same version.
    std::uint64_t MeshVersion() const { return _meshVersion; }
    const Rect& MeshExtent() const { return _meshExtent; }
    /// A rectangle of that mesh, in local space, that is sure to be opaque, so that it hides what was drawn there
    /// before it. None for a see-through colour, a material, or a mesh modifier.
    const std::optional<Rect>& OpaqueRect() const { return _opaqueRect; }

    /// Null draws as white.
    virtual const Texture* MainTexture() const { return nullptr; }
    virtual const Material* DrawMaterial() const { return _material.Get(); }

protected:
    /// Fills the empty `mesh`.
    virtual void BuildMesh(UiMesh& mesh) = 0;
    /// For a mesh that depends on more than the graphic's own values.
    virtual bool IsMeshStale() const { return false; }
    /// Where the mesh that `BuildMesh` makes covers its rectangle with pixels of full opacity, in the graphic's own
    /// colour; only asked of an opaque colour without a material.
    virtual std::optional<Rect> OpaqueArea() const { return std::nullopt; }
    /// Marks the mesh, and the layout that may depend on its size.
    void MarkContentChanged();

    void OnEnabled() override { MarkContentChanged(); }
    void OnDisabled() override { MarkContentChanged(); }
    void OnRectResized() override { MarkMeshDirty(); }

private:
    DESCRIBED(Graphic);

    void RebuildMesh();

    Color _color = Color::White();
    bool _takesHits = true;
    Shared<Material> _material;
    UiMesh _mesh;
    Rect _meshExtent;
    std::optional<Rect> _opaqueRect;
    std::uint64_t _meshVersion = 0;
    bool _meshDirty = true;
};

/// Stops pointers over its rectangle and draws nothing.
class HitArea : public Graphic {
protected:
    void BuildMesh(UiMesh& /*mesh*/) override {}
};

}  // namespace Brantel
