#pragma once

#include "core/pooling/spawn_pools_dict.h"
#include "platform/base/event.h"

namespace Brantel {

/// Knows every pool and pooled instance, and balances the pools: it makes instances ahead of need and destroys the
/// surplus, a few milliseconds in each frame.
class PoolManager {
public:
    static constexpr int kDefaultBalancingBudgetMS = 5;

    static SpawnPoolsDict& Pools();

    /// Despawns an instance of any pool. Anything else is ignored.
    static void Despawn(ObjectArgument instance);
    /// Null for an object that is not pooled.
    static PooledInstanceData* GetInstanceData(ObjectArgument instance);
    /// Removes a template pool whose template has been destroyed.
    static void DestroyIfInvalid(const Shared<PrefabPool>& pool);

    /// Off at first. Switching it on starts a pass; switching it off does not stop one.
    static void SetBalancingEnabled(bool enabled);
    /// Asks for one more pass, if balancing is on.
    static void TriggerPoolBalancing();
    /// Stops the running pass and starts a new one, which reports from 0 to 1. It waits for balancing to be on.
    static void BeginBalancing(Listener<float> onProgress = nullptr);
    static bool Working();

    /// Hosts the balancing routine. It must be set before balancing is switched on.
    static inline Ref<Component> PoolBalancingBehaviour;
    static inline int BalancingBudgetMS = kDefaultBalancingBudgetMS;
    static Event<Ref<SceneObject>> OnObjectInstantiated;

private:
    friend class PrefabPool;

    static PooledInstanceData& RegisterInstance(const PooledInstanceData& data);
    static void UnregisterInstance(const PooledInstanceData& data);
};

}  // namespace Brantel
