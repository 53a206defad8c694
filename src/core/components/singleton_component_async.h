#pragma once

#include "platform/scene/component.h"

namespace Brantel {

/// The mark of a component that also runs outside play, in an editor. This engine has no editor, so no component
/// carries it.
struct EditModeAttribute {};

/// The base of a component of which the first one created stays, across scenes; later ones remove themselves.
template <class T>
class SingletonComponentAsync : public Component {
public:
    /// Null until one has been created.
    static Ref<T> Instance() { return _instance; }

    /// False: no component runs outside play here.
    static bool HasEditModeAttribute() { return GetEditModeAttributes() != nullptr; }
    static const EditModeAttribute* GetEditModeAttributes() { return nullptr; }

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
