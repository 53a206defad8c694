/*
 * Stores a local pose and works out the world pose from it and the parent's when it is needed.
 * Setters change local values and mark the cached world values stale from this transform down;
 * UpdateWorld computes them again. World setters convert into the parent's space and end in the
 * local setters.
 */
#include "platform/scene/transform.h"

#include "platform/base/describe.h"

namespace Brantel {
namespace {

/// Versions come from one counter, so a transform that replaces another never repeats one of its versions.
uint64_t lastWorldVersion = 0;

// An axis flattened to zero cannot be undone, so it gives 0 instead of infinity or NaN: 6 by 2 is
// 3, 6 by 0 is 0.
Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        value[axis] = divisor[axis] == 0.0f ? 0.0f : value[axis] / divisor[axis];
    }
    return value;
}

}  // namespace

DESCRIBE(Transform) {
    FIELD(_localPosition, "position");
    FIELD(_localRotation, "rotation");
    FIELD(_localScale, "scale");
    ON_CHANGED(Invalidate);
}

void Transform::SetLocalPosition(Vector3 position) {
    if (position == _localPosition) return;
    StoreLocalPosition(position);
    OnLocalPositionSet();
}

void Transform::StoreLocalPosition(Vector3 position) {
    if (std::exchange(_localPosition, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation == _localRotation) return;
    // Kept at unit length because other methods use the conjugate as the inverse, which holds only
    // then.
    _localRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale) Invalidate();
}

void Transform::SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    SetLocalRotation(rotation);
    SetLocalScale(scale);
    // Last, so that OnLocalPositionSet runs with the new rotation and scale in place.
    SetLocalPosition(position);
}

// Projecting each column on its axis keeps the sign that a length would lose: an unrotated x scale
// of -2 gives -2.
Vector3 Transform::WorldScale() const {
    const Matrix4& matrix = LocalToWorld();
    return {glm::dot(Vector3(matrix[0]), Right()), glm::dot(Vector3(matrix[1]), Up()),
            glm::dot(Vector3(matrix[2]), Forward())};
}

void Transform::SetWorldScale(Vector3 scale) {
    // With a local scale of one, WorldScale shows what the ancestors contribute. If they give 2
    // and 6 is wanted, the local scale becomes 3.
    SetLocalScale(Math::kOne);
    SetLocalScale(DivideOrZero(scale, WorldScale()));
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = ParentPointer();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = ParentPointer();
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetRotation(rotation);
    SetPosition(position);
}

// Half a turn about the up axis through (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0).
void Transform::RotateAround(Vector3 worldPoint, Vector3 worldAxis, float degrees) {
    const Quaternion turn = Math::AngleAxis(degrees, worldAxis);
    SetPositionAndRotation(worldPoint + turn * (Position() - worldPoint), turn * Rotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
    if (worldPoint != Position()) SetRotation(Math::LookRotation(worldPoint - Position(), up));
}

Matrix4 Transform::WorldToLocal() const {
    Matrix4 matrix(glm::mat3(InverseTransformVector(Math::kRight), InverseTransformVector(Math::kUp),
                             InverseTransformVector(Math::kForward)));
    matrix[3] = Vector4(InverseTransformPoint(Math::kZero), 1.0f);
    return matrix;
}

// Undoes the outermost ancestor first, then this transform's rotation and finally its scale, the
// reverse of how they are applied.
Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    if (const Transform* parent = ParentPointer()) vector = parent->InverseTransformVector(vector);
    return DivideOrZero(glm::conjugate(_localRotation) * vector, _localScale);
}

Transform* Transform::ParentPointer() const {
    const SceneObject* parent = _object->_parent;
    return parent ? parent->_transform : nullptr;
}

void Transform::Invalidate() {
    // A stale transform has only stale ones below it, so the walk can stop. Watchers are thus told
    // once until the world values are computed again.
    if (std::exchange(_stale, true)) return;
    for (const SceneObject* child : _object->_children) {
        child->_transform->Invalidate();
    }
    if (!_watched) return;
    for (const auto& component : _object->_components) {
        if (component->_watchesTransform) component->OnTransformChanged();
    }
}

void Transform::UpdateWorld() const {
    _localToWorld = Math::Compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (const Transform* parent = ParentPointer()) {
        // Must come before the next line, which reads the parent's rotation directly and needs
        // this call to have brought it up to date.
        _localToWorld = parent->LocalToWorld() * _localToWorld;
        _worldRotation = parent->_worldRotation * _localRotation;
    }
    _worldVersion = ++lastWorldVersion;
    _stale = false;
}

}  // namespace Brantel
