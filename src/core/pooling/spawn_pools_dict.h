#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/pooling/spawn_pool.h"
#include "platform/base/ordered_map.h"

namespace Brantel {

/// The spawn pools by name, in any case. Pools enter and leave it by themselves.
class SpawnPoolsDict {
public:
    /// A pool on `owner`, or on a new object. "Pool" is dropped from the name. Null if the name is taken.
    Ref<SpawnPool> Create(std::string_view poolName, Ref<SceneObject> owner = nullptr);
    Ref<SpawnPool> GetOrCreate(std::string_view poolName);

    /// Null if there is none.
    Ref<SpawnPool> Find(std::string_view poolName) const { return _pools.GetOrDefault(poolName); }
    /// The same, but a missing pool is reported.
    Ref<SpawnPool> operator[](std::string_view poolName) const;
    bool ContainsKey(std::string_view poolName) const { return _pools.Contains(poolName); }
    int Count() const { return _pools.Count(); }
    auto begin() const { return _pools.begin(); }
    auto end() const { return _pools.end(); }
    std::string ToString() const;

    /// Destroys the pool's object. Logs an error and returns false if there is none.
    bool Destroy(std::string_view poolName);
    void DestroyAll();

private:
    friend class SpawnPool;

    void Add(SpawnPool& pool);
    /// False, with an error, if no pool of its name is registered.
    bool Remove(const SpawnPool& pool);

    CaseBlindMap<Ref<SpawnPool>> _pools;
    /// Those that DestroyAll has let go of, until their objects go.
    std::vector<const SpawnPool*> _dropped;
};

}  // namespace Brantel
