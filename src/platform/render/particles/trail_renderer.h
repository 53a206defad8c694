#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/base/curve.h"
#include "platform/render/renderer.h"

namespace Brantel {

/// A ribbon that follows its object and fades behind it. Its u runs from 0 at the head to 1 at the end of its time.
class TrailRenderer : public Renderer {
    DESCRIBED(TrailRenderer);

public:
    /// While it does not emit, what is left fades away. Emitting again starts a separate ribbon.
    bool IsEmitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    /// Drops the ribbon, as after a jump to another place.
    void Clear() { _points.clear(); }

    std::optional<Bounds> WorldBounds() override;
    Geometry PrepareGeometry(const Viewpoint& viewpoint) override;
    void OnWorldShifted(Vector3 offset) override;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    struct Point {
        Vector3 position;
        float age = 0;
        /// Whether the ribbon leads here from the point before.
        bool joined = false;
    };

    /// After the scripts that move the object.
    int ExecutionOrder() const override { return 1000; }
    void OnLateUpdate() override;
    void Extend(Vector3 position);
    /// The direction across the ribbon at a point.
    Vector3 SideAt(std::size_t index, const Viewpoint& viewpoint) const;

    bool _emitting = true;
    /// How long a piece of the ribbon lasts, in seconds.
    float _time = 0.3f;
    float _width = 1;
    KeyframeCurve _widthOverLife = KeyframeCurve::Linear(0, 1, 1, 0);
    ColorGradient _colorOverLife;
    float _minVertexDistance = 1;
    /// Lies across the object's x instead of facing the camera.
    bool _flat = false;
    bool _additive = false;

    /// Oldest first.
    std::vector<Point> _points;
    bool _wasEmitting = false;
    Shared<Mesh> _geometry;
};

}  // namespace Brantel
