#pragma once

#include "libs/core/singletons/singleton.h"
#include "platform/scene/component.h"

namespace Brantel {

/// Holds the process-wide flag that says the application is quitting.
class AppQuitListener : public Component {
public:
    static bool IsQuitting() { return _isQuitting; }
    static void SetIsQuitting(bool value) { _isQuitting = value; }

private:
    static inline bool _isQuitting = false;
};

/// The base of a component `T` of which the first one created survives scene loads, and any later one removes itself.
template <class T>
class SingletonComponent : public AppQuitListener, public IInstanceResetter {
public:
    /// Null until a `T` has been created; it never creates one.
    static Ref<T> Instance() { return _instance; }

    void Reset() override {
        _instance = nullptr;
        SetIsQuitting(false);
    }

protected:
    void OnCreated() override {
        if (_instance) {
            DestroyComponent();
            return;
        }
        _instance = static_cast<T*>(this);
        GetObject().KeepAcrossScenes();
        Initialize();
    }

    /// Called on the component that becomes the instance.
    virtual void Initialize() {}

private:
    static inline Ref<T> _instance;
};

}  // namespace Brantel
