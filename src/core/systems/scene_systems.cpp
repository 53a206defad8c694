/*
 * Indexes a scene's data components by exact runtime class for the systems that ask for them. The
 * index is filled on creation, or earlier if a lookup or an addition comes first.
 */
#include "core/systems/scene_systems.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(SystemDataContainer) {
    FIELD(_DataBehaviours, "dataBehaviours");
}

void SystemDataContainer::GenerateCache() {
    if (!_cache.empty()) return;
    for (const Ref<Component>& data : _DataBehaviours.empty() ? GetComponents<Component>() : _DataBehaviours) {
        const Component& component = *data;
        if (!_cache.emplace(typeid(component), data).second) {
            throw ArgumentException(fmt::format("{} is listed twice.", ShortTypeName(typeid(component))));
        }
    }
}

void SystemDataContainer::AddData(const Ref<Component>& data) {
    // Must come before the insertion: a cache that held only the added entry would count as built,
    // and the content's own data would be left out.
    GenerateCache();
    const Component& component = *data;
    if (!_cache.emplace(typeid(component), data).second) {
        throw ArgumentException(fmt::format("{} is listed twice.", ShortTypeName(typeid(component))));
    }
}

Ref<Component> SystemDataContainer::Find(std::type_index type) {
    GenerateCache();
    const auto found = _cache.find(type);
    return found != _cache.end() ? found->second : nullptr;
}

}  // namespace Brantel::Vovezur
