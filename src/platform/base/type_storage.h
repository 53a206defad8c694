#pragma once

// The end of type.h: where descriptors are stored, and the few operations that need a value's real type.

#include <deque>

#include "platform/base/type.h"

namespace Brantel {

namespace TypeDetail {

/// What is not set does not apply to the type.
struct Operations {
    void* (*create)() = nullptr;
    void (*destroy)(void* value) = nullptr;
    std::shared_ptr<void> (*createShared)() = nullptr;
    void (*reset)(void* value) = nullptr;
    void (*copy)(void* to, const void* from) = nullptr;
    size_t (*count)(const void* container) = nullptr;
    void (*resize)(void* container, size_t count) = nullptr;
    void* (*at)(void* container, size_t index) = nullptr;
    void* (*insert)(void* map, const void* key) = nullptr;
    void (*entries)(void* map, std::vector<MapEntry>& result) = nullptr;
    TypedPointer (*target)(const void* handle) = nullptr;
    std::shared_ptr<const void> (*owner)(const void* handle) = nullptr;
    void (*setShared)(void* handle, const std::shared_ptr<void>& owner, void* target) = nullptr;
    Object* (*getRef)(const void* handle) = nullptr;
    bool (*setRef)(void* handle, Object* target) = nullptr;
};

template <class T>
T& Cast(const void* value) {
    return *static_cast<T*>(const_cast<void*>(value));
}

template <class T>
void CopyValue(void* to, const void* from) {
    Cast<T>(to) = Cast<const T>(from);
}

template <class T>
constexpr Operations LifeCycle() {
    return {.create = []() -> void* { return new T(); },
            .destroy = [](void* value) { delete static_cast<T*>(value); },
            .reset =
                [](void* value) {
                    static_cast<T*>(value)->~T();
                    ::new (value) T();
                }};
}

template <class T>
constexpr TypeKind NumberKind() {
    if constexpr (std::is_same_v<T, bool>) {
        return TypeKind::Bool;
    } else if constexpr (std::is_same_v<T, char16_t>) {
        return TypeKind::Char;
    } else if constexpr (std::is_floating_point_v<T>) {
        return sizeof(T) == sizeof(float) ? TypeKind::Float : TypeKind::Double;
    } else {
        // The integer kinds come in pairs, signed before unsigned, by growing size.
        constexpr int kPair = sizeof(T) == 8 ? 3 : sizeof(T) / 2;
        return static_cast<TypeKind>(static_cast<int>(TypeKind::Int8) + 2 * kPair + std::is_unsigned_v<T>);
    }
}

template <class T>
concept MapLike = requires { typename T::mapped_type; };

/// Holds the descriptor of T. It is initialised at compile time, so its address may be taken at any moment; a class
/// gets its operations from its description.
template <class T>
struct Slot {
    static constinit inline TypeInfo info{TypeKind::Class, typeid(T), sizeof(T), nullptr};
};

template <class T>
    requires std::is_arithmetic_v<T>
struct Slot<T> {
    static constinit inline TypeInfo info{NumberKind<T>(), typeid(T), sizeof(T), nullptr};
};

template <class T>
    requires std::is_enum_v<T>
struct Slot<T> {
    static constinit inline TypeInfo info{TypeKind::Enum, typeid(T), sizeof(T), nullptr,
                                          &Slot<std::underlying_type_t<T>>::info};
};

template <>
struct Slot<std::string> {
    static TypeInfo info;
};

template <class T>
struct Slot<std::optional<T>> {
    using Self = std::optional<T>;
    static constexpr Operations kOperations = [] {
        Operations ops = LifeCycle<Self>();
        ops.count = [](const void* self) -> size_t { return Cast<Self>(self).has_value(); };
        ops.resize = [](void* self, size_t count) {
            if (count == 0) {
                Cast<Self>(self).reset();
            } else if (!Cast<Self>(self).has_value()) {
                Cast<Self>(self).emplace(T());
            }
        };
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
        ops.insert = [](void* self, const void* key) -> void* {
            return std::addressof(Cast<Self>(self)[Cast<const K>(key)]);
        };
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

template <class Handle>
constexpr Operations HandleOperations() {
    Operations ops = LifeCycle<Handle>();
    ops.copy = CopyValue<Handle>;
    ops.target = [](const void* self) {
        const auto* target = Cast<Handle>(self).Get();
        return target ? Reflect(*target) : TypedPointer();
    };
    return ops;
}

template <class T>
struct Slot<Shared<T>> {
    using Self = Shared<T>;
    static constexpr Operations kOperations = [] {
        Operations ops = HandleOperations<Self>();
        ops.owner = [](const void* self) -> std::shared_ptr<const void> { return Cast<Self>(self).Pointer(); };
        ops.setShared = [](void* self, const std::shared_ptr<void>& owner, void* target) {
            Cast<Self>(self) = Self(std::shared_ptr<T>(owner, static_cast<T*>(target)));
        };
        return ops;
    }();
    static constinit inline TypeInfo info{TypeKind::Shared, typeid(Self), sizeof(Self), &kOperations,
                                          &Slot<std::remove_const_t<T>>::info};
};

template <class T>
struct Slot<Ref<T>> {
    using Self = Ref<T>;
    static constexpr Operations kOperations = [] {
        Operations ops = HandleOperations<Self>();
        ops.getRef = [](const void* self) { return dynamic_cast<Object*>(Cast<Self>(self).Get()); };
        ops.setRef = [](void* self, Object* target) {
            T* typed = dynamic_cast<T*>(target);
            if (target && !typed) {
                return false;
            }
            Cast<Self>(self) = typed;
            return true;
        };
        return ops;
    }();
    static constinit inline TypeInfo info{TypeKind::Ref, typeid(Self), sizeof(Self), &kOperations, &Slot<T>::info};
};

}  // namespace TypeDetail

template <class T>
constexpr const TypeInfo& TypeOf() {
    return TypeDetail::Slot<std::remove_cvref_t<T>>::info;
}

}  // namespace Brantel
