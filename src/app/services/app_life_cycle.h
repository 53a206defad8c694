#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// Passes quit, focus and pause on to services that are no components. Reached as `AppCore::Instance().LifeCycle()`.
class AppLifeCycle : public Component {
public:
    /// No frame follows it.
    Event<> OnApplicationQuitEvent;
    Event<bool> OnApplicationFocusEvent;
    Event<bool> OnApplicationPauseEvent;

private:
    /// Keeps the display awake while the game runs: a run is played without touching the screen for a while.
    void OnCreated() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace Brantel::Vovezur
