/*
 * Translates SDL events into `InputFeed` reports. Positions go through fractions of the window to
 * screen pixels, so the window and the screen may differ in size. The mouse plays up to three
 * fingers: one for the left button, and a mirrored pair for the right. Real touches get small
 * numbers, which a map in the translator holds from press to lift.
 */
#include "platform/device/input_translator.h"

#include <SDL.h>

#include "platform/device/clipboard.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"

namespace Brantel {
namespace {

// These must differ from each other and from -1, which the keyboard gestures use in the same list
// of touches.
constexpr int kPinchFingerId = -2;
constexpr int kMirroredPinchFingerId = -3;

constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
};

Key ToKey(SDL_Scancode code) {
    // Counting on from the first key works because both enums list A to Z and 1 to 9 without gaps:
    // `SDL_SCANCODE_C` is two after A and gives `Key::C`.
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return after(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return after(Key::Digit1, code - SDL_SCANCODE_1);
    for (const auto& [candidate, key] : kNamedKeys) {
        if (candidate == code) return key;
    }
    return Key::None;
}

/// From fractions of the window, measured from its top-left corner.
glm::vec2 ToScreen(glm::vec2 fraction) {
    // SDL measures y downward and the game upward. On a screen of 540 by 960, the fraction (0.25,
    // 0.25) becomes (135, 720).
    return glm::vec2(fraction.x, 1 - fraction.y) * glm::vec2(Screen::Size());
}

glm::vec2 Mirrored(glm::vec2 position) {
    // The point opposite the middle of the screen: on 540 by 960, (100, 200) gives (440, 760).
    return glm::vec2(Screen::Size()) - position;
}

void OnMouseMoved(glm::vec2 position) {
    InputFeed::MoveMouse(position);
    // All three fingers are moved without asking which buttons are down, since `InputFeed` ignores
    // moves of a finger that is not.
    InputFeed::MoveFinger(InputFeed::kMouseFingerId, position);
    InputFeed::MoveFinger(kPinchFingerId, position);
    InputFeed::MoveFinger(kMirroredPinchFingerId, Mirrored(position));
}

void OnMouseButton(const SDL_MouseButtonEvent& event, glm::vec2 position) {
    const auto report = [&](int fingerId, glm::vec2 at, TouchSource source) {
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            InputFeed::PressFinger(fingerId, at, source);
        } else {
            InputFeed::LiftFinger(fingerId, at);
        }
    };
    InputFeed::MoveMouse(position);
    if (event.button == SDL_BUTTON_LEFT) report(InputFeed::kMouseFingerId, position, TouchSource::Mouse);
    if (event.button == SDL_BUTTON_RIGHT) {
        report(kPinchFingerId, position, TouchSource::Gesture);
        report(kMirroredPinchFingerId, Mirrored(position), TouchSource::Gesture);
    }
}

void OnKeyDown(const SDL_Keysym& key) {
    // SDL repeats this event while a key is held, and `InputFeed` takes the further presses as
    // repeats.
    InputFeed::PressKey(ToKey(key.scancode));
    // Pasting goes by the letter of the player's layout, unlike the other keys, which go by their
    // place on the keyboard.
    const bool isPaste = key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0;
    if (isPaste && Input::IsTextInputActive()) InputFeed::TypeText(Clipboard::Read());
}

}  // namespace

void InputTranslator::Translate(const SDL_Event& event, glm::ivec2 windowSize) {
    // The lower bound of 1 avoids a division by zero for a window without an area.
    const auto mouseAt = [&](int x, int y) { return ToScreen(glm::vec2(x, y) / glm::vec2(glm::max(windowSize, 1))); };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return OnMouseMoved(mouseAt(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return OnMouseButton(event.button, mouseAt(event.button.x, event.button.y));
        case SDL_MOUSEWHEEL:
            return InputFeed::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return OnFinger(event);
        case SDL_KEYDOWN:
            return OnKeyDown(event.key.keysym);
        case SDL_KEYUP:
            return InputFeed::ReleaseKey(ToKey(event.key.keysym.scancode));
        case SDL_TEXTINPUT:
            return InputFeed::TypeText(event.text.text);
    }
}

void InputTranslator::OnFinger(const SDL_Event& event) {
    const std::pair<int64_t, int64_t> finger(event.tfinger.touchId, event.tfinger.fingerId);
    // SDL gives touch positions as fractions already, so the window size is not needed.
    const glm::vec2 position = ToScreen({event.tfinger.x, event.tfinger.y});
    // A finger that is already known keeps its number, though the counter still advances. Gaps in
    // the numbers are harmless.
    if (event.type == SDL_FINGERDOWN) _fingerIds.try_emplace(finger, _nextFingerId++);
    const auto known = _fingerIds.find(finger);
    // A motion or lift without a recorded press has no number to report.
    if (known == _fingerIds.end()) return;

    if (event.type == SDL_FINGERDOWN) {
        InputFeed::PressFinger(known->second, position);
    } else if (event.type == SDL_FINGERMOTION) {
        InputFeed::MoveFinger(known->second, position);
    } else {
        InputFeed::LiftFinger(known->second, position);
        // SDL may use the same finger id again; the next press then gets a fresh number.
        _fingerIds.erase(known);
    }
}

}  // namespace Brantel
