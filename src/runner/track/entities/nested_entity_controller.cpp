/*
 * Passes a themed asset's spawning and despawning on to the entities beneath this object.
 */
#include "runner/track/entities/nested_entity_controller.h"

#include "platform/base/describe.h"
#include "runner/track/entities/vovezur_entity.h"
#include "runner/track/themes/themed_asset.h"

namespace Brantel::Vovezur {

DESCRIBE(NestedEntityController) {
    FIELD(_asset);
}

void NestedEntityController::OnCreated() {
    // Collected once, before either event is listened to. An entity put beneath this object later
    // is not in the list, and gets neither call.
    _nestedEntities = GetComponentsInChildren<VovezurEntity>();
    _asset->OnAssetSpawned.Add(this, &NestedEntityController::SpawnEntities);
    _asset->OnAssetDespawned.Add(this, &NestedEntityController::DespawnEntities);
}

void NestedEntityController::SpawnEntities() {
    for (const Ref<VovezurEntity>& entity : _nestedEntities) {
        entity->Spawn();
    }
}

void NestedEntityController::DespawnEntities() {
    for (const Ref<VovezurEntity>& entity : _nestedEntities) {
        entity->Despawn();
    }
}

}  // namespace Brantel::Vovezur
