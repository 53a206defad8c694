/*
 * Hands out instances of templates and takes them back for reuse, through a PrefabPool for each
 * template. On creation, the configured entries that have a template become pools, a group for
 * later pools is appended, and the object is registered by name; on destruction it leaves the
 * registry before its pools are wiped. A spawn finds or makes the template's pool, takes an
 * instance from it, then sets the parent, activates and notifies, in that order. A despawn starts
 * from the record PoolManager holds for the instance, which leads to its pool. Settings and live
 * pools are separate lists, so code that adds or removes a pool has to update both.
 */
#include "core/pooling/spawn_pool.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/pooling/pool_manager.h"
#include "core/time/vovezur_time.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/audio/audio_source.h"
#include "platform/base/culture.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/canvas/rect_transform.h"

namespace Brantel {
namespace {

/// Where the pools that are made while playing are listed.
constexpr std::string_view kRuntimeGroupName = "Runtime Group";

/// Takes the first entry of that template out of each group's list.
void RemoveFromGroups(std::vector<PrefabPoolGroup>& groups, const Ref<SceneObject>& prefab) {
    for (PrefabPoolGroup& group : groups) {
        const auto entry =
            std::ranges::find_if(group.prefabPools, [&](const auto& pool) { return pool.prefab == prefab; });
        // Erasing at end() is undefined, so a group that does not list the template is left as it
        // is.
        if (entry != group.prefabPools.end()) group.prefabPools.erase(entry);
    }
}

const Log& Logger() {
    return AppLegacyLoggers::Instance().PoolManager;
}

/// Interface elements keep their layout; everything else stays where it is in the world.
void Reparent(SceneObject& instance, SceneObject& parent) {
    // An instance that already hangs under the wanted parent, such as one reused from this pool,
    // needs no change.
    if (instance.ParentPointer() == &parent) return;
    const bool isRect = dynamic_cast<RectTransform*>(&instance.GetTransform()) != nullptr;
    instance.SetParent(parent, isRect ? Keep::LocalPose : Keep::WorldPose);
}

}  // namespace

InstanceHandler& InstanceHandler::Global() {
    static InstanceHandler handler;
    return handler;
}

int PrefabPoolGroup::Compare(const PrefabPoolGroup& a, const PrefabPoolGroup& b) {
    return CompareInvariant(a.name, b.name);
}

DESCRIBE(PrefabPoolGroup) {
    FIELD(name);
    FIELD(prefabPools);
}

// The live pools, the hooks and the despawn event are not described here; OnCreated builds the
// live pools from _prefabPoolGroups.
DESCRIBE(SpawnPool) {
    FIELD(spawnPriority);
    FIELD(despawnPriority);
    FIELD(poolName);
    FIELD(dontReparent);
    FIELD(dontActivateSpawned);
    FIELD(_dontDestroyOnLoad);
    FIELD(sendEngineEvents);
    FIELD(_prefabPoolGroups);
}

void SpawnPool::OnCreated() {
    if (_dontDestroyOnLoad) GetObject().KeepAcrossScenes();
    // An object called "EnemyPool(Clone)" gives the pool name "Enemy". The name has to be settled
    // before the registration below, which uses it as the key.
    if (poolName.empty()) poolName = Strings::Replace(Strings::Replace(ObjectName(), "Pool", ""), "(Clone)", "");
    for (const PrefabPoolGroup& group : _prefabPoolGroups) {
        for (const PrefabPoolSettings& settings : group.prefabPools) {
            AddConfiguredPool(settings, group.name);
        }
    }
    // Appended after the loop, so that it is the last group: CreateAndSetPreloadAmount adds its
    // settings to whichever group is at the back. Appending inside the loop would also invalidate
    // the iteration.
    _prefabPoolGroups.push_back({.name = std::string(kRuntimeGroupName)});
    PoolManager::Pools().Add(*this);
}

void SpawnPool::AddConfiguredPool(PrefabPoolSettings settings, const std::string& groupName) {
    if (!settings.prefab) {
        Logger().WarningFormat("Initialization Warning: Pool '{0}' Group '{1}' contains a PrefabPool with no template.",
                               poolName, groupName);
        return;
    }
    // Without this, balancing would work against itself. With a preload of 60, culling above 50
    // and 55 instances, GetBalanceOperations would count 5 to make and 5 to destroy. The settings
    // are a copy, so the group's own entry keeps its preload value.
    if (settings.cullDespawned && settings.cullAbove < settings.preloadAmount) {
        Logger().WarningFormat(
            "Initialization Warning: Pool '{0}' Group '{1}' contains a PrefabPool with active culling that is lower "
            "than the preload value. Setting preload amount to the culling amount.",
            poolName, groupName);
        settings.preloadAmount = settings.cullAbove;
    }
    _prefabPools.push_back(MakeShared<PrefabPool>(settings, *this));
}

void SpawnPool::OnDestroyed() {
    // Leaves the registry first, so that a lookup by name during the wipe does not find a pool
    // that is being emptied.
    PoolManager::Pools().Remove(*this);
    WipeSpawnPool();
}

Ref<SceneObject> SpawnPool::SpawnObject(ObjectArgument prefab, Vector3 position, Quaternion rotation,
                                        ObjectArgument parent) {
    // GetPrefabPool makes a pool for a template it does not know, so null here means that the pool
    // is at its limit.
    const Ref<SceneObject> instance = GetPrefabPool(prefab)->SpawnInstance(position, rotation);
    if (!instance) return nullptr;

    if (parent.Get() != nullptr) {
        Reparent(*instance, *parent.Get());
    } else {
        Park(*instance);
    }
    // Activated only once parent and position are set. Listeners are told after that, and with
    // dontActivateSpawned they are told while the instance may still be inactive.
    if (!dontActivateSpawned) instance->SetActive(true);
    Notify(*instance, &IPoolListener::OnSpawned);
    return instance;
}

Ref<AudioSource> SpawnPool::SpawnAudio(const Ref<AudioSource>& prefab, Vector3 position, ObjectArgument parent) {
    const Ref<AudioSource> source = Spawn(prefab, position, Math::kNoRotation, parent);
    if (!source) return nullptr;
    source->Play();
    StartRoutine(DespawnWhenSilent(source));
    return source;
}

// Takes the handle by value, because a reference parameter could dangle once the coroutine has
// been suspended. At least one frame passes before the first look at the source.
Routine SpawnPool::DespawnWhenSilent(Ref<AudioSource> source) {
    do {
        co_await Wait::Frame();
    } while (source && source->IsPlaying());

    if (!source) co_return;
    // An inactive source may have been despawned already, and a second despawn would log an error,
    // so it is only stopped.
    if (source->GetObject().IsActiveInHierarchy()) {
        Despawn(source);
    } else {
        source->Stop();
    }
}

void SpawnPool::Park(SceneObject& instance) {
    if (!dontReparent) Reparent(instance, GetObject());
}

void SpawnPool::Notify(SceneObject& instance, void (IPoolListener::*message)(SpawnPool&)) {
    if (!sendEngineEvents) return;
    for (const Ref<IPoolListener>& listener : instance.GetComponentsInChildren<IPoolListener>()) {
        // An earlier listener's call may have destroyed this one, so each handle is tested just
        // before use.
        if (listener) (listener.Get()->*message)(*this);
    }
}

void SpawnPool::Despawn(ObjectArgument instance) {
    const Ref<SceneObject> object = instance.Get();
    // The lookup covers the instances of all spawn pools, so an instance of another one is
    // accepted too and goes back to the PrefabPool it came from. The event raised below is still
    // that of the pool this was called on.
    const PooledInstanceData* record = PoolManager::GetInstanceData(instance);
    if (record == nullptr) {
        Logger().ErrorFormat("SpawnPool {0}: {1} not found in SpawnPool", poolName, object ? object->Name() : "null");
        return;
    }
    if (!record->inUse) {
        Logger().ErrorFormat(
            "SpawnPool {0}: {1} has already been despawned. You cannot despawn something more than once!", poolName,
            object->Name());
        return;
    }
    // Holds the pool until the last call below, since a handler of OnDespawned may remove it from
    // its owner.
    const Shared<PrefabPool> pool = record->pool->shared_from_this();
    pool->DespawnInstance(*object);
    OnDespawned(object);
    PoolManager::DestroyIfInvalid(pool);
}

void SpawnPool::Despawn(ObjectArgument instance, float seconds) {
    StartRoutine(DespawnAfter(instance.Get(), seconds));
}

void SpawnPool::Despawn(ObjectArgument instance, ObjectArgument /*parent*/) {
    Despawn(instance);
}

void SpawnPool::Despawn(ObjectArgument instance, float seconds, ObjectArgument /*parent*/) {
    Despawn(instance, seconds);
}

// Counts down in game time after each frame: 0.05 seconds at 0.02 a frame takes three frames,
// leaving 0.03, 0.01 and -0.01. With zero or less there is no wait and no check for activity.
// Clear stops a countdown that is still running.
Routine SpawnPool::DespawnAfter(Ref<SceneObject> instance, float seconds) {
    while (seconds > 0) {
        co_await Wait::Frame();
        if (!instance || !instance->IsActiveInHierarchy()) co_return;
        seconds -= VovezurTime::deltaTime;
    }
    Despawn(instance);
}

void SpawnPool::DespawnAll() {
    // Over a copy taken first rather than despawning each pool's first instance until its list is empty: an instance
    // destroyed outside the pool keeps its record in the list, no despawn can take it off, and that loop would not end.
    for (const Ref<SceneObject>& instance : Spawned()) {
        if (IsSpawned(instance)) Despawn(instance);  // One may take others with it.
    }
}

bool SpawnPool::IsSpawned(ObjectArgument instance) const {
    // Like GetPrefab, this answers for an instance of any spawn pool, not just of this one.
    const PooledInstanceData* record = PoolManager::GetInstanceData(instance);
    return record != nullptr && record->inUse;
}

Ref<SceneObject> SpawnPool::GetPrefab(ObjectArgument instance) const {
    const PooledInstanceData* record = PoolManager::GetInstanceData(instance);
    return record != nullptr ? record->pool->prefab : nullptr;
}

std::vector<Ref<SceneObject>> SpawnPool::Spawned() const {
    std::vector<Ref<SceneObject>> instances;
    for (const Shared<PrefabPool>& pool : _prefabPools) {
        std::ranges::copy(pool->Spawned(), std::back_inserter(instances));
    }
    return instances;
}

Ref<SceneObject> SpawnPool::operator[](int index) const {
    for (const Shared<PrefabPool>& pool : _prefabPools) {
        // A negative index leaves the loop and ends in the exception, before it could be converted
        // to a huge size_t.
        if (index < 0) break;
        if (index < pool->SpawnedCount()) return pool->Spawned().at(static_cast<size_t>(index));
        // Moves the index into the next pool's numbering. With 3 and 2 instances in use, index 4
        // becomes 1, the second instance of the second pool.
        index -= pool->SpawnedCount();
    }
    throw std::out_of_range("The index is past the last spawned instance.");
}

int SpawnPool::Count() const {
    int count = 0;
    for (const Shared<PrefabPool>& pool : _prefabPools) {
        count += pool->SpawnedCount();
    }
    return count;
}

std::string SpawnPool::ToString() const {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& instance : Spawned()) {
        names.push_back(instance->Name());
    }
    return Strings::Join(names, ", ");
}

