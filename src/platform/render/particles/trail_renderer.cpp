/*
 * Builds a ribbon from the places its object has passed. Each late update ages the recorded
 * points, drops those past their time and, while emitting, lets Extend record the current
 * position. PrepareGeometry then turns each point into a pair of vertices and joins neighbors with
 * quads, asking SideAt which way the width runs. Points of several ribbons share one list, and the
 * `joined` flag marks where one ends and the next begins.
 */
#include "platform/render/particles/trail_renderer.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/render/particles/geometry_scratch.h"
#include "platform/render/particles/particle_looks.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/transform.h"

namespace Brantel {

DESCRIBE(TrailRenderer) {
    FIELD(_emitting);
    FIELD(_time);
    FIELD(_width);
    FIELD(_widthOverLife);
    FIELD(_colorOverLife);
    FIELD(_minVertexDistance);
    FIELD(_flat);
    FIELD(_additive);
    METHOD(SetEmitting);
    METHOD(Clear);
}

std::optional<Bounds> TrailRenderer::WorldBounds() {
    if (_points.size() < 2) return std::nullopt;
    Bounds bounds{_points.front().position, _points.front().position};
    for (const Point& point : _points) {
        bounds.Encapsulate(point.position);
    }
    // The points run along the middle of the ribbon, so the box is widened to take in its edges.
    return bounds.Expanded(_width);
}

Renderer::Geometry TrailRenderer::PrepareGeometry(const Viewpoint& viewpoint) {
    if (_points.size() < 2) return {};
    // Vertices are stored relative to the newest point, which keeps their coordinates small far
    // from the world's origin. The returned matrix puts them back.
    const Vector3 origin = _points.back().position;
    GeometryScratch& scratch = GeometryScratch::Begin();
    for (std::size_t i = 0; i < _points.size(); ++i) {
        // With a time of 0.3, a point aged 0.15 has a life of 0.5. The default width curve then
        // gives half the width, a quarter to either side.
        const float life = Math::InverseLerp(0, _time, _points[i].age);
        const Vector3 center = _points[i].position - origin;
        const Vector3 side = SideAt(i, viewpoint) * (_width * _widthOverLife.Evaluate(life) / 2);
        const Color32 color(_colorOverLife.Evaluate(life));
        scratch.vertices.push_back({center - side, Math::kUp, {life, 0}, color});
        scratch.vertices.push_back({center + side, Math::kUp, {life, 1}, color});
        // A point that starts a ribbon adds its two vertices but no quad, which leaves the gap to
        // the ribbon before it.
        if (i > 0 && _points[i].joined) scratch.CloseQuad();
    }

    if (!_geometry) _geometry = MakeShared<Mesh>();
    _geometry->SetGeometry(scratch.vertices, scratch.indices);
    return {_geometry.Get(), Math::Compose(origin, Math::kNoRotation, Math::kOne)};
}

void TrailRenderer::OnWorldShifted(Vector3 offset) {
    for (Point& point : _points) {
        point.position += offset;
    }
}

void TrailRenderer::OnCreated() {
    if (!SharedMaterial()) SetSharedMaterial(MakeEffectMaterial(nullptr, _additive));
}

void TrailRenderer::OnDisabled() {
    Renderer::OnDisabled();
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    for (Point& point : _points) {
        // Aging comes before Extend, so a newly added head is drawn at age 0.
        point.age += FrameTime::Delta();
    }
    std::erase_if(_points, [this](const Point& point) { return point.age > _time; });
    if (_emitting) Extend(GetTransform().Position());
    // Saved after Extend, which needs last frame's value. Switching emission off and on between
    // two late updates therefore does not split the ribbon.
    _wasEmitting = _emitting;
}

void TrailRenderer::Extend(Vector3 position) {
    const bool joined = _wasEmitting && !_points.empty();
    // An object at rest adds no points, so its ribbon ages away; once the list is empty, the next
    // move starts a new one.
    if (joined && position == _points.back().position) return;

    // The head follows the object until it is far enough from the point before it to stay.
    const bool headIsLoose = joined && _points.size() > 1 && _points.back().joined &&
                             glm::distance(_points.back().position, _points.end()[-2].position) < _minVertexDistance;
    if (headIsLoose) _points.pop_back();
    _points.push_back({position, 0, joined});
}

Vector3 TrailRenderer::SideAt(std::size_t index, const Viewpoint& viewpoint) const {
    if (_flat) return GetTransform().Right();
    // Takes the direction from the neighbors on both sides, or from one at a ribbon's end, without
    // reaching across into another ribbon.
    const std::size_t before = index > 0 && _points[index].joined ? index - 1 : index;
    const std::size_t after = index + 1 < _points.size() && _points[index + 1].joined ? index + 1 : index;
    const Vector3 along = _points[after].position - _points[before].position;
    // The cross product is at right angles to both the view and the ribbon, which turns the flat
    // side to the camera.
    return Math::Normalized(glm::cross(viewpoint.DirectionTo(_points[index].position), along));
}

}  // namespace Brantel
