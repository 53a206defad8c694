/*
 * Finds the entity type for a collider, looking further up when it has none itself.
 */
#include "runner/character/collision/entity_child_collider.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(EntityChildCollider) {
    FIELD(_entityType);
    FIELD(_collisionDirections);
    FIELD(_analyticsId);
}

Shared<EntityType> EntityChildCollider::GetEntityType() const {
    if (_entityType) return _entityType;
    // Starts at the parent, since a search from this object could find this component and recurse
    // without end.
    const Ref<SceneObject> parent = GetObject().Parent();
    const Ref<IEntityProvider> entity = parent ? parent->GetComponentInParent<IEntityProvider>() : nullptr;
    return entity ? entity->GetEntityType() : nullptr;
}

}  // namespace Brantel::Vovezur
