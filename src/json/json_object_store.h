#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/ordered_map.h"
#include "platform/base/type.h"

namespace Brantel {

/// The keyed records of a JSON run, by their exact type and by a key that ignores case. Failures are
/// `JsonReferenceException`s.
class JsonObjectStore {
public:
    /// Throws if the key is taken. The record may be of any type: `Get<T>` checks it.
    void Set(const TypeInfo& type, std::string_view key, TypedValue object);
    /// Throws if there is none.
    const TypedValue& Get(const TypeInfo& type, std::string_view key) const;
    bool HasObject(const TypeInfo& type, std::string_view key) const;
    /// A separate store of the same records.
    JsonObjectStore Duplicate() const { return *this; }

    template <class T>
    void Set(std::string_view key, const Shared<T>& object) {
        Set(TypeOf<T>(), key, {&TypeOf<T>(), object.Pointer()});
    }

    /// Null for a stored null; throws `InvalidCastException` for a stored record that is no `T`.
    template <class T>
    Shared<T> Get(std::string_view key) const {
        const TypedValue& stored = Get(TypeOf<T>(), key);
        Shared<T> object = stored.template As<T>();
        if (stored && !object) ThrowNotA(stored, TypeOf<T>());
        return object;
    }

private:
    [[noreturn]] static void ThrowNotA(const TypedValue& stored, const TypeInfo& type);

    using JsonObjectStoreTypeEntry = CaseBlindMap<TypedValue>;

    std::unordered_map<const TypeInfo*, JsonObjectStoreTypeEntry> _types;
};

}  // namespace Brantel
