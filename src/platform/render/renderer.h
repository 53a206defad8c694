#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/described.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace Brantel {

/// Where a camera stands, for shapes that turn towards it.
struct Viewpoint {
    Vector3 position;
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
    bool orthographic = false;

    /// Not normalised.
    Vector3 DirectionTo(Vector3 point) const { return orthographic ? forward : point - position; }
};

/// A component that cameras draw while it is enabled: sub-mesh i with material i.
class Renderer : public Component {
    DESCRIBED(Renderer);

public:
    /// A mesh as it is to be drawn now. Null draws nothing.
    struct Geometry {
        const Mesh* mesh = nullptr;
        Matrix4 toWorld{1};
    };

    ~Renderer() override;

    /// The materials as they are, shared with other renderers. The first, or null when there is none.
    const std::vector<Shared<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<Shared<Material>> materials);
    Shared<Material> SharedMaterial() const;
    void SetSharedMaterial(Shared<Material> material);

    /// Replaces the shared materials by this renderer's own copies, once, and returns those.
    const std::vector<Shared<Material>>& OwnMaterials();
    Shared<Material> OwnMaterial();

    /// Orders transparent draws before their queue and distance do.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Hides the renderer from cameras, so that only a Painter or a command list draws it.
    void SetDrawnByOwner(bool byOwner) { _drawnByOwner = byOwner; }
    bool IsDrawnByOwner() const { return _drawnByOwner; }

    /// The renderer is drawn only while its distance from the eye is in this range, which gives levels of detail.
    bool IsShownAt(float distance) const { return distance >= _minDistance && distance < _maxDistance; }
    void SetDistanceRange(float minDistance, float maxDistance);

    /// Whether the last frame in the window showed it. While no frames are drawn, whether it is enabled.
    bool IsVisible() const;
    /// Called by the camera that shows it.
    void MarkVisible();

    /// Before the shaders bend and displace it. Empty when there is nothing to draw.
    virtual std::optional<Bounds> WorldBounds() = 0;
    virtual Geometry PrepareGeometry(const Viewpoint& viewpoint) = 0;
    /// The material of a sub-mesh, or null to skip it. Sub-meshes past the list take its last material.
    virtual const Material* MaterialFor(int subMesh) const;
    /// See `Graphics::ShiftWorld`.
    virtual void OnWorldShifted(Vector3 /*offset*/) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Unregister();

    std::vector<Shared<Material>> _materials;
    std::vector<Shared<Material>> _ownMaterials;
    int _sortingOrder = 0;
    float _minDistance = 0;
    float _maxDistance = 1e30f;
    bool _drawnByOwner = false;
    std::optional<std::size_t> _slot;
    std::int64_t _visibleInFrame = 0;
};

}  // namespace Brantel