Shared<PrefabPool> SpawnPool::GetPrefabPool(ObjectArgument prefab) {
    for (const Shared<PrefabPool>& pool : _prefabPools) {
        // The first test keeps a null argument from matching a pool whose template has been
        // destroyed, since both would compare as null.
        if (pool->prefab && pool->prefab == prefab.Get()) return pool;
    }
    return CreateAndSetPreloadAmount(prefab, PrefabPoolSettings().preloadAmount);
}

Shared<PrefabPool> SpawnPool::CreateAndSetPreloadAmount(ObjectArgument prefab, int amount) {
    const PrefabPoolSettings settings{.prefab = prefab.Get(), .preloadAmount = amount};
    // The last group is the runtime group once OnCreated has run. With no groups at all the pool
    // is still made, but listed nowhere.
    if (!_prefabPoolGroups.empty()) _prefabPoolGroups.back().prefabPools.push_back(settings);
    return _prefabPools.emplace_back(MakeShared<PrefabPool>(settings, *this));
}

void SpawnPool::RemovePoolFor(std::string_view prefabName) {
    std::optional<Ref<SceneObject>> removed;
    std::erase_if(_prefabPools, [&](const auto& pool) {
        if (pool->prefabName != prefabName) return false;
        // Copied while the pool still exists. The optional tells "nothing matched" apart from a
        // match whose template is null.
        if (!removed) removed = pool->prefab;
        return true;
    });
    if (removed) RemoveFromGroups(_prefabPoolGroups, *removed);
}

