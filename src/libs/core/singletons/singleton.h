#pragma once

#include <utility>

#include "platform/base/object.h"

namespace Brantel {

/// A singleton that can forget its instance.
class IInstanceResetter {
public:
    virtual ~IInstanceResetter() = default;
    virtual void Reset() = 0;
};

/// The base of a process-wide service `T` that is created on first access. Main thread only.
template <class T>
class Singleton : public Object, public IInstanceResetter {
public:
    static T& Instance() {
        if (_instance == nullptr) {
            _instance = new T;
            static_cast<Singleton*>(_instance)->Initialize();
        }
        return *_instance;
    }

    static bool HasInstance() { return _instance != nullptr; }

    /// Destroys the instance, if there is one; the next access creates a new one.
    static void ResetInstance() {
        if (_instance == nullptr) return;
        // Destroyed rather than only forgotten: nothing else owns it, so a forgotten instance would leak with every
        // listener and worker it holds. Those who kept a `Ref` to it read null from here on.
        _instance->MarkDestroyed();
        delete std::exchange(_instance, nullptr);
    }
    void Reset() override { ResetInstance(); }

protected:
    /// Called once `Instance` already returns this object.
    virtual void Initialize() {}

private:
    static inline T* _instance = nullptr;
};

}  // namespace Brantel
