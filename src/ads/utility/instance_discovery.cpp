/*
 * Finds classes through reflection and holds the logging that FindValidInstance needs, kept out of
 * the template so that it compiles once. The interface search only returns type descriptions,
 * whereas FindValidInstance goes on to build its candidates through registered factories.
 */
#include "ads/utility/instance_discovery.h"

#include <algorithm>

#include "ads/ad_system_constants.h"
#include "libs/core/build_info/reflection_utils.h"
#include "platform/base/describe.h"

namespace Brantel::Ads {

// The hooks have no fields, but a description gives them a type record that can be passed as an
// interface to search for.
DESCRIBE(IAdapterOnPreInit) {}
DESCRIBE(IAdapterOnPostInit) {}

std::vector<const TypeInfo*> Ads_GetAllClassesWithInterface(std::string_view prefixFilter,
                                                            const std::vector<const TypeInfo*>& interfaceTypes) {
    std::vector<const TypeInfo*> found;
    for (const TypeInfo* type : AllTypes()) {
        if (!type->FullName().starts_with(prefixFilter)) continue;
        if (type->Kind() != TypeKind::Class || type->IsAbstract()) continue;
        // A null entry in the interface list matches nothing instead of being dereferenced.
        const auto implements = [type](const TypeInfo* contract) { return contract && type->IsA(*contract); };
        // Testing for any match, not looping over the interfaces, adds a class that implements
        // both hooks only once.
        if (std::ranges::any_of(interfaceTypes, implements)) found.push_back(type);
    }
    return found;
}

namespace Detail {

void LogNoValidInstance(const Log& logger) {
    logger.Error("Could not find any valid provider!");
}

void LogMultipleValidInstances(const Log& logger, const std::vector<std::string>& names) {
    logger.Error("We found multiple valid providers. This should not happen. The found types are:");
    for (const std::string& name : names)
        logger.Error(name);
}

// Covers an exception from the factory or from IsValidInstance, since both run in the same try
// block.
void LogCreationFailure(const Log& logger, const std::string& name, const std::exception& error) {
    logger.ErrorFormat("Exception while creating instance of type {0}. {1}", name, error.what());
}

// Used when a concrete candidate has no registered factory, so no construction was attempted.
void LogNotCreated(const Log& logger, const std::string& name) {
    logger.ErrorFormat("Could not create provider of type {0}", name);
}

std::vector<const TypeInfo*> CandidateTypes(const TypeInfo& base) {
    return ReflectionUtils::GetAllDerivedTypes(base, true, AdSystemConstants::AdSystemAssemblyPrefix);
}

}  // namespace Detail
}  // namespace Brantel::Ads