void SpawnPool::RemovePrefabPool(const PrefabPool& pool) {
    if (std::erase(_prefabPools, &pool) > 0) RemoveFromGroups(_prefabPoolGroups, pool.prefab);
}

int SpawnPool::GetBalanceOperations() const {
    int operations = 0;
    for (const Shared<PrefabPool>& pool : _prefabPools) {
        // Each shortfall or surplus is held at zero, so that one pool's surplus cannot hide
        // another's shortfall. A preload of 5 with 3 instances adds 2; culling above 50 with 53
        // instances adds 3. Instances in use count towards both totals.
        operations += std::max(pool->preloadAmount - pool->TotalCount(), 0);
        if (pool->cullDespawned) operations += std::max(pool->TotalCount() - pool->cullAbove, 0);
    }
    return operations;
}

void SpawnPool::Add(SceneObject& instance, std::string_view prefabName, bool despawn, bool reparent) {
    for (const Shared<PrefabPool>& pool : _prefabPools) {
        if (pool->IsInvalid()) {
            Logger().Error("Unexpected Error: PrefabPool.prefabGO is null");
            return;
        }
        if (pool->prefab->Name() != prefabName) continue;
        pool->AddUnpooled(instance, despawn);
        if (reparent) Reparent(instance, GetObject());
        return;
    }
    Logger().ErrorFormat("SpawnPool {0}: PrefabPool {1} not found.", poolName, prefabName);
}

