/*
 * Keeps the screen awake from the moment the component is created, and passes the application's
 * quit, focus and pause calls on to the matching events.
 */
#include "app/services/app_life_cycle.h"

#include "platform/base/diagnostics.h"
#include "platform/base/format.h"
#include "platform/device/screen.h"

namespace Brantel::Vovezur {

void AppLifeCycle::OnCreated() {
    Screen::SetSleepTimeout(Screen::kNeverSleep);
}

void AppLifeCycle::OnApplicationQuit() {
    // Logged before the event, here and below, so the line precedes whatever the event's handlers
    // log.
    Diagnostics::Info("[AppLifeCycle] - OnApplicationQuit");
    OnApplicationQuitEvent();
}

void AppLifeCycle::OnApplicationFocus(bool focused) {
    Diagnostics::Info(Format("[AppLifeCycle] - OnApplicationFocus ({0})", focused));
    OnApplicationFocusEvent(focused);
}

void AppLifeCycle::OnApplicationPause(bool paused) {
    Diagnostics::Info(Format("[AppLifeCycle] - OnApplicationPause ({0})", paused));
    OnApplicationPauseEvent(paused);
}

}  // namespace Brantel::Vovezur
