#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/hold.h"
#include "platform/device/folder_lock.h"
#include "platform/device/game_window.h"
#include "platform/device/graphics_driver.h"
#include "platform/device/input_translator.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {

struct ApplicationOptions {
    std::string title;
    std::optional<glm::ivec2> size;
    WindowMode mode = WindowMode::Visible;
    /// Runs once the data folder is held, before the window and its graphics context open, while the graphics driver's
    /// files load on another thread (some tens of milliseconds): work that needs no window goes here, and work that can
    /// go on meanwhile in other threads or processes starts here. What it returns is kept until exit, as a service
    /// (`Application::KeepUntilExit`), and released if the window cannot open.
    std::function<Hold()> beforeWindow;
};

/// The running program: it holds the data folder and the window, and feeds the frame loop. There is one at a time.
/// Game code sees it through `AppStatus`.
class Application {
public:
    /// Throws if another process holds the data folder, or if there can be no window.
    explicit Application(const ApplicationOptions& options);
    /// Announces the quit, lets the workers finish and destroys the world.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs frames in real time until a quit is requested: by the game, the window's close button or a signal.
    void Run();
    /// Takes the window's events and runs one frame that lasted `seconds`.
    void RunFrame(double seconds);

    /// For a service that the game needs to its very end. Released after the world is gone, last first.
    void KeepUntilExit(Hold service);

private:
    static void DrawFrame();

    void TakeEvents();
    void OnWindowEvent(int kind);
    void RunWaitingAlert();

    /// Started first, so that the driver loads while the lock is taken and `ApplicationOptions::beforeWindow` runs.
    GraphicsDriverLoad _driverLoad;
    FolderLock _dataLock;
    /// Made between the lock and the window, by `ApplicationOptions::beforeWindow`.
    Hold _startedBeforeWindow;
    GameWindow _window;
    WindowMode _mode;
    InputTranslator _input;
    FrameStep _drawStep{FramePhase::Draw, &DrawFrame};
    std::vector<Hold> _services;
};

}  // namespace Brantel
