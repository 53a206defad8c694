/*
 * Searches the described types by ancestry. Both public searches share one scan, which lists a
 * type once however many bases it matches. They then adjust that result: one can append the base,
 * the other drops abstract classes.
 */
#include "libs/core/build_info/reflection_utils.h"

#include <algorithm>

#include "platform/base/type.h"

namespace Brantel::ReflectionUtils {
namespace {

std::vector<const TypeInfo*> SubtypesOfAny(const std::vector<const TypeInfo*>& bases, std::string_view prefixFilter) {
    std::vector<const TypeInfo*> found;
    for (const TypeInfo* type : AllTypes()) {
        // A type is not its own subtype, but another base can still bring it in: given a base and
        // one of its subclasses, the subclass is found.
        const auto derivesFrom = [type](const TypeInfo* base) { return type != base && type->IsA(*base); };
        if (type->FullName().starts_with(prefixFilter) && std::ranges::any_of(bases, derivesFrom)) {
            found.push_back(type);
        }
    }
    return found;
}

}  // namespace

std::vector<const TypeInfo*> GetAllDerivedTypes(const TypeInfo& baseType, bool includeBaseType,
                                                std::string_view prefixFilter) {
    std::vector<const TypeInfo*> types = SubtypesOfAny({&baseType}, prefixFilter);
    // The prefix filter is not applied here, so the base is added even when its name does not
    // match.
    if (includeBaseType) types.push_back(&baseType);
    return types;
}

std::vector<const TypeInfo*> GetAllInterfaceImplementations(const std::vector<const TypeInfo*>& interfaceTypes,
                                                            std::string_view prefixFilter) {
    std::vector<const TypeInfo*> types = SubtypesOfAny(interfaceTypes, prefixFilter);
    std::erase_if(types, [](const TypeInfo* type) { return type->IsAbstract(); });
    return types;
}

}  // namespace Brantel::ReflectionUtils
