#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pooling/prefab_pool.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace Brantel {

class AudioSource;

/// Hooks that take the place of making and destroying instances.
struct InstanceHandler {
    /// For every pool that has no hook of its own.
    static InstanceHandler& Global();

    std::function<Ref<SceneObject>(const SceneObject& prefab, Vector3 position, Quaternion rotation)>
        InstantiateDelegates;
    std::function<void(SceneObject& instance)> DestroyDelegates;
};

/// Template pools that content lists under one name.
struct PrefabPoolGroup {
    /// Orders groups by name; negative, zero or positive.
    static int Compare(const PrefabPoolGroup& a, const PrefabPoolGroup& b);

    std::string name;
    std::vector<PrefabPoolSettings> prefabPools;
};

/// Keeps instances of templates for reuse, parked under its own object. It is registered in `PoolManager::Pools` for as
/// long as it lives, and takes its instances with it. Keep its object at the origin: see `PrefabPool::SpawnNew`.
class SpawnPool : public Component {
public:
    /// An active instance of the template, or null when its pool is at its limit. `T` is `SceneObject` or a component.
    template <class T>
    Ref<T> Spawn(const Ref<T>& prefab, Vector3 position, Quaternion rotation, ObjectArgument parent = nullptr) {
        const Ref<SceneObject> instance = SpawnObject(prefab, position, rotation, parent);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return instance;
        } else {
            return instance ? instance->GetComponent<T>() : nullptr;
        }
    }
    template <class T>
    Ref<T> Spawn(const Ref<T>& prefab, ObjectArgument parent = nullptr) {
        return Spawn(prefab, Math::kZero, Math::kNoRotation, parent);
    }
    /// Spawns a sound, plays it, and despawns it when it has ended.
    Ref<AudioSource> SpawnAudio(const Ref<AudioSource>& prefab, Vector3 position = Math::kZero,
                                ObjectArgument parent = nullptr);

    /// Logs an error for an object that no pool knows, or that is parked already.
    void Despawn(ObjectArgument instance);
    /// After that much game time, unless the instance is deactivated first.
    void Despawn(ObjectArgument instance, float seconds);
    /// As `Despawn` without the parent, which is ignored: a parked instance goes under the pool.
    void Despawn(ObjectArgument instance, ObjectArgument parent);
    void Despawn(ObjectArgument instance, float seconds, ObjectArgument parent);
    void DespawnAll();

    bool IsSpawned(ObjectArgument instance) const;
    /// The template of a pooled instance, or null.
    Ref<SceneObject> GetPrefab(ObjectArgument instance) const;
    /// A copy of the list of instances in use.
    std::vector<Ref<SceneObject>> Spawned() const;
    /// The instance at that place in `Spawned()`; throws `std::out_of_range` past its end.
    Ref<SceneObject> operator[](int index) const;
    int Count() const;
    std::string ToString() const;

    /// The first pool of that template, made if there is none.
    Shared<PrefabPool> GetPrefabPool(ObjectArgument prefab);
    const std::vector<Shared<PrefabPool>>& PrefabPools() const { return _prefabPools; }
    /// The pool at that place in the order of creation; `HasPrefabPool` first.
    const Shared<PrefabPool>& GetPrefabPool(int index) const { return _prefabPools.at(static_cast<size_t>(index)); }
    bool HasPrefabPool(int index) const { return index >= 0 && index < PrefabPoolCount(); }
    int PrefabPoolCount() const { return static_cast<int>(_prefabPools.size()); }
    /// The groups as content gave them, then the "Runtime Group" of the pools made while playing.
    const std::vector<PrefabPoolGroup>& PrefabPoolGroups() const { return _prefabPoolGroups; }
    /// Always adds a pool, even if the template has one.
    Shared<PrefabPool> CreateAndSetPreloadAmount(ObjectArgument prefab, int amount);
    /// Removes the pools of every template of that name, and destroys their instances.
    void RemovePoolFor(std::string_view prefabName);
    void RemovePrefabPool(const PrefabPool& pool);
    /// How many instances balancing has yet to make or destroy.
    int GetBalanceOperations() const;
    /// Adopts a scene object into the pool of the template of that name.
    void Add(SceneObject& instance, std::string_view prefabName, bool despawn, bool reparent);

    /// Destroys all instances, also those in use.
    void Clear();
    /// Also forgets the templates.
    void WipeSpawnPool();
    bool DontDestroyOnLoad() const { return _dontDestroyOnLoad; }
    void SetDontDestroyOnLoad(bool keep);

    Ref<SceneObject> InstantiatePrefab(const SceneObject& prefab, Vector3 position, Quaternion rotation) const;
    void DestroyInstance(SceneObject& instance) const;

    /// Balancing preloads and culls in rising order of these.
    int spawnPriority = 0;
    int despawnPriority = 0;
    /// When empty, the object's name without "Pool" and "(Clone)".
    std::string poolName;
    bool dontReparent = false;
    bool dontActivateSpawned = false;
    /// Whether instances' `IPoolListener`s are told.
    bool sendEngineEvents = false;
    InstanceHandler instanceHandler;
    Event<Ref<SceneObject>> OnDespawned;

private:
    DESCRIBED(SpawnPool);
    friend class PrefabPool;

    void OnCreated() override;
    void OnDestroyed() override;

    void AddConfiguredPool(PrefabPoolSettings settings, const std::string& groupName);
    Ref<SceneObject> SpawnObject(ObjectArgument prefab, Vector3 position, Quaternion rotation, ObjectArgument parent);
    void Park(SceneObject& instance);
    void Notify(SceneObject& instance, void (IPoolListener::*message)(SpawnPool&));
    Routine DespawnAfter(Ref<SceneObject> instance, float seconds);
    Routine DespawnWhenSilent(Ref<AudioSource> source);

    bool _dontDestroyOnLoad = false;
    std::vector<PrefabPoolGroup> _prefabPoolGroups;
    std::vector<Shared<PrefabPool>> _prefabPools;
};

}  // namespace Brantel
