#pragma once

// Private to the type*.cpp files.

#include <string>
#include <vector>

#include "platform/base/describe.h"

namespace Brantel::TypeDetail {

struct BoundHook {
    Hook call = nullptr;
    std::ptrdiff_t offset = 0;

    void operator()(void* object) const { call(static_cast<std::byte*>(object) + offset); }
};

/// A base class or interface. Where a virtual base lies on the way to it, its offset varies with the object.
struct Ancestor {
    const std::type_info* id = nullptr;
    std::optional<std::ptrdiff_t> offset;
};

/// What a type's description said, together with what it inherits.
struct Description {
    std::string name;
    std::string fullName;
    AttributeList attributes;
    std::vector<Ancestor> ancestors;
    const TypeInfo* base = nullptr;
    const TypeInfo* containerBase = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<FieldInfo> staticFields;
    std::vector<MethodInfo> methods;
    std::vector<std::string_view> constants;
    std::vector<EnumMember> members;
    /// The last ones of `members`, added by `DeclareMember`.
    size_t declaredMembers = 0;
    bool isFlags = false;
    BoundHook afterLoad;
    std::vector<BoundHook> onChanged;
    void (*copyLeaf)(void*, const void*) = nullptr;
    std::string (*format)(const void*) = nullptr;
    bool (*parse)(void*, std::string_view) = nullptr;
    mutable std::atomic<std::optional<bool>> holdsRefs;
};

struct DescribedBase {
    const TypeInfo* type = nullptr;
    std::ptrdiff_t offset = 0;
};

/// The nearest described class along each branch of non-virtual bases.
std::vector<DescribedBase> DescribedBases(const std::type_info& id);
std::vector<Ancestor> Ancestors(const std::type_info& id);
/// The `base` part of an object of the type `id`, or null if it has none.
void* Upcast(const std::type_info& id, void* object, const std::type_info& base);

/// The pieces between commas, without the white space around them.
std::vector<std::string_view> SplitNames(std::string_view names);

}  // namespace Brantel::TypeDetail
