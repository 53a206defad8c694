#pragma once

#include <span>
#include <type_traits>
#include <vector>

#include "platform/base/type.h"

namespace Brantel {

enum class FieldScope { Instance, Static };

/// Questions about types that take more than one look at a descriptor. Only described types are searched.
namespace ReflectionWrapper {

/// Those of the root-most base first, then in the order described.
std::span<const FieldInfo> GetFieldsForTree(const TypeInfo& type, FieldScope scope);
/// Only those that the type itself declares.
std::vector<const FieldInfo*> GetFields(const TypeInfo& type, FieldScope scope);

/// Whether `type` is `parent` or has it among its bases and interfaces. False for no type, unless both are none.
bool IsDerivedOrEqual(const TypeInfo* type, const TypeInfo* parent);
/// The same for a type that is known to exist: the type itself counts.
inline bool DerivesFrom(const TypeInfo& type, const TypeInfo& parent) {
    return type.IsA(parent);
}
inline const TypeInfo* GetBaseType(const TypeInfo& type) {
    return type.Base();
}
/// A method that content may bind, or null.
inline const MethodInfo* GetMethod(const TypeInfo& type, std::string_view name) {
    return type.FindMethod(name);
}
/// Flags, whole numbers, characters and reals; not strings, enums or structs.
inline bool IsPrimitive(const TypeInfo& type) {
    return type.IsPrimitive();
}
inline bool IsAbstract(const TypeInfo& type) {
    return type.IsAbstract();
}
inline bool IsEnum(const TypeInfo& type) {
    return type.Kind() == TypeKind::Enum;
}
/// Flags, numbers, characters, enums, leaves (dates, ids) and optionals, which are copied whole. Strings, containers,
/// handles and described classes are not: records are held by `Shared` and shared by identity.
bool IsValueType(const TypeInfo& type);
/// Whether the type was made by a generator rather than declared: its name holds "AnonStorey".
bool IsCompilerGenerated(const TypeInfo& type);
/// `face` where `type` has it among its bases and interfaces, other than by being it; otherwise null. Throws
/// `ArgumentException` "Closed generic interface types are not supported by GetInterface." for a container or handle,
/// whose element types are always bound here: ask by kind instead.
const TypeInfo* GetInterface(const TypeInfo& type, const TypeInfo& face);
/// The container of the open kind (a list or a map, of any element) that `type` is or acts as (see ACTS_AS), with its
/// bound element types, or null: a list of integers gives itself, a string nothing.
const TypeInfo* GetInterface(const TypeInfo& type, TypeKind openContainer);
/// Whether the type is made of others: an optional, a list, a map or a handle.
bool IsGenericType(const TypeInfo& type);
/// `parent` itself included.
std::vector<const TypeInfo*> GetDerivedTypes(const TypeInfo& parent);
bool IsNullablePrimitive(const TypeInfo& type);
/// A map's key and value types; the element type of any other container or handle.
std::vector<const TypeInfo*> GetGenericArguments(const TypeInfo& type);

/// The type's attributes; with `inherit`, those of its bases follow.
std::vector<const Attribute*> GetCustomAttributes(const TypeInfo& type, bool inherit);
bool HasCustomAttributes(const TypeInfo& type, bool inherit);
[[noreturn]] void ThrowAmbiguousAttribute(const std::type_info& attribute);

/// The one attribute that is a T, or null. Throws `InvalidOperationException` if there are several.
template <class T>
const T* GetCustomAttribute(const AttributeList& attributes) {
    const T* found = nullptr;
    for (const auto& attribute : attributes) {
        const auto* match = dynamic_cast<const T*>(attribute.get());
        if (match && found) ThrowAmbiguousAttribute(typeid(T));
        if (match) found = match;
    }
    return found;
}

/// Whether the type or one of its bases carries a T.
template <class T>
bool IsAttributeDefined(const TypeInfo& type) {
    for (const Attribute* attribute : GetCustomAttributes(type, true)) {
        if (dynamic_cast<const T*>(attribute)) return true;
    }
    return false;
}

template <class T>
std::vector<const TypeInfo*> GetTypesWithAttribute() {
    static_assert(std::is_base_of_v<Attribute, T>, "Type must be an attribute type.");
    std::vector<const TypeInfo*> types;
    for (const TypeInfo* type : AllTypes()) {
        if (IsAttributeDefined<T>(*type)) types.push_back(type);
    }
    return types;
}

}  // namespace ReflectionWrapper

namespace SubTypeReflector {

/// The classes that derive from `type` and are not abstract. Throws `ArgumentException` if it is no class.
std::vector<const TypeInfo*> GetSubTypes(const TypeInfo& type);

template <class T>
std::vector<const TypeInfo*> GetSubTypes() {
    return GetSubTypes(TypeOf<T>());
}

}  // namespace SubTypeReflector
}  // namespace Brantel
