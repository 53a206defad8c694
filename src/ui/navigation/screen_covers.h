#pragma once

#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// The screens that the game lays over the whole interface while it boots or changes scenes, as the kit's cameras and
/// back key see them. The screens themselves, and the change of scenes, belong to the game and derive from these.

/// The boot's splash.
class SplashCover : public Component {
public:
    /// Null once the boot scene is gone.
    static Ref<SplashCover> Current() { return _current; }

    bool IsShowing() const { return _isShowing; }
    /// While the splash is up it hides the whole screen, so nothing that a camera draws beneath it can be seen.
    static bool CoversScreen() { return _current && _current->_isShowing; }
    /// Once the splash no longer covers the screen.
    static inline Event<> OnHidden;

protected:
    static inline Ref<SplashCover> _current;
    bool _isShowing = false;
};

/// The screen that covers a change of scenes.
class LoadingCover : public Component {
public:
    /// Null while there is none.
    static Ref<LoadingCover> Current() { return _current; }

    /// From the moment that it is asked to show until it is asked to hide.
    bool IsShowing() const { return _isShowing; }

protected:
    static inline Ref<LoadingCover> _current;
    bool _isShowing = false;
};

/// A change of the gameplay scene, found as `Provided<SceneChanges>::Current()`.
class SceneChanges {
public:
    virtual ~SceneChanges() = default;

    /// From the start of a change until one has succeeded.
    bool Loading() const { return _loading; }

    /// Once the loading screen covers everything.
    Event<> OnLoadingStarted;
    Event<> OnLoadingFinished;

protected:
    bool _loading = false;
};

}  // namespace Brantel::Vovezur
