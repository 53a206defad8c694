#pragma once

#include <cstdint>

#include "platform/base/maths.h"
#include "platform/scene/component.h"

namespace Brantel {

/// An object's pose. Every object has exactly one; the hierarchy itself is on `SceneObject`. World values are worked
/// out when they are read, and are never stale.
class Transform : public Component {
public:
    const Vector3& LocalPosition() const { return _localPosition; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    const Vector3& LocalScale() const { return _localScale; }
    Vector3 LocalEulerAngles() const { return Math::ToEuler(_localRotation); }
    /// Setting the value that is already there counts as no change.
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Math::FromEuler(degrees)); }
    void SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale);
    /// No offset, no rotation, unit scale.
    void ResetLocalPose() { SetLocalPose(Math::kZero, Math::kNoRotation, Math::kOne); }

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const {
        if (_stale) UpdateWorld();
        return _worldRotation;
    }
    Vector3 EulerAngles() const { return Math::ToEuler(Rotation()); }
    /// The scale along the object's own axes in the world; exact unless a rotated parent is scaled unevenly.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Math::FromEuler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Right() const { return Rotation() * Math::kRight; }
    Vector3 Up() const { return Rotation() * Math::kUp; }
    Vector3 Forward() const { return Rotation() * Math::kForward; }

    void Translate(Vector3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns about the object's own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(_localRotation * Math::FromEuler(degrees)); }
    void RotateAround(Vector3 worldPoint, Vector3 worldAxis, float degrees);
    void LookAt(Vector3 worldPoint, Vector3 up = Math::kUp);

    const Matrix4& LocalToWorld() const {
        if (_stale) UpdateWorld();
        return _localToWorld;
    }
    /// An axis of zero scale maps to zero, here and in the inverse operations below.
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 point) const { return Math::TransformPoint(LocalToWorld(), point); }
    Vector3 TransformVector(Vector3 vector) const { return Math::TransformVector(LocalToWorld(), vector); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const { return InverseTransformVector(point - Position()); }
    Vector3 InverseTransformVector(Vector3 vector) const;
    Vector3 InverseTransformDirection(Vector3 direction) const { return glm::conjugate(Rotation()) * direction; }

    /// Never 0, and different after every change to this transform or to one above it. To be told instead of polling,
    /// see `Component::WatchTransform`.
    uint64_t WorldVersion() const {
        if (_stale) UpdateWorld();
        return _worldVersion;
    }

    Ref<Transform> Parent() const { return ParentPointer(); }
    void SetParent(ObjectArgument parent, Keep keep = Keep::WorldPose) { GetObject().SetParent(parent, keep); }

protected:
    /// For a subclass that keeps values of its own in step with the local position: called after any change to it but
    /// one made by `StoreLocalPosition`.
    virtual void OnLocalPositionSet() {}
    void StoreLocalPosition(Vector3 position);

private:
    DESCRIBED(Transform);
    friend class Component;
    friend class SceneObject;

    Transform* ParentPointer() const;
    void SetWorldScale(Vector3 scale);
    void Invalidate();
    void UpdateWorld() const;

    Vector3 _localPosition = Math::kZero;
    Quaternion _localRotation = Math::kNoRotation;
    Vector3 _localScale = Math::kOne;

    // When a transform is stale, so are all below it.
    mutable bool _stale = true;
    bool _watched = false;
    mutable uint64_t _worldVersion = 0;
    mutable Quaternion _worldRotation = Math::kNoRotation;
    mutable Matrix4 _localToWorld{1.0f};
};

}  // namespace Brantel
