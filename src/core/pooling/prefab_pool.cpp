/*
 * Keeps the instances of one template in two lists, spawned and despawned, and moves them between
 * the two instead of creating and destroying them. The lists link the records that `PoolManager`
 * owns, so a record must leave its list before it is unregistered. A record's `inUse` has to match
 * the list it is in, since `Discard` chooses the list by it. New instances enter as spawned,
 * through `SpawnNew`, or in either state through `AddUnpooled`; `Discard` is the way out for all.
 */
#include "core/pooling/prefab_pool.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/pooling/pool_manager.h"
#include "core/pooling/spawn_pool.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/culture.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"

namespace Brantel {

DESCRIBE(PrefabPoolSettings) {
    // Stored as "template", a C++ keyword that no member can be named.
    FIELD(prefab, "template");
    FIELD(preloadAmount);
    FIELD(limitInstances);
    FIELD(limitAmount);
    FIELD(limitFIFO);
    FIELD(cullDespawned);
    FIELD(cullAbove);
}

PrefabPool::PrefabPool(const PrefabPoolSettings& settings, SpawnPool& owner)
    : PrefabPoolSettings(settings), prefabName(settings.prefab->Name()), spawnPool(&owner) {}

PrefabPool::~PrefabPool() {
    DestroyAllInstances();
}

int PrefabPool::Compare(const PrefabPool& a, const PrefabPool& b) {
    return CompareInvariant(a.prefabName, b.prefabName);
}

std::vector<Ref<SceneObject>> PrefabPool::Spawned() const {
    std::vector<Ref<SceneObject>> instances;
    for (const PooledInstanceData& record : _spawned) {
        // Instances that were destroyed elsewhere are left out, so the result can be shorter than
        // the list's count.
        if (record.instance) instances.push_back(record.instance);
    }
    return instances;
}

std::vector<Ref<SceneObject>> PrefabPool::Despawned() const {
    std::vector<Ref<SceneObject>> instances;
    for (const PooledInstanceData& record : _despawned) {
        if (record.instance) instances.push_back(record.instance);
    }
    return instances;
}

// A missing template is logged, but the answer still comes from the instance's record.
bool PrefabPool::Contains(ObjectArgument instance) const {
    if (IsInvalid()) {
        AppLegacyLoggers::Instance().PoolManager.ErrorFormat("SpawnPool {0}: PrefabPool.prefabGO is null",
                                                             spawnPool ? spawnPool->poolName : std::string());
    }
    const PooledInstanceData* record = PoolManager::GetInstanceData(instance);
    return record != nullptr && record->pool == this;
}

Ref<SceneObject> PrefabPool::SpawnInstance(Vector3 position, Quaternion rotation) {
    // The cap counts at least one: with a limit of 0 the spawned count would always have reached it, and the oldest
    // spawned instance of an empty list would be followed as null.
    if (limitInstances && limitFIFO && SpawnedCount() >= std::max(limitAmount, 1)) {
        // Spawned records are appended, so the first is the oldest. Despawning puts it last in the
        // other list, where the code below takes it again at once.
        DespawnInstance(*_spawned.PeekFirst()->instance);
    }

    Ref<SceneObject> instance;
    // Without FIFO, a pool at its limit gets null from `SpawnNew`: with a limit of 10 and 10
    // spawned, the eleventh call returns null, yet still counts in `loadedOnDemand`.
    if (DespawnedCount() == 0) {
        ++loadedOnDemand;
        instance = SpawnNew(position, rotation);
    } else {
        // The instance despawned last is reused first.
        PooledInstanceData& record = *_despawned.PeekLast();
        instance = record.instance;
        if (!instance) {
            // Dropped rather than moved to the spawned list: there its dead record would count as in use for good,
            // and a FIFO pool would pick it as its oldest instance to despawn and fail on every later spawn.
            Discard(record);
            throw NullReferenceException("Make sure you didn't delete a despawned instance directly.");
        }
        record.inUse = true;
        _spawned.AddLast(_despawned.Remove(&record));
        instance->GetTransform().SetPositionAndRotation(position, rotation);
    }
    maxActive = std::max(maxActive, SpawnedCount());
    return instance;
}

Ref<SceneObject> PrefabPool::SpawnNew(Vector3 position, Quaternion rotation) {
    // Runs once a pool, ahead of its first instance, even if the limit then refuses that instance.
    if (!std::exchange(_initialized, true)) {
        if (const auto behaviour = prefab->GetComponent<IPrefabBehaviour>()) behaviour->Initialize();
    }
    if (limitInstances && TotalCount() >= limitAmount) return nullptr;

    const Transform& group = spawnPool->GetTransform();
    // Zero stands for "not given": with the group at (5,0,0), a request for (0,0,0) creates the
    // instance at (5,0,0).
    if (Math::Approximately(position, Math::kZero)) position = group.Position();
    if (Math::Approximately(rotation, Math::kNoRotation)) rotation = group.Rotation();

    const Ref<SceneObject> instance = spawnPool->InstantiatePrefab(*prefab, position, rotation);
    // Registered before the event, so that its listeners can look the record up. The instance is
    // not yet counted or numbered at that point.
    PooledInstanceData& record = Record(*instance, true);
    PoolManager::OnObjectInstantiated(record.instance);
    NameInstance(*instance);
    spawnPool->Park(*instance);
    _spawned.AddLast(&record);
    return instance;
}

bool PrefabPool::DespawnInstance(SceneObject& instance, bool sendMessage) {
    PooledInstanceData* record = PoolManager::GetInstanceData(instance);
    // An instance of another pool is refused too: its node would be moved between this pool's lists, corrupting both
    // pools' counts and lists.
    if (record == nullptr || record->pool != this || !record->inUse) throw NotImplementedException();
    // Set before the listeners run, so that they see the instance as despawned, while it has not
    // yet been deactivated or parked here.
    record->inUse = false;
    _despawned.AddLast(_spawned.Remove(record));

    if (sendMessage) spawnPool->Notify(instance, &IPoolListener::OnDespawned);
    instance.SetActive(false);
    spawnPool->Park(instance);
    // Only asks for balancing; the surplus is destroyed by a later pass, if balancing is on.
    if (cullDespawned && TotalCount() > cullAbove) PoolManager::TriggerPoolBalancing();
    return true;
}

// Takes in an object that exists already, so neither the instance limit nor `Initialize` applies.
// One that is pooled already makes `Record` throw.
void PrefabPool::AddUnpooled(SceneObject& instance, bool despawn) {
    NameInstance(instance);
    PooledInstanceData& record = Record(instance, !despawn);
    if (despawn) instance.SetActive(false);
    (despawn ? _despawned : _spawned).AddLast(&record);
    PoolManager::OnObjectInstantiated(record.instance);
}

void PrefabPool::NameInstance(SceneObject& instance) const {
    // Before the instance joins a list, so that the first is numbered 001.
    instance.SetName(fmt::format("{}{:03}", instance.Name(), TotalCount() + 1));
}

PooledInstanceData& PrefabPool::Record(SceneObject& instance, bool inUse) {
    // The returned reference points into an `unordered_map`, whose elements stay in place when it
    // grows, so the lists can keep its address.
    return PoolManager::RegisterInstance(
        {.instance = &instance, .instanceId = instance.InstanceId(), .pool = this, .inUse = inUse});
}

void PrefabPool::Discard(PooledInstanceData& record) {
    // Copied first, because unregistering erases the record and the object is still needed
    // afterwards.
    const Ref<SceneObject> instance = record.instance;
    (record.inUse ? _spawned : _despawned).Remove(&record);
    PoolManager::UnregisterInstance(record);
    if (instance && spawnPool) spawnPool->DestroyInstance(*instance);
}

void PrefabPool::CullOne() {
    // Needs at least one despawned instance; the balancer checks that before it calls.
    Discard(*_despawned.PeekLast());
}

void PrefabPool::DestroyAllInstances() {
    while (TotalCount() > 0) {
        // Each turn unlinks one record, even one whose object is gone, so the loop ends.
        Discard(DespawnedCount() > 0 ? *_despawned.PeekFirst() : *_spawned.PeekFirst());
    }
}

void PrefabPool::SelfDestruct() {
    // Must precede the resets: without `spawnPool`, `Discard` drops the records but leaves the
    // objects undestroyed.
    DestroyAllInstances();
    prefab.Reset();
    spawnPool.Reset();
}

}  // namespace Brantel
