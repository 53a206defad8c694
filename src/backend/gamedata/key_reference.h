#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

namespace TypedKeyReferences {

/// The record of the type that `handleType`, a `Shared<T>`, points at.
std::shared_ptr<void> Find(const std::type_info& handleType, std::string_view id);

/// The registered record with that id, or null.
template <class T>
Shared<T> Get(std::string_view id) {
    return std::static_pointer_cast<T>(Find(typeid(Shared<T>), id));
}

}  // namespace TypedKeyReferences

/// A text that no other record has, under which one record's lists of references are cached. Any thread.
std::string NewReferenceKey();

/// Resolves the ids by which game-data records refer to records of type `T`. An unknown id gives null. Answers, misses
/// too, are cached until `T` is registered again (see typed_key_references.h). Main thread only.
template <class T>
class KeyReference {
public:
    using List = std::vector<Shared<T>>;

    static Shared<T> Get(std::string_view id) {
        if (const Shared<T>* cached = Cache.Find(id)) return *cached;
        return Cache.Add(id, TypedKeyReferences::Get<T>(id));
    }

    /// `key` is the referring record's `NewReferenceKey`.
    static List GetArray(std::string_view key, const std::vector<std::string>& ids) {
        if (const List* cached = ArrayCache.Find(key)) return *cached;
        List records;
        for (const std::string& id : ids) {
            records.push_back(TypedKeyReferences::Get<T>(id));
        }
        return ArrayCache.Add(key, std::move(records));
    }

    /// Every caller gets the same list, with whatever was added to it.
    static Shared<List> GetList(std::string_view key, const std::vector<std::string>& ids) {
        if (const Shared<List>* cached = ListCache.Find(key)) return *cached;
        return ListCache.Add(key, MakeShared<List>(GetArray(key, ids)));
    }

    /// `ids` maps names to ids.
    template <class Map>
    static CaseBlindMap<Shared<T>> GetDictionary(std::string_view key, const Map& ids) {
        if (const auto* cached = DictionaryCache.Find(key)) return *cached;
        CaseBlindMap<Shared<T>> records;
        for (const auto& [name, id] : ids) {
            records.Set(name, TypedKeyReferences::Get<T>(id));
        }
        return DictionaryCache.Add(key, std::move(records));
    }

    static void ClearReferences() {
        Cache.Clear();
        ArrayCache.Clear();
        ListCache.Clear();
        DictionaryCache.Clear();
    }

private:
    static inline CaseBlindMap<Shared<T>> Cache;
    static inline CaseBlindMap<List> ArrayCache;
    static inline CaseBlindMap<Shared<List>> ListCache;
    static inline CaseBlindMap<CaseBlindMap<Shared<T>>> DictionaryCache;
};

}  // namespace Brantel::Vovezur
