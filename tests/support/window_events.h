#pragma once

#include <glm/glm.hpp>

/// A finger's or a mouse's input put into the window's queue, where the game reads it as it reads a real device's.
/// Positions are in pixels from the bottom-left corner. Each throws `std::runtime_error` when the queue refuses it.
namespace Brantel::Testing::WindowEvents {

void Press(glm::vec2 position);
void Move(glm::vec2 position);
void Release(glm::vec2 position);

}  // namespace Brantel::Testing::WindowEvents
