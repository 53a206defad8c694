#pragma once

#include "platform/physics/geometry.h"
#include "platform/scene/component.h"

namespace Brantel {

/// A solid or a trigger volume that follows its transform. Queries see it, where it is at that moment, while it is
/// active and enabled.
class Collider : public Component {
public:
    /// A trigger stops nothing; it reports what comes into it (see `TriggerListener`).
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    /// Triggers are reported only for pairs with a mover in them. The character's capsule is one; mark any other
    /// collider that travels to meet triggers, such as a magnet's reach or a camera's probe.
    bool IsMover() const { return _isMover; }
    void SetMover(bool isMover) { _isMover = isMover; }

    /// In local space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

    /// The tightest axis-aligned box in the world.
    Bounds WorldBounds() const;
    Geometry::Shape WorldShape() const;
    /// Moves on whenever the object is deactivated, as when a pool takes it back.
    int Activation() const { return _activation; }

protected:
    void OnCreated() override { WatchTransform(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnTransformChanged() override { NoteShapeChange(); }

    /// Sets `halfSize` and `radius` for the object's scale, which is positive on every axis.
    virtual void Measure(Geometry::Shape& shape, Geometry::Point scale) const = 0;
    void NoteShapeChange();

private:
    DESCRIBED(Collider);
    friend class BodyList;

    static constexpr int kNoBody = -1;

    Vector3 _center = Math::kZero;
    bool _isTrigger = false;
    bool _isMover = false;

    int _body = kNoBody;
    int _activation = 0;
};

class BoxCollider : public Collider {
public:
    /// In local space.
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

private:
    DESCRIBED(BoxCollider);

    void Measure(Geometry::Shape& shape, Geometry::Point scale) const override;

    Vector3 _size = Math::kOne;
};

/// Grows with the largest axis of its object's scale.
class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    DESCRIBED(SphereCollider);

    void Measure(Geometry::Shape& shape, Geometry::Point scale) const override;

    float _radius = 0.5f;
};

/// For a component that wants to know when a collider of its object meets or leaves another, where one of the two is a
/// trigger, one is a mover, and their layers collide. Disabled components are told too.
///
/// Calls come once a frame, after the animators: first the entries in the order in which they happened, then the exits.
/// The whole way since the last frame counts, so a thin trigger crossed in one frame gives an entry and an exit.
/// Disabling a collider gives no exit; switching it off and on within a frame gives nothing.
class TriggerListener {
public:
    virtual void OnTriggerEntered(Collider& /*other*/) {}
    virtual void OnTriggerExited(Collider& /*other*/) {}

protected:
    virtual ~TriggerListener() = default;
};

}  // namespace Brantel
