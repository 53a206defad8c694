#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/collections/double_linked_list.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/scene/scene_object.h"

namespace Brantel {

class PrefabPool;
class SpawnPool;

/// For a component of a pooled template: called once, on the template itself, before its first instance is made.
class IPrefabBehaviour {
public:
    virtual ~IPrefabBehaviour() = default;
    virtual void Initialize() = 0;
};

/// For components anywhere in an instance of a pool that has `sendEngineEvents` set.
class IPoolListener {
public:
    virtual ~IPoolListener() = default;
    virtual void OnSpawned(SpawnPool& /*pool*/) {}
    virtual void OnDespawned(SpawnPool& /*pool*/) {}
};

/// What the pools know of one instance. `PoolManager` owns it.
struct PooledInstanceData : ILink<PooledInstanceData> {
    Ref<SceneObject> instance;
    int instanceId = 0;
    PrefabPool* pool = nullptr;
    bool inUse = false;
};

/// How one template is pooled, as content sets it.
struct PrefabPoolSettings {
    Ref<SceneObject> prefab;
    /// How many instances balancing keeps in existence.
    int preloadAmount = 1;
    bool limitInstances = false;
    int limitAmount = 100;
    /// At the limit, reuse the oldest spawned instance instead of refusing.
    bool limitFIFO = false;
    /// Lets balancing destroy parked instances while there are more than `cullAbove` in all.
    bool cullDespawned = false;
    int cullAbove = 50;
};

/// The instances of one template, in use or parked. Its `SpawnPool` owns it and is the usual way to reach it.
class PrefabPool : public PrefabPoolSettings, public std::enable_shared_from_this<PrefabPool> {
public:
    PrefabPool(const PrefabPoolSettings& settings, SpawnPool& owner);
    ~PrefabPool();
    PrefabPool(const PrefabPool&) = delete;
    PrefabPool& operator=(const PrefabPool&) = delete;

    int SpawnedCount() const { return _spawned.Count(); }
    int DespawnedCount() const { return _despawned.Count(); }
    int TotalCount() const { return SpawnedCount() + DespawnedCount(); }
    /// A copy of the list of instances in use, oldest first.
    std::vector<Ref<SceneObject>> Spawned() const;
    /// A copy of the list of parked instances, parked last at the end.
    std::vector<Ref<SceneObject>> Despawned() const;
    /// Whether the template has been destroyed.
    bool IsInvalid() const { return !prefab; }
    bool Contains(ObjectArgument instance) const;

    /// Reuses the instance parked last, or makes one. Null at the limit.
    Ref<SceneObject> SpawnInstance(Vector3 position, Quaternion rotation);
    /// Makes an instance. A zero position or rotation stands for that of the spawn pool. Null at the limit.
    Ref<SceneObject> SpawnNew(Vector3 position = Math::kZero, Quaternion rotation = Math::kNoRotation);
    /// Throws for an instance that is not in use from this pool. Returns true.
    bool DespawnInstance(SceneObject& instance, bool sendMessage = true);
    /// Adopts an object that was not made here.
    void AddUnpooled(SceneObject& instance, bool despawn);
    /// Destroys the instance parked last. There must be one.
    void CullOne();
    void DestroyAllInstances();
    /// Appends the number that the instance will have in this pool, "001" for the first, to its name.
    void NameInstance(SceneObject& instance) const;
    /// Destroys the instances and lets go of the template and the owner.
    void SelfDestruct();

    /// Orders pools by their templates' names; negative, zero or positive.
    static int Compare(const PrefabPool& a, const PrefabPool& b);
    /// Sets the layer of the object and of all below it, depth first.
    static void SetRecursively(SceneObject& instance, int layer) { instance.SetLayerRecursively(layer); }

    std::string prefabName;
    Ref<SpawnPool> spawnPool;
    /// The most instances that were ever in use at once.
    int maxActive = 0;
    /// How many spawns found nothing parked.
    int loadedOnDemand = 0;

private:
    /// Enters the instance in the manager's lookup; the caller puts it in a list.
    PooledInstanceData& Record(SceneObject& instance, bool inUse);
    void Discard(PooledInstanceData& record);

    DoubleLinkedList<PooledInstanceData> _spawned;
    DoubleLinkedList<PooledInstanceData> _despawned;
    bool _initialized = false;
};

}  // namespace Brantel
