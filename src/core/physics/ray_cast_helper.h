#pragma once

#include <array>

#include "platform/physics/physics.h"

namespace Brantel {

/// Ray casts that leave their hit in a shared buffer: read it before the next cast. A miss leaves the buffer as it was.
class RayCastHelper {
public:
    static inline std::array<RayHit, 1> LastResult;

    static bool Raycast(const Ray& ray, float distance, LayerMask layers, Triggers triggers = Triggers::Default) {
        return Physics::RaycastAll(ray, distance, layers, LastResult, triggers) > 0;
    }
    static bool Raycast(Vector3 origin, Vector3 direction, float distance, LayerMask layers,
                        Triggers triggers = Triggers::Default) {
        return Raycast(Ray(origin, direction), distance, layers, triggers);
    }
    static bool Raycast(Vector3 origin, Vector3 direction, LayerMask layers) {
        return Raycast(origin, direction, Math::kInfinity, layers);
    }

    /// For callers that depend on getting the nearest hit, which the physics gives to every cast. So no scratch buffer
    /// of a few hits is searched for it, and a ray through more colliders than such a buffer holds cannot hide the
    /// nearest one.
    static bool RaycastNearest(Vector3 origin, Vector3 direction, float distance, LayerMask layers) {
        return Raycast(origin, direction, distance, layers);
    }
};

}  // namespace Brantel
