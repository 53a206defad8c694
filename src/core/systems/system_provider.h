#pragma once

#include <map>
#include <typeindex>
#include <unordered_map>

#include "platform/base/errors.h"
#include "platform/base/shared.h"

namespace Brantel {

namespace Vovezur {
class SystemDataContainer;
}

/// A service that a scene offers for as long as it is loaded. Implementations also derive from `Object`.
class IGenericSystem {
public:
    virtual ~IGenericSystem() = default;

    /// Called when the scene is activated. The container is null if the scene has none.
    virtual void InitializeData(Ref<Vovezur::SystemDataContainer> data) = 0;
    /// Called once all of the scene's systems have their data.
    virtual void Setup() = 0;
    /// The type that users ask the registry for.
    virtual std::type_index Interface() const = 0;
    virtual void Destroy() = 0;
};

/// The one registry of the loaded scenes' systems. It keeps a system alive until it is unregistered.
class SystemProvider {
public:
    static SystemProvider& Instance();

    /// Returns an id that is never used again. Throws if the system's interface is taken.
    int Register(Shared<IGenericSystem> system);
    /// Calls the system's `Destroy`. Throws for an id that is not registered.
    void Unregister(int id);

    Shared<IGenericSystem> GetSystemById(int id) const;

    /// The system registered under exactly `T`, or null.
    template <class T>
    Ref<T> GetSystem() const {
        IGenericSystem* system = Find(typeid(T));
        T* typed = dynamic_cast<T*>(system);
        if (system != nullptr && typed == nullptr) throw InvalidCastException("A system is not what it registered as.");
        return typed;
    }

private:
    IGenericSystem* Find(std::type_index interface) const;

    std::unordered_map<std::type_index, IGenericSystem*> _systemDictionary;
    std::map<int, Shared<IGenericSystem>> _systemintDictionary;
    int _idCounter = 0;
};

/// Short for `SystemProvider::Instance().GetSystem<T>()`.
template <class T>
Ref<T> GetSystem() {
    return SystemProvider::Instance().GetSystem<T>();
}

}  // namespace Brantel
