/*
 * Answers ray and overlap queries in three stages. BodyList offers the bodies near the query's
 * bounds, IsSeen drops those that the layers or trigger setting exclude, and Geometry makes the
 * exact test. Results go straight into the caller's span, whose size caps them. Raycast is
 * RaycastAll with room for one hit.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/physics/body_list.h"
#include "platform/physics/character_capsule.h"

namespace Brantel::Physics {
namespace {

/// Stands in for an unlimited distance.
constexpr float kLongestRay = 1e7f;

// Default and Hit act alike here; only Ignore hides triggers. The radius test spares boxes the
// dynamic_cast.
bool IsSeen(const Body& body, LayerMask layers, Triggers triggers) {
    if (!layers.Contains(body.Layer()) || (triggers == Triggers::Ignore && body.collider->IsTrigger())) return false;
    const auto* capsule = body.shape.radius > 0.0 ? dynamic_cast<const CharacterCapsule*>(body.collider) : nullptr;
    return capsule == nullptr || capsule->DetectsCollisions();
}

int Overlap(const Geometry::Shape& shape, LayerMask layers, std::span<Ref<Collider>> found, Triggers triggers) {
    std::size_t count = 0;
    BodyList::Instance().ForEachNear(shape.Enclosure(), [&](const Body& body) {
        // Once `found` is full, the remaining bodies are passed over before any costly test.
        if (count < found.size() && IsSeen(body, layers, triggers) && Geometry::Overlap(shape, body.shape)) {
            found[count++] = body.collider;
        }
    });
    return static_cast<int>(count);
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float distance, LayerMask layers, Triggers triggers) {
    RayHit hit;
    return RaycastAll(ray, distance, layers, {&hit, 1}, triggers) > 0 ? std::optional(hit) : std::nullopt;
}

int RaycastAll(const Ray& ray, float distance, LayerMask layers, std::span<RayHit> hits, Triggers triggers) {
    // Written as a negation so that a NaN distance is turned away too.
    if (!(distance > 0.0f) || ray.direction == Math::kZero) return 0;
    // An infinite distance would turn a zero component of the direction into NaN in the product
    // below.
    distance = std::min(distance, kLongestRay);
    const Geometry::Point motion = Geometry::Point(ray.direction) * double{distance};
    Bounds region{ray.origin, ray.origin};
    region.Encapsulate(ray.PointAt(distance));

    std::size_t count = 0;
    BodyList::Instance().ForEachNear(region, [&](const Body& body) {
        if (!IsSeen(body, layers, triggers)) return;
        const std::optional<Geometry::Impact> impact = Geometry::CastLine(ray.origin, motion, body.shape);
        if (!impact) return;
        const RayHit hit{body.collider, impact->point, impact->normal, static_cast<float>(impact->fraction * distance)};
        // Hits stay sorted by distance, and a tie goes behind those already there. When `hits` is
        // full, a place at its end means that this one is farther than those kept; an empty span
        // also ends here.
        const auto place = std::ranges::upper_bound(hits.first(count), hit.Distance, {}, &RayHit::Distance);
        if (place == hits.end()) return;
        // With room for two and hits at 3 and 7, a new one at 5 takes index 1, the count stays 2
        // and the 7 drops out.
        count = std::min(count + 1, hits.size());
        std::shift_right(place, hits.first(count).end(), 1);
        *place = hit;
    });
    return static_cast<int>(count);
}

int OverlapSphere(Vector3 center, float radius, LayerMask layers, std::span<Ref<Collider>> found, Triggers triggers) {
    return Overlap({.center = center, .radius = std::abs(radius)}, layers, found, triggers);
}

int OverlapBox(Vector3 center, Vector3 halfSize, Quaternion rotation, LayerMask layers, std::span<Ref<Collider>> found,
               Triggers triggers) {
    return Overlap({center, glm::mat3_cast(glm::dquat(rotation)), glm::abs(halfSize)}, layers, found, triggers);
}

}  // namespace Brantel::Physics
