#pragma once

#include <string>

#include "platform/scene/component.h"
#include "runner/track/entities/entity_type.h"

namespace Brantel::Vovezur {

/// Marks a collider that belongs to an entity on an object above it.
class EntityChildCollider : public Component, public IEntityProvider {
public:
    /// Its own type, or else that of the nearest entity above.
    Shared<EntityType> GetEntityType() const override;
    CollisionDirectionForEntity CollisionDirections() const override { return _collisionDirections; }
    std::string AnalyticsId() const override { return _analyticsId; }

private:
    DESCRIBED(EntityChildCollider);

    Shared<EntityType> _entityType;
    CollisionDirectionForEntity _collisionDirections = CollisionDirectionForEntity::All;
    std::string _analyticsId;
};

}  // namespace Brantel::Vovezur
