#pragma once

#include "platform/base/event.h"

/// Whether the game is in front of the player, for code that is no component; components have hooks for the same, which
/// run first. Frames go on in every state. Main thread only.
namespace Brantel::AppStatus {

/// The window has the keyboard.
bool IsFocused();
/// The window is minimised.
bool IsPaused();
bool IsQuitRequested();
/// Ends the application after this frame, as closing the window does. Also safe in a signal handler.
void RequestQuit();

Event<bool>& FocusChanged();
Event<bool>& PauseChanged();
/// Raised once. No frame follows, but what was given to a worker is finished.
Event<>& Quitting();
Event<>& LowMemory();

/// For the application and for tests. Setting the state that already holds tells nobody.
void SetFocused(bool focused);
void SetPaused(bool paused);
void AnnounceQuit();

}  // namespace Brantel::AppStatus
