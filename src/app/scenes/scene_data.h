#pragma once

#include <optional>
#include <typeindex>
#include <unordered_map>
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// The base of the records that a scene is booted with.
class DefaultSceneInfo {
public:
    virtual ~DefaultSceneInfo() = default;
};

/// What a scene is booted with: one record, which may be null, for each type. The type is the one named in the call,
/// not the record's own class.
class SceneData {
public:
    /// A fresh empty store on each call, where one shared instance would let a record that one scene booted without
    /// data added reach every later scene booted without data, such as a stale run's records after a scene change.
    static Shared<SceneData> NoData() { return MakeShared<SceneData>(); }

    /// Replaces any record of that type.
    template <class T>
    void Add(Shared<T> record) {
        _storage[typeid(T)] = std::move(record);
    }

    template <class T>
    Shared<T> Get() const {
        return TryGet<T>().value_or(nullptr);
    }

    /// Tells a null record from none.
    template <class T>
    std::optional<Shared<T>> TryGet() const {
        const auto found = _storage.find(typeid(T));
        if (found == _storage.end()) return std::nullopt;
        return found->second.template As<T>();
    }

private:
    std::unordered_map<std::type_index, Shared<DefaultSceneInfo>> _storage;
};

}  // namespace Brantel::Vovezur
