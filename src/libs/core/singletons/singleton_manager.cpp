/*
 * Keeps in each roster the addresses registered now and the type names ever registered. Only the
 * addresses decide what is a duplicate or missing, and either case is logged without a throw. An
 * instance that is added, removed and added again thus has its name listed twice.
 */
#include "libs/core/singletons/singleton_manager.h"

#include <algorithm>

#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"

namespace Brantel {

SingletonManager& SingletonManager::Instance() {
    static SingletonManager instance;
    return instance;
}

void SingletonManager::Roster::Add(const IInstanceResetter& instance) {
    const std::string type = FullTypeName(typeid(instance));
    if (std::ranges::count(instances, &instance) > 0) {
        Diagnostics::Error("[SingletonManager] - Duplicated singleton registration " + type);
        return;
    }
    instances.push_back(&instance);
    types.push_back(type);
}

void SingletonManager::Roster::Remove(const IInstanceResetter& instance) {
    if (std::erase(instances, &instance) > 0) return;
    Diagnostics::Error("[SingletonManager] - Unregistering a missing singleton " + FullTypeName(typeid(instance)));
}

}  // namespace Brantel
