/*
 * Turns positions into window coordinates and queues them as SDL mouse events of the left button.
 */
#include "tests/support/window_events.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/device/screen.h"

namespace Brantel::Testing::WindowEvents {
namespace {

void Push(SDL_Event event) {
    // SDL copies the event into its queue, so the local one may end here.
    if (SDL_PushEvent(&event) < 0) throw std::runtime_error(SDL_GetError());
}

/// The window counts from the top-left corner.
glm::ivec2 ToWindow(glm::vec2 position) {
    // Flips y and rounds to whole pixels: in a window 960 high, (100, 200) becomes (100, 760).
    return glm::round(glm::vec2(position.x, static_cast<float>(Screen::Height()) - position.y));
}

void PushButton(Uint32 type, glm::vec2 position) {
    const glm::ivec2 point = ToWindow(position);
    Push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = point.x, .y = point.y}});
}

}  // namespace

void Press(glm::vec2 position) {
    PushButton(SDL_MOUSEBUTTONDOWN, position);
}

void Move(glm::vec2 position) {
    const glm::ivec2 point = ToWindow(position);
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = point.x, .y = point.y}});
}

void Release(glm::vec2 position) {
    PushButton(SDL_MOUSEBUTTONUP, position);
}

}  // namespace Brantel::Testing::WindowEvents
