#pragma once

#include "platform/base/event.h"
#include "platform/physics/collider.h"

namespace Brantel {

/// A solid that the capsule ran into.
struct CapsuleContact {
    Ref<Collider> Other;
    /// On the solid. Against an upright wall it is the middle of the stretch that the capsule's straight part touches.
    Vector3 Point = Math::kZero;
    /// Out of the solid. On a face it is exactly the face's normal.
    Vector3 Normal = Math::kUp;
};

/// An upright capsule that is moved by code and slides along what is in its way, keeping its skin's width from it. It
/// has no gravity and climbs no steps; slopes up to the limit it climbs by sliding. Writing to the transform places it
/// without a test.
class CharacterCapsule : public Collider {
public:
    CharacterCapsule() { SetMover(true); }

    /// For each contact of a move, in the order met: inside `Move`, once the capsule stands in its new place.
    Event<CapsuleContact> Contacted;

    /// From end to end, in local space.
    float Height() const { return _height; }
    void SetHeight(float height);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float SkinWidth() const { return _skinWidth; }
    void SetSkinWidth(float width) { _skinWidth = width; }
    /// When off, rays and overlap queries do not see it. What stops its own moves, and which triggers
    /// it meets, depends on its layer alone.
    bool DetectsCollisions() const { return _detectCollisions; }
    void SetDetectsCollisions(bool detect) { _detectCollisions = detect; }

    /// Moves by a world offset, however small or large. It first leaves any solid that has come into it, though never
    /// downward.
    void Move(Vector3 motion);

private:
    DESCRIBED(CharacterCapsule);

    void Measure(Geometry::Shape& shape, Geometry::Point scale) const override;

    float _height = 2.0f;
    float _radius = 0.5f;
    float _skinWidth = 0.08f;
    /// In degrees.
    float _slopeLimit = 55.0f;
    bool _detectCollisions = true;
};

}  // namespace Brantel
