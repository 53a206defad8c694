/*
 * Answers questions about types by reading their TypeInfo descriptors, which are told apart by
 * address. Results point at descriptors, fields and attributes rather than copying them.
 * GetGenericArguments decides what counts as generic, and through IsGenericType also which faces
 * GetInterface refuses. SubTypeReflector narrows the result of GetDerivedTypes to concrete
 * classes.
 */
#include "json/reflection/reflection_wrapper.h"

#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "platform/base/errors.h"

namespace Brantel {
namespace ReflectionWrapper {

std::span<const FieldInfo> GetFieldsForTree(const TypeInfo& type, FieldScope scope) {
    return scope == FieldScope::Static ? type.StaticFields() : type.Fields();
}

std::vector<const FieldInfo*> GetFields(const TypeInfo& type, FieldScope scope) {
    std::vector<const FieldInfo*> fields;
    for (const FieldInfo& field : GetFieldsForTree(type, scope)) {
        // The tree's fields include inherited ones, so the declaring type is compared to leave
        // those out.
        if (field.declaringType == &type) fields.push_back(&field);
    }
    return fields;
}

bool IsDerivedOrEqual(const TypeInfo* type, const TypeInfo* parent) {
    // The first test also makes two nulls equal; a single null fails the second before it is
    // dereferenced.
    return type == parent || (type && parent && type->IsA(*parent));
}

std::vector<const TypeInfo*> GetDerivedTypes(const TypeInfo& parent) {
    std::vector<const TypeInfo*> types;
    std::ranges::copy_if(AllTypes(), std::back_inserter(types),
                         [&](const TypeInfo* type) { return type->IsA(parent); });
    return types;
}

bool IsValueType(const TypeInfo& type) {
    switch (type.Kind()) {
        case TypeKind::Enum:
        case TypeKind::Optional:
        case TypeKind::Leaf:
            return true;
        // Flags, numbers and characters have no case above and are caught here.
        default:
            return type.IsPrimitive();
    }
}

bool IsCompilerGenerated(const TypeInfo& type) {
    return type.Name().find("AnonStorey") != std::string::npos;
}

const TypeInfo* GetInterface(const TypeInfo& type, const TypeInfo& face) {
    if (IsGenericType(face))
        throw ArgumentException("Closed generic interface types are not supported by GetInterface.");
    // IsA counts the type itself, so that case is ruled out first.
    return &type != &face && type.IsA(face) ? &face : nullptr;
}

const TypeInfo* GetInterface(const TypeInfo& type, TypeKind openContainer) {
    if (type.Kind() == openContainer) return &type;
    // Reached when the type is not itself of that kind: a class that acts as a list yields that
    // list type, but null if a map was asked for.
    const TypeInfo* container = type.ContainerBase();
    return container && container->Kind() == openContainer ? container : nullptr;
}

bool IsNullablePrimitive(const TypeInfo& type) {
    return type.Kind() == TypeKind::Optional && type.Element().IsPrimitive();
}

bool IsGenericType(const TypeInfo& type) {
    return !GetGenericArguments(type).empty();
}

std::vector<const TypeInfo*> GetGenericArguments(const TypeInfo& type) {
    switch (type.Kind()) {
        case TypeKind::Map:
            // The key comes first; callers that index the result depend on this order.
            return {&type.Key(), &type.Element()};
        case TypeKind::Optional:
        case TypeKind::List:
        case TypeKind::Shared:
        case TypeKind::Ref:
            return {&type.Element()};
        default:
            return {};
    }
}

std::vector<const Attribute*> GetCustomAttributes(const TypeInfo& type, bool inherit) {
    std::vector<const Attribute*> attributes;
    // Walks from the type up to its root-most base, or stops after one level without inherit. An
    // attribute type present on two levels is listed twice.
    for (const TypeInfo* level = &type; level; level = inherit ? level->Base() : nullptr) {
        for (const auto& attribute : level->Attributes()) {
            attributes.push_back(attribute.get());
        }
    }
    return attributes;
}

bool HasCustomAttributes(const TypeInfo& type, bool inherit) {
    return !GetCustomAttributes(type, inherit).empty();
}

// Called by the GetCustomAttribute template on its second match.
void ThrowAmbiguousAttribute(const std::type_info& attribute) {
    throw InvalidOperationException(fmt::format("There is more than one {}.", ShortTypeName(attribute)));
}

}  // namespace ReflectionWrapper

std::vector<const TypeInfo*> SubTypeReflector::GetSubTypes(const TypeInfo& type) {
    if (type.Kind() != TypeKind::Class) throw ArgumentException("Given type must be a class.");
    std::vector<const TypeInfo*> types = ReflectionWrapper::GetDerivedTypes(type);
    // GetDerivedTypes includes the type it was asked about, so it has to be removed here along
    // with the abstract ones.
    std::erase_if(types, [&](const TypeInfo* derived) { return derived == &type || derived->IsAbstract(); });
    return types;
}

}  // namespace Brantel
