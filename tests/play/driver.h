#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/clock.h"
#include "platform/device/screen.h"
#include "tests/play/error_watch.h"
#include "tests/play/registry.h"
#include "tests/play/script.h"

namespace Brantel {
class Application;
}

namespace Brantel::Testing {

struct DriverOptions {
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    DateTime clock = DateTime::Utc(2025, 1, 15, 12);
    glm::ivec2 size = Screen::kDefaultSize;
    bool offline = false;
};

/// Plays a script against the real game, on a made-up device whose time passes only as frames are run.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;
    /// Says what is still missing; nothing once the wait is over.
    using Condition = std::function<std::optional<std::string>()>;

    Driver(const DriverOptions& options, Script& script);
    ~Driver();

    /// Runs the script to its end or to a restart, and quits the game. Gives the options to restart with, if any.
    /// Throws on the first failure.
    std::optional<DriverOptions> Play();

    bool IsGameRunning() const { return _isGameRunning; }
    void StartGame(std::string_view firstScene);
    void RequestRestart() { _wantsRestart = true; }

    /// Fails on the frame in which an unexpected error is logged.
    void RunFrames(int count = 1);
    /// Runs frames until the condition is met. Fails, saying what is pending, when the time limit runs out.
    void WaitUntil(const Condition& condition);
    /// In seconds of the game's time.
    void SetWaitLimit(double seconds) { _waitLimitSeconds = seconds; }

    ManualClock& GameClock() { return _clock; }
    ErrorWatch& Errors() { return _errors; }
    Script& Commands() { return _script; }

private:
    void RunCommand(const std::string& line);

    DriverOptions _options;
    Script& _script;
    ManualClock _clock;
    ErrorWatch _errors;
    std::unique_ptr<Application> _application;
    double _waitLimitSeconds = 60;
    bool _isGameRunning = false;
    bool _wantsRestart = false;
};

}  // namespace Brantel::Testing
