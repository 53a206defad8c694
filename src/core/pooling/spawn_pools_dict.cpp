#include "core/pooling/spawn_pools_dict.h"

#include <memory>

#include <fmt/core.h>

#include "core/pooling/pool_manager.h"
#include "libs/core/crash_reports.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/base/argument_exceptions.h"
#include "platform/base/text.h"

namespace Brantel {

Ref<SpawnPool> SpawnPoolsDict::Create(std::string_view poolName, Ref<SceneObject> owner) {
    const Log& logger = AppLegacyLoggers::Instance().PoolManager;
    const std::string name = Strings::Replace(poolName, "Pool", "");
    if (name != poolName) {
        logger.WarningFormat("'{0}' has the reserved word 'Pool' in it. The name has been changed to '{1}'", poolName,
                             name);
    }
    if (ContainsKey(name)) {
        logger.WarningFormat("A pool with the name '{0}' already exists", name);
        return nullptr;
    }

    if (!owner) owner = SceneObject::Create(std::string(poolName) + "Pool");
    auto pool = std::make_unique<SpawnPool>();
    // The name the pool takes from its object when it is created: without "Pool", then without "(Clone)".
    pool->poolName = Strings::Replace(name, "(Clone)", "");
    return owner->AddComponent(std::move(pool)).As<SpawnPool>();
}

Ref<SpawnPool> SpawnPoolsDict::GetOrCreate(std::string_view poolName) {
    // A name with the reserved word is registered without it, so it is looked for both ways: else every later caller
    // would be refused as a duplicate and go without the pool that the first one made.
    if (const Ref<SpawnPool> pool = Find(poolName)) return pool;
    if (const Ref<SpawnPool> pool = Find(Strings::Replace(poolName, "Pool", ""))) return pool;
    return Create(poolName);
}

Ref<SpawnPool> SpawnPoolsDict::operator[](std::string_view poolName) const {
    const Ref<SpawnPool> pool = Find(poolName);
    if (!pool) {
        CrashReports::LogVovezurException(
            fmt::format("A Pool with the name '{0}' not found. \nPools={1}", poolName, ToString()),
            std::make_exception_ptr(KeyNotFoundException(fmt::format("The pool '{0}' is not registered.", poolName))));
    }
    return pool;
}

std::string SpawnPoolsDict::ToString() const {
    return fmt::format("[{0}]", Strings::Join(_pools.Keys(), ", "));
}

bool SpawnPoolsDict::Destroy(std::string_view poolName) {
    const Ref<SpawnPool> pool = Find(poolName);
    if (!pool) {
        AppLegacyLoggers::Instance().PoolManager.ErrorFormat("PoolManager: Unable to destroy '{0}'. Not in PoolManager",
                                                             poolName);
        return false;
    }
    pool->GetObject().Destroy();
    return true;
}

void SpawnPoolsDict::DestroyAll() {
    for (const auto& [name, pool] : _pools) {
        pool->GetObject().Destroy();
        _dropped.push_back(pool.Get());
    }
    _pools.Clear();
}

void SpawnPoolsDict::Add(SpawnPool& pool) {
    if (_pools.TryAdd(pool.poolName, &pool)) {
        PoolManager::TriggerPoolBalancing();
        return;
    }
    AppLegacyLoggers::Instance().PoolManager.ErrorFormat(
        "A pool with the name '{0}' already exists. This should only happen if a SpawnPool with this name is added to "
        "a scene twice.",
        pool.poolName);
}

bool SpawnPoolsDict::Remove(const SpawnPool& pool) {
    // By identity: a refused duplicate must not take the live pool of its name with it.
    if (_pools.RemoveIf([&](const auto& entry) { return entry.second == &pool; }) > 0) return true;
    // The objects that DestroyAll destroys go at the end of the frame, after it has emptied the map: their removal
    // is no failure, and reporting one would make a normal call look like a fault.
    if (std::erase(_dropped, &pool) > 0) return false;
    if (!ContainsKey(pool.poolName)) {
        AppLegacyLoggers::Instance().PoolManager.ErrorFormat(
            "PoolManager: Unable to remove '{0}'. Pool not in PoolManager", pool.poolName);
    }
    return false;
}

}  // namespace Brantel
