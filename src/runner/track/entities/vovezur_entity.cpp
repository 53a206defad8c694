/*
 * Switches an entity's scene object on and off; only switching off spreads to the linked entities.
 */
#include "runner/track/entities/vovezur_entity.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(VovezurEntity) {
    FIELD(_entityType);
    FIELD(_linkedEntities);
}

DESCRIBE(EntityTypeReference) {
    FIELD(Train);
    FIELD(MovingTrain);
    FIELD(Ramp);
    FIELD(Ground);
    FIELD(Gate);
}

void VovezurEntity::Enable() {
    GetObject().SetActive(true);
}

void VovezurEntity::Disable() {
    if (!GetObject().IsActiveInHierarchy()) return;
    // Must come before the loop: if two entities link to each other, the second call finds the
    // first already inactive and returns.
    GetObject().SetActive(false);
    for (const Ref<VovezurEntity>& linked : _linkedEntities) {
        if (linked) linked->Disable();
    }
}

void VovezurEntity::Spawn() {
    GetObject().SetActive(true);
}

}  // namespace Brantel::Vovezur
