/*
 * Holds the application's focus, pause and quit state and tells the rest of the program when it
 * changes. Each setter stores the new state first, then notifies the frame loop, then raises the
 * event and saves the preferences. A quit request only sets a flag; listeners hear of it when
 * `AnnounceQuit` runs.
 */
#include "platform/device/app_status.h"

#include <atomic>

#include "platform/assets/preferences.h"
#include "platform/base/diagnostics.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/scene/frame_loop.h"

namespace Brantel::AppStatus {
namespace {

bool isFocused = true;
bool isPaused = false;
// Atomic because a signal handler may set it while the main thread reads it.
std::atomic<bool> isQuitRequested = false;

void Reset() {
    isFocused = true;
    isPaused = false;
    isQuitRequested = false;
    FocusChanged().Clear();
    PauseChanged().Clear();
    Quitting().Clear();
    LowMemory().Clear();
    InputFeed::Reset();
    Screen::Reset();
}

const ResetStep kReset(&Reset);

/// The process may not live to see another frame, so what the listeners set is written at once.
template <class... Args>
void RaiseAndSave(const Event<Args...>& event, Args... args) {
    Diagnostics::Guard([&] { event.Invoke(args...); });
    Preferences::Save();
}

}  // namespace

bool IsFocused() {
    return isFocused;
}

bool IsPaused() {
    return isPaused;
}

bool IsQuitRequested() {
    return isQuitRequested;
}

void RequestQuit() {
    isQuitRequested = true;
}

Event<bool>& FocusChanged() {
    // Created on first use, so code that subscribes during static initialisation finds it ready.
    static Event<bool> event;
    return event;
}

Event<bool>& PauseChanged() {
    static Event<bool> event;
    return event;
}

Event<>& Quitting() {
    static Event<> event;
    return event;
}

Event<>& LowMemory() {
    static Event<> event;
    return event;
}

void SetFocused(bool focused) {
    // The state is replaced before anyone is told, so a listener that asks `IsFocused` gets the
    // new value.
    if (std::exchange(isFocused, focused) == focused) return;
    // Input is cancelled before the focus hooks and listeners run.
    if (!focused) InputFeed::CancelAll();
    FrameLoop::NotifyFocus(focused);
    RaiseAndSave(FocusChanged(), focused);
}

void SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    FrameLoop::NotifyPause(paused);
    RaiseAndSave(PauseChanged(), paused);
}

void AnnounceQuit() {
    isQuitRequested = true;
    FrameLoop::NotifyQuit();
    RaiseAndSave(Quitting());
}

}  // namespace Brantel::AppStatus
