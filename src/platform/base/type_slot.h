#pragma once

// How descriptors are stored: the operations that need a value's real type, the general `Slot` and those of the
// numbers, enums and texts. Only type_storage.h includes it.

#ifndef BRANTEL_INSIDE_TYPE_STORAGE
#error "Include platform/base/type.h, which sees every specialisation of Slot."
#endif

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

}  // namespace TypeDetail

}  // namespace Brantel
