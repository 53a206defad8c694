/*
 * Keeps systems in two maps: the one by id owns them, and the one by interface type holds plain
 * pointers for lookups. Register and Unregister change both together, so a pointer does not
 * outlast its owner's entry.
 */
#include "core/systems/system_provider.h"

#include <utility>

#include <fmt/core.h>

namespace Brantel {

SystemProvider& SystemProvider::Instance() {
    static SystemProvider instance;
    return instance;
}

int SystemProvider::Register(Shared<IGenericSystem> system) {
    IGenericSystem& added = *system;
    // Claimed first, so a taken interface throws before an id is used up or the owning map
    // changes.
    if (!_systemDictionary.emplace(added.Interface(), &added).second) {
        throw ArgumentException(
            fmt::format("The interface of {} is already registered.", ShortTypeName(typeid(added))));
    }
    _systemintDictionary.emplace(++_idCounter, std::move(system));
    return _idCounter;
}

void SystemProvider::Unregister(int id) {
    // This reference keeps the system alive past both erases, so Destroy runs when lookups no
    // longer find it.
    const Shared<IGenericSystem> system = GetSystemById(id);
    if (!system) throw KeyNotFoundException(fmt::format("No system is registered under {}.", id));
    _systemDictionary.erase(system->Interface());
    _systemintDictionary.erase(id);
    system->Destroy();
}

Shared<IGenericSystem> SystemProvider::GetSystemById(int id) const {
    const auto found = _systemintDictionary.find(id);
    return found != _systemintDictionary.end() ? found->second : nullptr;
}

IGenericSystem* SystemProvider::Find(std::type_index interface) const {
    const auto found = _systemDictionary.find(interface);
    return found != _systemDictionary.end() ? found->second : nullptr;
}

}  // namespace Brantel
