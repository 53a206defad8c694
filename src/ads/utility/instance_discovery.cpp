#include "ads/utility/instance_discovery.h"

#include "libs/core/build_info/reflection_utils.h"

namespace Brantel::Ads {

std::vector<AdapterHooks::Hook>& AdapterHooks::List() {
    static std::vector<Hook> list;
    return list;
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

void LogCreationFailure(const Log& logger, const std::string& name, const std::exception& error) {
    logger.ErrorFormat("Exception while creating instance of type {0}. {1}", name, error.what());
}

void LogNotCreated(const Log& logger, const std::string& name) {
    logger.ErrorFormat("Could not create provider of type {0}", name);
}

std::vector<const TypeInfo*> CandidateTypes(const TypeInfo& base) {
    return ReflectionUtils::GetAllDerivedTypes(base, true, "Brantel.Ads");
}

}  // namespace Detail
}  // namespace Brantel::Ads
