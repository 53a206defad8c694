#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include <glm/glm.hpp>

union SDL_Event;

namespace Brantel {

/// Reports a window's pointer, touch and keyboard events to `InputFeed`.
class InputTranslator {
public:
    /// Ignores events of any other kind. `windowSize` is in the units of mouse events.
    void Translate(const SDL_Event& event, glm::ivec2 windowSize);

private:
    void OnFinger(const SDL_Event& event);

    /// The small numbers by which the game knows the fingers that are down, by device and finger.
    std::map<std::pair<int64_t, int64_t>, int> _fingerIds;
    int _nextFingerId = 1;
};

}  // namespace Brantel