void SpawnPool::Clear() {
    // Ends pending timed despawns and sound watchers first, as their instances are about to be
    // destroyed. The pools themselves stay and can spawn again.
    StopAllRoutines();
    for (const Shared<PrefabPool>& pool : _prefabPools) {
        pool->DestroyAllInstances();
    }
}

void SpawnPool::WipeSpawnPool() {
    Clear();
    // The member list is emptied before the first pool goes, so code that runs during the teardown
    // sees no half-destroyed pools and cannot disturb this iteration.
    for (const Shared<PrefabPool>& pool : std::exchange(_prefabPools, {})) {
        // Copied first, because SelfDestruct lets go of the template that the group entries are
        // matched by.
        const Ref<SceneObject> prefab = pool->prefab;
        pool->SelfDestruct();
        RemoveFromGroups(_prefabPoolGroups, prefab);
    }
}

void SpawnPool::SetDontDestroyOnLoad(bool keep) {
    _dontDestroyOnLoad = keep;
    if (IsCreated()) GetObject().KeepAcrossScenes();
}

Ref<SceneObject> SpawnPool::InstantiatePrefab(const SceneObject& prefab, Vector3 position, Quaternion rotation) const {
    // The pool's own hook wins over the global one, and plain instantiation is the last resort.
    // DestroyInstance makes its choice separately, so a pool that sets just one hook gets the
    // global or built-in behaviour for the other.
    if (const auto& own = instanceHandler.InstantiateDelegates) return own(prefab, position, rotation);
    if (const auto& global = InstanceHandler::Global().InstantiateDelegates) return global(prefab, position, rotation);
    return Instantiate(prefab, {.Position = position, .Rotation = rotation});
}

void SpawnPool::DestroyInstance(SceneObject& instance) const {
    if (const auto& own = instanceHandler.DestroyDelegates) return own(instance);
    if (const auto& global = InstanceHandler::Global().DestroyDelegates) return global(instance);
    instance.Destroy();
}

}  // namespace Brantel
