#pragma once

#include <span>
#include <string>

#include <glm/glm.hpp>

namespace Brantel {

// clang-format off
/// Letters and digits name a place on a US keyboard, so WASD lies under the same fingers in every layout.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Up, Down, Left, Right, Home, End,
    Space, Enter, Escape, Tab, Backspace, Delete,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count,
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

enum class TouchSource {
    Finger,
    /// The left mouse button.
    Mouse,
    /// Stands in for a gesture: the swipes and double taps of the keyboard, and the two fingers of a right-button drag,
    /// which pinch and twist about the middle of the screen. The interface ignores these and never counts as under one.
    Gesture,
};

/// One finger in one frame, in pixels from the bottom-left corner. It is `Began` for exactly one frame and ends in a
/// later one, however quick the tap was.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    TouchSource source = TouchSource::Finger;
    glm::vec2 position{};
    /// The movement since the last frame.
    glm::vec2 delta{};
    glm::vec2 startPosition{};

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Either a key that went down or repeated, or the text that was typed or pasted.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

/// What the player does in the current frame. Main thread only.
///
/// The mouse is a finger, the arrows and WASD swipe, Space taps twice, and Escape is the back key.
namespace Input {

/// Oldest first, except that a keyboard gesture goes before all others.
std::span<const Touch> Touches();

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);
inline bool WasBackPressed() {
    return WasKeyPressed(Key::Escape);
}

/// Where the mouse is, pressed or not, and how far it moved in this frame.
glm::vec2 MousePosition();
glm::vec2 MouseDelta();
/// Notches turned in this frame; positive y is away from the player.
glm::vec2 WheelDelta();

/// While a text field has the keyboard, keys make keystrokes in place of gestures.
void SetTextInputActive(bool active);
bool IsTextInputActive();
/// This frame's typing, in order.
std::span<const Keystroke> Keystrokes();

/// For whoever reads the arrows, WASD or Space as plain keys. On by default.
void SetKeyGesturesEnabled(bool enabled);

}  // namespace Input

/// Where the window, or a test, reports what happened. Reports show in `Input` from the next `BeginFrame` on.
namespace InputFeed {

/// The finger of the left mouse button. Real fingers count from 1, and gestures are negative.
constexpr int kMouseFingerId = 0;

void PressFinger(int fingerId, glm::vec2 position, TouchSource source = TouchSource::Finger);
/// These two are ignored for a finger that is not down.
void MoveFinger(int fingerId, glm::vec2 position);
void LiftFinger(int fingerId, glm::vec2 position);

void MoveMouse(glm::vec2 position);
void TurnWheel(glm::vec2 notches);
/// Pressing a held key is a repeat.
void PressKey(Key key);
void ReleaseKey(Key key);
void TypeText(std::string text);
/// Cancels every touch and releases every key, as when the window loses the focus.
void CancelAll();

/// Makes the reports since the last call the state of the new frame.
void BeginFrame();
/// Whether all reports have shown and no gesture is under way.
bool IsIdle();
void Reset();

}  // namespace InputFeed

}  // namespace Brantel
