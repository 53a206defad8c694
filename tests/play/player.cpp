/*
 * Turns scripted player actions into input and window events, then runs the driver's frames so
 * that the game handles them before the call returns. Pointer actions go through WindowEvents,
 * while keys, text and window changes are pushed straight onto SDL's queue.
 */
#include "tests/play/player.h"

#include <SDL.h>

#include "platform/base/text.h"
#include "platform/device/input.h"
#include "tests/play/driver.h"
#include "tests/support/window_events.h"

namespace Brantel::Testing {
namespace {

void Push(SDL_Event event) {
    // Zero means that an event filter dropped the event, which passes silently; only a negative
    // result fails the script.
    if (SDL_PushEvent(&event) < 0) throw ScriptFailure(SDL_GetError());
}

void PushWindowEvent(SDL_WindowEventID kind) {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(kind)}});
}

SDL_Scancode FindKey(const std::string& name) {
    // SDL's own names for these two keys are "Return" and "Escape".
    if (Strings::EqualsIgnoreCase(name, "enter")) return SDL_SCANCODE_RETURN;
    if (Strings::EqualsIgnoreCase(name, "back")) return SDL_SCANCODE_ESCAPE;
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) throw ScriptFailure(fmt::format("there is no key \"{}\"", name));
    return code;
}

}  // namespace

void Player::Press(glm::vec2 position) {
    WindowEvents::Press(position);
    _driver.RunFrames();
}

void Player::MoveTo(glm::vec2 position) {
    WindowEvents::Move(position);
    _driver.RunFrames();
}

void Player::Release(glm::vec2 position) {
    WindowEvents::Release(position);
    _driver.RunFrames();
}

// Leaves the pointer down at the end, so the caller must call Release. With 4 frames it moves to
// 0.25, 0.5, 0.75 and 1 of the way; with 0 it only presses.
void Player::Stroke(glm::vec2 from, glm::vec2 to, int frames) {
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
}

void Player::HitKey(const std::string& name) {
    const SDL_Scancode code = FindKey(name);
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        Push({.key = {.type = type, .keysym = {.scancode = code}}});
        _driver.RunFrames();
    }
    while (!InputFeed::IsIdle()) {
        _driver.RunFrames();
    }
}

void Player::Type(std::string_view text) {
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        Strings::NextCodePoint(text, offset);
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        // The event starts zeroed, so the copied bytes of one code point stay null-terminated.
        text.copy(event.text.text, offset - start, start);
        Push(event);
    }
    _driver.RunFrames();
}

void Player::SetWindowFocused(bool focused) {
    PushWindowEvent(focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
    _driver.RunFrames();
}

void Player::SetWindowMinimized(bool minimized) {
    PushWindowEvent(minimized ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
    // Queues the focus change behind the window event before any frame runs, so both arrive
    // together.
    SetWindowFocused(!minimized);
}

}  // namespace Brantel::Testing
