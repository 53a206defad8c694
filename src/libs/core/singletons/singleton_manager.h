#pragma once

#include <string>
#include <vector>

#include "libs/core/singletons/singleton.h"

namespace Brantel {

/// Lists the singletons that ask to be listed. It neither owns nor resets them.
class SingletonManager {
public:
    static SingletonManager& Instance();

    void Register(const IInstanceResetter& instance) { _regularSingletons.Add(instance); }
    void Unregister(const IInstanceResetter& instance) { _regularSingletons.Remove(instance); }
    void RegisterComponent(const IInstanceResetter& instance) { _componentSingletons.Add(instance); }
    void UnregisterComponent(const IInstanceResetter& instance) { _componentSingletons.Remove(instance); }

    /// The type names of all that were ever registered, in order.
    const std::vector<std::string>& RegularSingletons() const { return _regularSingletons.types; }
    const std::vector<std::string>& ComponentSingletons() const { return _componentSingletons.types; }

private:
    struct Roster {
        void Add(const IInstanceResetter& instance);
        void Remove(const IInstanceResetter& instance);

        std::vector<const IInstanceResetter*> instances;
        std::vector<std::string> types;
    };

    Roster _regularSingletons;
    Roster _componentSingletons;
};

}  // namespace Brantel
