#include "core/pooling/pool_manager.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/collections/custom_list.h"
#include "core/time/vovezur_time.h"
#include "platform/base/clock.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {
namespace {

/// A pool's turn to be preloaded, or to be culled.
struct PoolPriority {
    int Priority;
    bool IsSpawnPriority;
    Ref<SpawnPool> Pool;
};

/// Ascending priority.
struct PoolPriorityComparer {
    bool operator()(const PoolPriority& a, const PoolPriority& b) const { return a.Priority - b.Priority < 0; }
};

class PoolBalancer {
public:
    void Trigger() {
        if (!enabled) return;
        _restartBalancing = true;
        if (!IsWorking()) _routine = PoolManager::PoolBalancingBehaviour->StartRoutine(PoolBalancing());
    }

    void Begin(Listener<float> onProgress) {
        _nextOnProgress = onProgress;
        onProgress(0);
        _forceRestartBalancing = true;
        _restartBalancing = true;
        Trigger();
    }

    bool IsWorking() const { return _routine.IsRunning(); }

    bool enabled = false;

private:
    Routine PoolBalancing() {
        co_await NextFrame();
        while (_restartBalancing) {
            _restartBalancing = false;
            _forceRestartBalancing = false;
            _onProgress = std::exchange(_nextOnProgress, nullptr);
            StartClock();
            co_await RunPass();
            std::exchange(_onProgress, nullptr)(1);
            // A surplus that is all in use asks for another pass, which must not hold this frame.
            if (std::exchange(_cullingBlocked, false)) co_await NextFrame();
        }
    }

    Routine RunPass() {
        for (const PoolPriority& entry : UpdatePriorityList()) {
            if (!entry.Pool) co_return StopInvalidPass();
            const size_t count = entry.Pool->PrefabPools().size();
            for (size_t index = 0; index < count; ++index) {
                // The list shrinks when a pool is removed during a pause; what was planned is then out of date.
                if (!entry.Pool || index >= entry.Pool->PrefabPools().size()) co_return StopInvalidPass();
                const Shared<PrefabPool> pool = entry.Pool->PrefabPools()[index];
                if (!entry.IsSpawnPriority && !IsUsable(*pool)) co_return StopInvalidPass();
                while (!_forceRestartBalancing) {
                    if (entry.IsSpawnPriority && pool->TotalCount() < pool->preloadAmount && !IsUsable(*pool))
                        co_return StopInvalidPass();
                    if (!(entry.IsSpawnPriority ? PreloadOne(*pool) : CullOne(*pool))) break;
                    ++_done;
                    if (!_budget.IsSpent()) continue;
                    _onProgress(static_cast<float>(_done) / static_cast<float>(_total));
                    co_await NextFrame();
                }
                if (_forceRestartBalancing) co_return;
            }
        }
    }

    /// A spawn pool, its object or a template that went away mid-pass leaves the plan stale: the pass ends here, and
    /// the next one is planned from the pools as they are then.
    void StopInvalidPass() { _forceRestartBalancing = true; }
    Routine NextFrame() {
        co_await Wait::Frame();
        StartClock();
    }

    /// All the balancing of one frame, over any number of pauses and passes, shares one budget.
    void StartClock() {
        if (_frameCount == VovezurTime::frameCount) return;
        _frameCount = VovezurTime::frameCount;
        _budget = FrameBudget::OfMilliseconds(PoolManager::BalancingBudgetMS);
    }

    /// Refills the list that every pass reuses: two entries a spawn pool, in the order they are to be balanced.
    const std::vector<PoolPriority>& UpdatePriorityList() {
        _priorities.resize(2 * PoolManager::Pools().Count());
        _done = 0;
        _total = 0;
        auto entry = _priorities.begin();
        for (const auto& [name, pool] : PoolManager::Pools()) {
            *entry++ = {pool->spawnPriority, true, pool};
            *entry++ = {pool->despawnPriority, false, pool};
            _total += pool->GetBalanceOperations();
        }
        std::sort(_priorities.begin(), _priorities.end(), PoolPriorityComparer());
        return _priorities;
    }

