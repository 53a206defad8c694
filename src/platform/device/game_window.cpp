/*
 * Opens the SDL window with its OpenGL ES context and carries state between SDL and the rest of
 * the platform code. The constructor runs in a fixed order: video, window, context, and then the
 * facts, screen and text input that depend on them. Afterwards `Present` applies changed screen
 * settings just before it swaps, while the screen size and text input are brought up to date by
 * separate calls.
 */
#include "platform/device/game_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "platform/device/device_info.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/device/system_alerts.h"

namespace Brantel {
namespace {

constexpr glm::ivec2 kMinimumSize{160, 160};
/// Leaves room for the title bar.
constexpr float kMaxShareOfDesktop = 0.92f;

/// SDL is never shut down and the GL driver never unloaded, since what the driver holds would then look like leaks.
void StartVideo(WindowMode mode) {
    // Override priority beats the `SDL_VIDEODRIVER` environment variable, which would otherwise
    // win over the hint.
    if (mode == WindowMode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL then installs no handlers for SIGINT and SIGTERM, which leaves those signals to the
    // program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // This hint and the next stop SDL from making mouse events out of touches and touches out of
    // the mouse, so that one press does not arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw NotSupportedException(fmt::format("Cannot use the display: {}", SDL_GetError()));
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    // Lacking a display, SDL quietly picks a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint that is set, by the offscreen mode or by the environment, means that the driver was
    // asked for, and then it is accepted.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw NotSupportedException("There is no display: the game needs an X11 or a Wayland desktop");
    }
}

glm::ivec2 DefaultSize(WindowMode mode) {
    SDL_Rect desktop{};
    if (mode == WindowMode::Offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::kDefaultSize;
    // The height alone sets the scale, and both sides share it, which keeps the proportions. A
    // default height of 1000 on a desktop with 800 usable gives 0.92 * 800 / 1000 = 0.736; a tall
    // desktop gives more than 1, which is capped so that the window never grows past its default.
    const float scale = kMaxShareOfDesktop * static_cast<float>(desktop.h) / Screen::kDefaultSize.y;
    return glm::round(glm::vec2(Screen::kDefaultSize) * std::min(scale, 1.0f));
}

SDL_Window* OpenWindow(const std::string& title, glm::ivec2 size) {
    // SDL reads these attributes as it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

std::string GlText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

void RecordGraphicsFacts() {
    // Works on a copy, so that the machine's part of the facts is kept. A context must be current,
    // or `glGetString` has nothing to give.
    DeviceFacts facts = DeviceInfo::Facts();
    facts.graphicsName = GlText(GL_RENDERER);
    facts.graphicsVendor = GlText(GL_VENDOR);
    facts.graphicsVersion = GlText(GL_VERSION);
    DeviceInfo::SetFacts(std::move(facts));
}

}  // namespace

GameWindow::GameWindow(const std::string& title, std::optional<glm::ivec2> size, WindowMode mode)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    StartVideo(mode);
    // `DefaultSize` asks SDL about the desktop, so video must have started by now.
    _window.reset(OpenWindow(title, size.value_or(DefaultSize(mode))));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    // One check covers both failures, since without a window the context was never made.
    if (!_context) {
        throw NotSupportedException(
            fmt::format("The game needs OpenGL ES 3.0, which a graphics driver or Mesa (libegl-mesa0, libgl1-mesa-dri) "
                        "provides: {}",
                        SDL_GetError()));
    }
    SDL_GL_LoadLibrary(nullptr);  // One more reference, so that the driver outlives the window.
    SDL_SetWindowMinimumSize(_window.get(), kMinimumSize.x, kMinimumSize.y);
    RecordGraphicsFacts();
    UpdateScreen();
    UpdateTextInput();
}

glm::ivec2 GameWindow::SizeInPoints() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

void GameWindow::UpdateScreen() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    Screen::SetSize(pixels);

    const int display = SDL_GetWindowDisplayIndex(_window.get());
    // These start at zero, so that a display that cannot be queried reports 0 and not a stray
    // value.
    float dpi = 0;
    SDL_DisplayMode mode{};
    SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr);
    SDL_GetCurrentDisplayMode(display, &mode);
    Screen::SetDisplay(dpi, mode.refresh_rate);
}

void GameWindow::UpdateTextInput() const {
    // Compares with SDL's own state and calls it only on a difference. SDL may switch text input
    // on by itself when video starts, which the constructor's call corrects.
    const bool isActive = SDL_IsTextInputActive();
    if (Input::IsTextInputActive() && !isActive) SDL_StartTextInput();
    if (!Input::IsTextInputActive() && isActive) SDL_StopTextInput();
}

void GameWindow::Present() {
    // Both remembered settings start empty, which equals neither true nor false, so the first
    // frame applies them; later frames call SDL only on a change.
    if (_vSync != Screen::IsVSyncEnabled()) {
        _vSync = Screen::IsVSyncEnabled();
        SDL_GL_SetSwapInterval(*_vSync ? 1 : 0);
    }
    const bool keepAwake = Screen::SleepTimeout() == Screen::kNeverSleep;
    if (_keepAwake != keepAwake) {
        _keepAwake = keepAwake;
        keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    SDL_GL_SwapWindow(_window.get());
}

int GameWindow::RunAlert(const SystemAlert& alert) const {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const std::string& label : alert.buttons) {
        // The id is the label's index, as the size is read before the button is added: 0, 1, 2.
        // The text is borrowed from `alert`, which outlives the blocking call.
        buttons.push_back({.buttonid = static_cast<int>(buttons.size()), .text = label.c_str()});
    }
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = _window.get(),
                                 .title = alert.title.c_str(),
                                 .message = alert.message.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data()};
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        Diagnostics::Warning(fmt::format("Cannot show the alert \"{}\": {}", alert.message, SDL_GetError()));
    }
    // SDL gives -1 if the box was closed without a choice. That, like a box that could not be
    // shown, counts as button 0.
    return std::max(pressed, 0);
}

}  // namespace Brantel
