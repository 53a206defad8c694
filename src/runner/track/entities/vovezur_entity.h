#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "runner/track/entities/entity_type.h"

namespace Brantel::Vovezur {

/// Anything on the track that can be hit or stood on, or that is spawned and despawned with its chunk.
class VovezurEntity : public Component, public IEntityProvider {
public:
    Shared<EntityType> GetEntityType() const override { return _entityType; }
    CollisionDirectionForEntity CollisionDirections() const override { return CollisionDirectionForEntity::All; }
    std::string AnalyticsId() const override { return ObjectName(); }

    virtual void Enable();
    /// Takes the linked entities with it, unless it is inactive already.
    virtual void Disable();
    virtual void Spawn();
    virtual void Despawn() {}

private:
    DESCRIBED(VovezurEntity);

    Shared<EntityType> _entityType;
    std::vector<Ref<VovezurEntity>> _linkedEntities;
};

/// The entity types by which the runner's graphics tell what it has landed on.
class EntityTypeReference : public Component {
public:
    Shared<EntityType> Train;
    Shared<EntityType> MovingTrain;
    Shared<EntityType> Ramp;
    Shared<EntityType> Ground;
    Shared<EntityType> Gate;
};

}  // namespace Brantel::Vovezur
