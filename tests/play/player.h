#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace Brantel::Testing {

class Driver;

/// What a player can do, done by putting events into the window's queue and running the frames that they take.
/// Positions are in pixels from the bottom-left corner.
class Player {
public:
    explicit Player(Driver& driver) : _driver(driver) {}

    void Press(glm::vec2 position);
    void MoveTo(glm::vec2 position);
    void Release(glm::vec2 position);
    /// Presses, moves in even steps over `frames`, and stays down.
    void Stroke(glm::vec2 from, glm::vec2 to, int frames);

    /// By SDL's name for the key, in any case; "enter" and "back" work too.
    void HitKey(const std::string& name);
    void Type(std::string_view text);

    void SetWindowFocused(bool focused);
    void SetWindowMinimized(bool minimized);

private:
    Driver& _driver;
};

}  // namespace Brantel::Testing
