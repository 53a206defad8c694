#pragma once

#include "platform/base/listener.h"
#include "platform/scene/component.h"

namespace Brantel {

/// Passes the application's pause and quit on to code that is not a component.
class AppStateCallback final : public Component {
public:
    Listener<bool> OnAppPaused;
    Listener<> OnAppQuit;

private:
    void OnApplicationPause(bool paused) override { OnAppPaused(paused); }
    void OnApplicationQuit() override { OnAppQuit(); }
};

}  // namespace Brantel
