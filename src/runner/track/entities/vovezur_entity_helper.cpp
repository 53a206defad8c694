#include "runner/track/entities/vovezur_entity_helper.h"

#include <span>

#include "core/physics/ray_cast_helper.h"
#include "platform/physics/collider.h"
#include "runner/track/entities/vovezur_entity.h"
#include "runner/track/world_constants.h"

namespace Brantel::Vovezur {
namespace {

using Colliders = std::span<Ref<Collider>>;

/// Repeats the query with more room until everything fits. The result is valid until the next call. Held to the
/// first hundred, a crowded stretch would lose the rest: a revive's clearing ahead of the runner would leave those
/// obstacles standing, to be run into at once.
template <class Query>
Colliders FindAllColliders(Query query) {
    constexpr size_t kInitialRoom = 100;
    static std::vector<Ref<Collider>> colliderCache(kInitialRoom);
    for (;;) {
        const size_t count = query(colliderCache);
        if (count < colliderCache.size()) return {colliderCache.data(), count};
        colliderCache.resize(count * 2);
    }
}

}  // namespace

void VovezurEntityHelper::FindEntitiesWithinSphere(Vector3 position, float radius,
                                                   std::vector<Ref<VovezurEntity>>& found, LayerMask layers) {
    const auto query = [&](Colliders room) { return Physics::OverlapSphere(position, radius, layers, room); };
    found.clear();
    for (const Ref<Collider>& collider : FindAllColliders(query)) {
        if (const auto entity = collider->GetComponent<VovezurEntity>()) found.push_back(entity);
    }
}

std::vector<Ref<VovezurEntity>> VovezurEntityHelper::FindEntitiesWithinBox(float startZ, float distance) {
    const Vector3 halfSize(WorldConstants::TotalWidth, DefaultBoxHeight, distance / 2);
    const Vector3 center(0.0f, halfSize.y, startZ + halfSize.z);
    const auto query = [&](Colliders room) {
        return Physics::OverlapBox(center, halfSize, Math::kNoRotation, LayerMask::Everything(), room);
    };
    std::vector<Ref<VovezurEntity>> found;
    for (const Ref<Collider>& collider : FindAllColliders(query)) {
        Ref<VovezurEntity> entity = collider->GetComponent<VovezurEntity>();
        const Ref<SceneObject> parent = collider->GetObject().Parent();
        if (!entity && parent) entity = parent->GetComponent<VovezurEntity>();
        if (entity) found.push_back(entity);
    }
    return found;
}

std::vector<Ref<VovezurEntity>> VovezurEntityHelper::FindEntitiesInDirection(Vector3 start, Vector3 direction,
                                                                             float distance, LayerMask layers) {
    if (!RayCastHelper::Raycast(start, direction, distance, layers)) return {};
    const auto entity = RayCastHelper::LastResult[0].Other->GetComponent<VovezurEntity>();
    if (!entity) return {};
    return {entity};
}

}  // namespace Brantel::Vovezur
