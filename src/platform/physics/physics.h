#pragma once

#include <optional>
#include <span>

#include "platform/base/maths.h"
#include "platform/base/ref.h"
#include "platform/scene/layer_table.h"

namespace Brantel {

class Collider;

/// Whether a query sees trigger volumes. By default it does.
enum class Triggers { Default, Ignore, Hit };

struct RayHit {
    Ref<Collider> Other;
    Vector3 Point = Math::kZero;
    Vector3 Normal = Math::kZero;
    float Distance = 0.0f;
};

/// Queries over all active and enabled colliders. None allocates. A ray does not hit a collider that it starts inside.
namespace Physics {

/// The nearest hit.
std::optional<RayHit> Raycast(const Ray& ray, float distance, LayerMask layers, Triggers triggers = Triggers::Default);
/// Fills `hits` with the nearest hits, nearest first, and returns their number.
int RaycastAll(const Ray& ray, float distance, LayerMask layers, std::span<RayHit> hits,
               Triggers triggers = Triggers::Default);

/// These fill `found` as far as it has room, and return the number stored.
int OverlapSphere(Vector3 center, float radius, LayerMask layers, std::span<Ref<Collider>> found,
                  Triggers triggers = Triggers::Default);
int OverlapBox(Vector3 center, Vector3 halfSize, Quaternion rotation, LayerMask layers, std::span<Ref<Collider>> found,
               Triggers triggers = Triggers::Default);

/// The layers whose solids stop a capsule on `layer`, and with which it makes trigger pairs: all, but for what the
/// asset `layer_collisions` says.
LayerMask CollidingLayers(int layer);
void SetLayersCollide(int first, int second, bool collide);

}  // namespace Physics
}  // namespace Brantel