    /// The spawn pool and the template still exist. The pool's group, which parents its instances, is its own
    /// transform, which goes only with the pool: checking the pool checks the group.
    static bool IsUsable(const PrefabPool& pool) { return pool.spawnPool && !pool.IsInvalid(); }

    static bool PreloadOne(PrefabPool& pool) {
        if (pool.TotalCount() >= pool.preloadAmount) return false;
        const Ref<SceneObject> instance = pool.SpawnNew();
        // The instance limit is below the preload amount: without this the pass would ask again for ever.
        if (!instance) return false;
        pool.DespawnInstance(*instance, false);
        return true;
    }

    bool CullOne(PrefabPool& pool) {
        if (!pool.cullDespawned || pool.TotalCount() <= pool.cullAbove) return false;
        if (pool.DespawnedCount() == 0) {
            _restartBalancing = true;
            _cullingBlocked = true;
            return false;
        }
        pool.CullOne();
        return true;
    }

    RoutineHandle _routine;
    std::vector<PoolPriority> _priorities;
    FrameBudget _budget{TimeSpan::Zero()};
    Listener<float> _onProgress;
    Listener<float> _nextOnProgress;
    int _done = 0;
    int _total = 0;
    int _frameCount = -1;
    bool _restartBalancing = false;
    bool _forceRestartBalancing = false;
    bool _cullingBlocked = false;
};

PoolBalancer balancer;

std::unordered_map<int, PooledInstanceData, IntComparer, IntComparer>& PooledLookup() {
    // Never destroyed: pools that are still alive at exit take their records out of it.
    static auto& lookup = *new std::unordered_map<int, PooledInstanceData, IntComparer, IntComparer>;
    return lookup;
}

const ResetStep kReset([] {
    balancer = {};
    PoolManager::BalancingBudgetMS = PoolManager::kDefaultBalancingBudgetMS;
});

}  // namespace

Event<Ref<SceneObject>> PoolManager::OnObjectInstantiated;

SpawnPoolsDict& PoolManager::Pools() {
    static SpawnPoolsDict pools;
    return pools;
}

void PoolManager::Despawn(ObjectArgument instance) {
    const PooledInstanceData* record = GetInstanceData(instance);
    if (record == nullptr || record->pool == nullptr) return;
    const Shared<PrefabPool> pool = record->pool->shared_from_this();
    if (pool->spawnPool) pool->spawnPool->Despawn(instance);
    DestroyIfInvalid(pool);
}

PooledInstanceData* PoolManager::GetInstanceData(ObjectArgument instance) {
    if (instance.Get() == nullptr) return nullptr;
    const auto found = PooledLookup().find(instance.Get()->InstanceId());
    return found != PooledLookup().end() ? &found->second : nullptr;
}

void PoolManager::DestroyIfInvalid(const Shared<PrefabPool>& pool) {
    if (!pool || !pool->IsInvalid()) return;
    // By the pool itself, not by its template's name: another live pool of that name would leave the list with its
    // instances still out, and they could never be despawned into it again.
    if (pool->spawnPool) pool->spawnPool->RemovePrefabPool(*pool);
    pool->SelfDestruct();
}

void PoolManager::SetBalancingEnabled(bool enabled) {
    balancer.enabled = enabled;
    balancer.Trigger();
}

void PoolManager::TriggerPoolBalancing() {
    balancer.Trigger();
}

void PoolManager::BeginBalancing(Listener<float> onProgress) {
    balancer.Begin(std::move(onProgress));
}

bool PoolManager::Working() {
    return balancer.IsWorking();
}

PooledInstanceData& PoolManager::RegisterInstance(const PooledInstanceData& data) {
    const auto [entry, added] = PooledLookup().emplace(data.instanceId, data);
    if (!added) throw ArgumentException(data.instance->Name() + " is pooled already.");
    return entry->second;
}

void PoolManager::UnregisterInstance(const PooledInstanceData& data) {
    const int instanceId = data.instanceId;
    PooledLookup().erase(instanceId);
}

}  // namespace Brantel
