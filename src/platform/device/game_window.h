#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace Brantel {

struct SystemAlert;

enum class WindowMode {
    Visible,
    /// Needs no display. There is a GL context for captures, but frames are not drawn.
    Offscreen,
};

/// A window whose OpenGL ES 3.0 context is current. It keeps `Screen` up to date.
class GameWindow {
public:
    /// With no size, the default one, shrunk to fit the desktop. Throws `NotSupportedException`, saying what is
    /// missing, if there is no display or no such context.
    GameWindow(const std::string& title, std::optional<glm::ivec2> size, WindowMode mode);

    /// In the units of pointer events, which on a dense display are larger than pixels.
    glm::ivec2 SizeInPoints() const;
    /// Call when the window was resized or moved.
    void UpdateScreen() const;
    /// Follows `Input::IsTextInputActive`, so that an input method opens only for a text field.
    void UpdateTextInput() const;
    /// Shows what was drawn.
    void Present();
    /// Blocks until the player answers, and returns the button.
    int RunAlert(const SystemAlert& alert) const;

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::optional<bool> _vSync;
    std::optional<bool> _keepAwake;
};

}  // namespace Brantel
