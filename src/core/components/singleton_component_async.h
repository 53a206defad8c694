#pragma once

#include "platform/scene/component.h"

namespace Brantel {

/// The base of a component of which the first one created stays, across scenes; later ones remove themselves.
template <class T>
class SingletonComponentAsync : public Component {
public:
    /// Null until one has been created.
    static Ref<T> Instance() { return _instance; }

protected:
    void OnCreated() override {
        if (_instance) {
            DestroyComponent();
            return;
        }
        _instance = static_cast<T*>(this);
        GetObject().KeepAcrossScenes();
    }
    void OnApplicationQuit() override { _shuttingDown = true; }
    void OnDestroyed() override { _shuttingDown = true; }

    static inline bool _shuttingDown = false;

private:
    static inline Ref<T> _instance;
};

/// Empty: the singletons above keep themselves across reloads, and this asks nothing more of them.
class PersistSingletonOnReloadManager {};

}  // namespace Brantel
