/*
 * Connects scene objects to the pools: one component hands its object over at start, the other
 * returns its object once its particle system stops.
 */
#include "core/pooling/pool_items.h"

#include "core/pooling/pool_manager.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/base/describe.h"
#include "platform/render/particles/particle_system.h"

namespace Brantel {

DESCRIBE(PreRuntimePoolItem) {
    FIELD(poolName);
    FIELD(prefabName);
    FIELD(despawnOnStart);
    FIELD(doNotReparent);
}

void PreRuntimePoolItem::OnStart() {
    if (const Ref<SpawnPool> pool = PoolManager::Pools().Find(poolName)) {
        // The flag is inverted: the pool is told whether to reparent, which is the default.
        pool->Add(GetObject(), prefabName, despawnOnStart, !doNotReparent);
    } else {
        AppLegacyLoggers::Instance().PoolManager.WarningFormat("PreRuntimePoolItem ('{0}') found no pool named '{1}'.",
                                                               ObjectName(), poolName);
    }
}

DESCRIBE(ParticleSystemRecycler) {}

void ParticleSystemRecycler::OnCreated() {
    GetComponent<ParticleSystem>()->Stopped.Add(this, [this] {
        // The object may be unpooled or back in its pool by now, and `PrefabPool::DespawnInstance`
        // throws for a record that is not in use.
        const PooledInstanceData* record = PoolManager::GetInstanceData(this);
        if (record != nullptr && record->inUse) PoolManager::Despawn(this);
    });
}

}  // namespace Brantel
