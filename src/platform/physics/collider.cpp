#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/physics/body_list.h"
#include "platform/scene/transform.h"

namespace Brantel {
namespace {

/// Rounding leaves specks in the axes of a quarter or half turn; without them such a box's faces are exactly square to
/// the world.
glm::dmat3 CleanAxes(Quaternion rotation) {
    constexpr double kSpeck = 1e-6;
    glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    for (int axis = 0; axis < 3; ++axis) {
        axes[axis] = glm::normalize(axes[axis] * glm::step(kSpeck, glm::abs(axes[axis])));
    }
    return axes;
}

}  // namespace

void Collider::SetCenter(Vector3 center) {
    _center = center;
    NoteShapeChange();
}

Bounds Collider::WorldBounds() const {
    const Geometry::Shape shape = WorldShape();
    return {Vector3(shape.center - shape.Reach()), Vector3(shape.center + shape.Reach())};
}

Geometry::Shape Collider::WorldShape() const {
    const Transform& transform = GetTransform();
    Geometry::Shape shape;
    shape.center = Geometry::Point(transform.Position()) + Geometry::Point(transform.TransformVector(_center));
    shape.axes = CleanAxes(transform.Rotation());
    Measure(shape, glm::abs(transform.WorldScale()));
    return shape;
}

void Collider::OnEnabled() {
    BodyList::Instance().Add(*this);
}

void Collider::OnDisabled() {
    if (GetObject().IsActiveInHierarchy()) return;
    ++_activation;
    BodyList::Instance().Remove(*this);
}

void Collider::OnDestroyed() {
    BodyList::Instance().Remove(*this);
}

void Collider::NoteShapeChange() {
    BodyList::Instance().MarkChanged(*this);
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    NoteShapeChange();
}

void BoxCollider::Measure(Geometry::Shape& shape, Geometry::Point scale) const {
    shape.halfSize = Geometry::Point(glm::abs(_size)) * scale * 0.5;
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    NoteShapeChange();
}

void SphereCollider::Measure(Geometry::Shape& shape, Geometry::Point scale) const {
    shape.radius = std::abs(_radius) * std::max({scale.x, scale.y, scale.z});
}

DESCRIBE(Collider) {
    FIELD(_center);
    FIELD(_isTrigger);
    FIELD(_isMover);
    ON_CHANGED(NoteShapeChange);
}

DESCRIBE(BoxCollider) {
    FIELD(_size);
}

DESCRIBE(SphereCollider) {
    FIELD(_radius);
}

}  // namespace Brantel
