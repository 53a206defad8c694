/*
 * Places items by taking them from a named pool, using the prefab that the spawn system gives for
 * the spawner's visual. `SpawnItem` does the pool work, `SpawnPickup` builds on it to set up the
 * pickup, and `SingleSpawner` puts down one such item and remembers its transform.
 */
#include "runner/track/spawning/spawner.h"

#include <string_view>

#include <fmt/core.h>

#include "core/pooling/pool_manager.h"
#include "core/pooling/spawn_pool.h"
#include "core/systems/system_provider.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "runner/character/motor/character_motor.h"
#include "runner/powers/pickups/pickup.h"
#include "runner/powers/pickups/pickups_system.h"
#include "runner/track/spawning/spawn_system.h"

namespace Brantel::Vovezur {
namespace {

constexpr std::string_view kDefaultPoolName = "Default";

}  // namespace

DESCRIBE(Spawner) {
    FIELD(_visual);
    FIELD(_poolName);
}

DESCRIBE(SingleSpawner) {}

DESCRIBE(SpawnID) {
    FIELD(_spawner, RequiredInContent());
}

DESCRIBE(SpawnIDCollection) {
    FIELD(_loadedAssets);
    FIELD(DefaultAsset);
}

std::string_view Spawner::PoolName() const {
    return _poolName.empty() ? kDefaultPoolName : std::string_view(_poolName);
}

Ref<SceneObject> Spawner::SpawnItem(Vector3 position, Quaternion rotation, ObjectArgument parent) const {
    const Ref<SpawnPool> pool = PoolManager::Pools().GetOrCreate(PoolName());
    // The prefab is asked for at each spawn and not kept here, so the spawn system's present
    // answer counts. That system must be registered by then.
    return pool->Spawn(GetSystem<ISpawnSystem>()->GetSpawnPrefab(_visual), position, rotation, parent);
}

Ref<SceneObject> Spawner::SpawnPickup(Vector3 position, ObjectArgument parent, bool isInAir) const {
    const Ref<SceneObject> item = SpawnItem(position, Math::kNoRotation, parent);
    // Written at each spawn, because a pooled item can come back with the values of its last use.
    // An item without a pickup is returned as it is.
    if (const Ref<Pickup> pickup = item->GetComponentInChildren<Pickup>()) {
        pickup->IsInAir = isInAir;
        if (pickup->Rotator()) pickup->Rotator()->SpawnZ = position.z;
    }
    return item;
}

void SingleSpawner::Spawn(Vector3 position, ObjectArgument parent, Ref<CharacterMotor> /*motor*/) {
    // Refused before any pool is touched; `SpawnedTransform` keeps its earlier value.
    if (Visual() == SpawnerVisual::None) {
        Diagnostics::Warning(fmt::format("_visual is not set for Spawner {0}", Name()));
        return;
    }
    SpawnedTransform = &SpawnPickup(position, parent, false)->GetTransform();
}

}  // namespace Brantel::Vovezur
