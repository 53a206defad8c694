/*
 * Derives a rectangle's size and local position from its anchors, pivot, anchored position and
 * size delta, all relative to the nearest rectangle above. The setters here write those fields and
 * end in `Refresh`, which stores the position, passes a changed size down to the children and then
 * announces it to layout, components and listeners. The local rectangle has its origin at the
 * pivot, so moving a rectangle leaves its local rectangle, and thus its children, as they are.
 */
#include "platform/canvas/rect_transform.h"

#include <utility>

#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/canvas/layout/layout.h"
#include "platform/canvas/rect_placement.h"
#include "platform/canvas/ui_component.h"
#include "platform/render/camera.h"

namespace Brantel {
namespace {

// An overlay has no camera, so its rays start this far in front of what they test.
constexpr float kOverlayEyeDistance = 10000;

std::array<Vector3, 4> CornersOf(const Rect& rect) {
    const Vector2 high = rect.Max();
    return {{{rect.x, rect.y, 0}, {rect.x, high.y, 0}, {high.x, high.y, 0}, {high.x, rect.y, 0}}};
}

/// Towards an ancestor this stays clear of world space, so it is exact even while that ancestor is scaled to nothing.
Matrix4 MatrixBetween(const Transform& from, const Transform& to) {
    if (!from.GetObject().IsDescendantOf(to)) return to.WorldToLocal() * from.LocalToWorld();
    Matrix4 matrix(1);
    for (const Transform* step = &from; step != &to; step = step->Parent().Get()) {
        // The parent's step goes on the left, since a point passes through the child's transform
        // first.
        matrix = Math::Compose(step->LocalPosition(), step->LocalRotation(), step->LocalScale()) * matrix;
    }
    return matrix;
}

template <class Project>
Rect Enclose(const std::array<Vector3, 4>& corners, Project project) {
    // Starts inside out, so that the first corner sets both bounds.
    Vector2 low(Math::kInfinity);
    Vector2 high(-Math::kInfinity);
    for (const Vector3& corner : corners) {
        const Vector2 point = project(corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromMinMax(low, high);
}

}  // namespace

DESCRIBE(RectTransform) {
    FIELD(_anchorMin);
    FIELD(_anchorMax);
    FIELD(_pivot);
    FIELD(_anchoredPosition);
    FIELD(_sizeDelta);
    FIELD(_placement);
    AFTER_LOAD(ApplyPlacement);
    ON_CHANGED(Refresh);
}

RectTransform* RectTransform::Of(const SceneObject& object) {
    return dynamic_cast<RectTransform*>(&object.GetTransform());
}

int RectTransform::ExecutionOrder() const {
    return kRectExecutionOrder;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    _sizeDelta = max - min;
    // Must use the pivot in force now. Offsets 10 and -30 with pivot 0.5 give a delta of -40 and a
    // position of -10.
    _anchoredPosition = min + _sizeDelta * _pivot;
    Refresh();
}

void RectTransform::FillParent() {
    // Written directly, since the `Refresh` in `SetAnchors` covers these fields too.
    _sizeDelta = _anchoredPosition = Vector2(0);
    SetAnchors(Vector2(0), Vector2(1));
}

void RectTransform::SetSize(Vector2 size) {
    // The delta is what comes on top of the share spanned by the anchors: a width of 300 under a
    // 400 wide parent with anchors 0 and 1 needs -100.
    SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

void RectTransform::SetSize(RectAxis axis, float size) {
    Vector2 delta = _sizeDelta;
    delta[axis] = size - ParentRect().Size()[axis] * (_anchorMax - _anchorMin)[axis];
    SetSizeDelta(delta);
}

// `start` is the lower edge in the parent's local space. Size and position are both written before
// the single `Refresh`, so listeners do not see one without the other.
void RectTransform::SetSpan(RectAxis axis, float start, float size) {
    const Rect parent = ParentRect();
    _sizeDelta[axis] = size - parent.Size()[axis] * (_anchorMax - _anchorMin)[axis];
    // Start 10, size 100 and pivot 0.5 put the pivot at 60; the anchor point is then taken off to
    // get the anchored position.
    _anchoredPosition[axis] = start + size * _pivot[axis] - AnchorPoint(parent)[axis];
    Refresh();
}

Rect RectTransform::LocalRect() const {
    // Equal anchors span none of the parent, so its size cancels out and the climb through the
    // ancestors can be skipped.
    return LocalRectWithin(_anchorMin == _anchorMax ? Rect{} : ParentRect());
}

Rect RectTransform::ParentRect() const {
    // Ancestors without a rectangle are passed over. With none above, the result is an empty
    // rectangle and the anchors contribute nothing.
    for (const SceneObject* above = GetObject().ParentPointer(); above != nullptr; above = above->ParentPointer()) {
        if (const RectTransform* rect = Of(*above)) return rect->LocalRect();
    }
    return {};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    std::array<Vector3, 4> corners = CornersOf(LocalRect());
    for (Vector3& corner : corners) {
        corner = TransformPoint(corner);
    }
    return corners;
}

// Returns the upright box around the four corners, which is larger than the rectangle itself when
// it is turned within that space.
Rect RectTransform::RectIn(const Transform& space) const {
    const Matrix4 toSpace = MatrixBetween(*this, space);
    return Enclose(CornersOf(LocalRect()), [&](Vector3 corner) { return Math::TransformPoint(toSpace, corner); });
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screen, const Camera* camera) const {
    const Vector3 scale = WorldScale();
    // A rectangle flattened to zero on either axis has no way back from world to local
    // coordinates.
    if (scale.x == 0 || scale.y == 0) return std::nullopt;
    // Without a camera, screen coordinates are used directly as world X and Y, and the ray runs
    // straight forward.
    const Ray ray = camera != nullptr ? camera->ScreenPointToRay(screen)
                                      : Ray(Vector3(screen, Position().z - kOverlayEyeDistance), Math::kForward);
    const std::optional<float> distance = Plane::Through(Position(), Forward()).Intersect(ray);
    // The ray does not meet the rectangle's plane, for instance because it is seen edge on.
    if (!distance) return std::nullopt;
    return Vector2(InverseTransformPoint(ray.PointAt(*distance)));
}

bool RectTransform::ContainsScreenPoint(Vector2 screen, const Camera* camera) const {
    const std::optional<Vector2> local = ScreenToLocal(screen, camera);
    return local && LocalRect().Contains(*local);
}

Rect RectTransform::ScreenRect(const Camera* camera) const {
    return Enclose(WorldCorners(),
                   [&](Vector3 corner) { return camera != nullptr ? camera->WorldToScreenPoint(corner) : corner; });
}

void RectTransform::Mirror(RectAxis axis, bool descendants) {
    _pivot[axis] = 1 - _pivot[axis];
    _anchoredPosition[axis] = -_anchoredPosition[axis];
    // The anchors swap roles so that the minimum stays the lower one: 0.1 and 0.4 become 0.6 and
    // 0.9. `exchange` yields the old maximum after the new one has been computed from the old
    // minimum.
    _anchorMin[axis] = 1 - std::exchange(_anchorMax[axis], 1 - _anchorMin[axis]);
    Refresh();
    if (!descendants) return;
    for (const Ref<SceneObject>& child : GetObject().Children()) {
        // A child without a rectangle ends the descent on its branch.
        if (RectTransform* rect = Of(*child)) rect->Mirror(axis, true);
    }
}

void RectTransform::OnLocalPositionSet() {
    // The inverse of the position step in `Refresh`. Without it, the next `Refresh` would put the
    // rectangle back where its old anchored position says.
    _anchoredPosition = Vector2(LocalPosition()) - AnchorPoint(ParentRect());
}

void RectTransform::Assign(Vector2& field, Vector2 value) {
    if (field == value) return;
    field = value;
    Refresh();
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
    // The pivot picks the point between the anchors: anchors 0.25 and 0.75 with pivot 0.5 in a
    // parent running from 0 to 400 give 200.
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

Rect RectTransform::LocalRectWithin(const Rect& parent) const {
    const Vector2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // The pivot is the origin, so a 200 by 100 rectangle with a centred pivot starts at -100, -50.
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

void RectTransform::Refresh() {
    const Rect parent = ParentRect();
    // Anchors govern X and Y; the depth is kept as it was.
    StoreLocalPosition(Vector3(AnchorPoint(parent) + _anchoredPosition, LocalPosition().z));
    // Children depend on this rectangle alone, so an unchanged one ends the descent. They are
    // refreshed before the announcement, so that listeners here find the sizes below up to date.
    if (const Rect rect = LocalRectWithin(parent); rect != _knownRect) {
        _knownRect = rect;
        _resizeUnannounced = true;
        RefreshChildren(GetObject());
    }
    // While inactive, the flag stays set, and a later `Refresh` of the active object makes the
    // announcement even if the size no longer changes.
    if (_resizeUnannounced && GetObject().IsActiveInHierarchy()) AnnounceResize();
}

// Here and below, lists are walked by index because a listener may change them.
void RectTransform::RefreshChildren(const SceneObject& parent) {
    for (size_t i = 0; i < parent.ChildSpan().size(); ++i) {
        const SceneObject& child = *parent.ChildSpan()[i];
        if (RectTransform* rect = Of(child)) {
            rect->Refresh();
        } else {
            // Rectangles further down still measure themselves against the same rectangle above,
            // so the walk goes through plain objects.
            RefreshChildren(child);
        }
    }
}

void RectTransform::AnnounceResize() {
    // Cleared first, so that a listener that resizes this rectangle again sets it anew and gets an
    // announcement of its own.
    _resizeUnannounced = false;
    Layout::MarkDirty(*this);
    for (size_t i = 0; i < GetObject().ComponentSpan().size(); ++i) {
        auto* component = dynamic_cast<UiComponent*>(GetObject().ComponentSpan()[i].get());
        // Components that have not been created yet are left out.
        if (component != nullptr && component->IsCreated()) {
            Diagnostics::Guard([&] { component->OnRectResized(); });
        }
    }
    Diagnostics::Guard([&] { Resized(); });
}

void RectTransform::ApplyPlacement() {
    // Taken out as it is applied, so a placement takes effect once and does not overwrite later
    // changes. The `Refresh` below is still needed when there was no placement.
    if (const Shared<RectPlacement> placement = std::exchange(_placement, nullptr)) placement->ApplyTo(*this);
    Refresh();
}

}  // namespace Brantel
