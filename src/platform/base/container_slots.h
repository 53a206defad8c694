/*
 * Gives optionals, lists and maps static descriptors, through which code that doesn't know the
 * type can inspect and fill a value by untyped pointer. The specialisations start from the table
 * that LifeCycle returns and add what suits their kind: count, resize and at for optionals and
 * lists; count, insert and entries for maps. Descriptors point to those of their element types, so
 * nested containers can be walked level by level.
 */
#pragma once

// The descriptors of optionals, lists and maps. Only type_storage.h includes it.

#ifndef BRANTEL_INSIDE_TYPE_STORAGE
#error "Include platform/base/type.h, which sees every specialisation of Slot."
#endif

#include <deque>

#include "platform/base/type_slot.h"

namespace Brantel {

namespace TypeDetail {

// Without this test the map specialisation would also match other templates of two types, such as
// std::pair<K, V>.
template <class T>
concept MapLike = requires { typename T::mapped_type; };

template <class T>
struct Slot<std::optional<T>> {
    using Self = std::optional<T>;
    static constexpr Operations kOperations = [] {
        Operations ops = LifeCycle<Self>();
        ops.count = [](const void* self) -> size_t { return Cast<Self>(self).has_value(); };
        // An optional acts as a list of at most one element: a count of 5 still gives one, and a
        // value already present is kept.
        ops.resize = [](void* self, size_t count) {
            if (count == 0) {
                Cast<Self>(self).reset();
            } else if (!Cast<Self>(self).has_value()) {
                Cast<Self>(self).emplace(T());
            }
        };
        // The index is ignored. The optional must hold a value, so resize an empty one first.
        ops.at = [](void* self, size_t) -> void* { return std::addressof(*Cast<Self>(self)); };
        return ops;
    }();
    static constinit inline TypeInfo info{TypeKind::Optional, typeid(Self), sizeof(Self), &kOperations, &Slot<T>::info};
};

template <class Self>
struct ListSlot {
    static_assert(!std::is_same_v<Self, std::vector<bool>>, "Its elements have no address: use std::deque<bool>.");
    static constexpr Operations kOperations = [] {
        Operations ops = LifeCycle<Self>();
        ops.count = [](const void* self) -> size_t { return Cast<Self>(self).size(); };
        ops.resize = [](void* self, size_t count) { Cast<Self>(self).resize(count); };
        // The index must be below count. A later resize may move the elements and leave this
        // address dangling.
        ops.at = [](void* self, size_t index) -> void* { return std::addressof(Cast<Self>(self)[index]); };
        return ops;
    }();
    static constinit inline TypeInfo info{TypeKind::List, typeid(Self), sizeof(Self), &kOperations,
                                          &Slot<typename Self::value_type>::info};
};

template <class T>
struct Slot<std::vector<T>> : ListSlot<std::vector<T>> {};

template <class T>
struct Slot<std::deque<T>> : ListSlot<std::deque<T>> {};

template <template <class...> class Map, class K, class V, class... Rest>
    requires MapLike<Map<K, V, Rest...>>
struct Slot<Map<K, V, Rest...>> {
    using Self = Map<K, V, Rest...>;
    static constexpr Operations kOperations = [] {
        Operations ops = LifeCycle<Self>();
        ops.count = [](const void* self) -> size_t { return Cast<Self>(self).size(); };
        // A new key gets a default value; a key already present keeps its value, whose address is
        // returned.
        ops.insert = [](void* self, const void* key) -> void* {
            return std::addressof(Cast<Self>(self)[Cast<const K>(key)]);
        };
        // Appends without clearing the result. The entries point into the map itself.
        ops.entries = [](void* self, std::vector<MapEntry>& result) {
            for (auto&& [key, value] : Cast<Self>(self)) {
                result.push_back({std::addressof(key), std::addressof(value)});
            }
        };
        return ops;
    }();
    static constinit inline TypeInfo info{TypeKind::Map, typeid(Self),   sizeof(Self),
                                          &kOperations,  &Slot<V>::info, &Slot<K>::info};
};

}  // namespace TypeDetail

}  // namespace Brantel
