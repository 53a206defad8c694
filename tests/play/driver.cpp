/*
 * Plays a script's commands one after another against an application that draws offscreen, with
 * the game's clock moved by hand. The constructor fixes the device's global settings and then
 * builds the application; Play hands each script line to RunCommand, which looks the command up,
 * starts the game if the command needs it, and runs it. Commands come back through RunFrames and
 * WaitUntil, so clock, application and error check advance together. A script's failures leave as
 * ScriptFailure exceptions.
 */
#include "tests/play/driver.h"

#include "app/start_game.h"
#include "platform/assets/app_folders.h"
#include "platform/base/guid.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/base/workers.h"
#include "platform/device/app_status.h"
#include "platform/device/application.h"
#include "platform/device/device_info.h"
#include "platform/device/network.h"

namespace Brantel::Testing {
namespace {

// One sixtieth of a second, about 16.7 ms of game time a frame, however long the frame really
// takes.
constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;
constexpr int64_t kFreeMegabytes = 16'384;

void MakeDeviceRepeatable(const DriverOptions& options) {
    AppFolders::SetDataFolder(options.dataFolder);
    Workers::SetDeterministic(true);
    SeedGlobalRandom(options.seed);
    // With the time mixed in, a later launch on the same data does not hand out the same ids again.
    Guid::SetSeed(options.seed ^ static_cast<uint64_t>(options.clock.Ticks()));
    Network::SetLoopbackOnly(true);
    Network::SetOffline(options.offline);
    DeviceInfo::SimulateFreeMegabytes(kFreeMegabytes);
    DeviceInfo::SetFacts(DeviceFacts{.model = "Test device",
                                     .operatingSystem = "Linux",
                                     .processor = "Test processor",
                                     .processorCount = 8,
                                     .processorMegahertz = 3000,
                                     .memoryMegabytes = 8192,
                                     .locale = "en-US"});
}

std::string Listed(std::string_view title, const std::vector<std::string>& names) {
    return names.empty() ? "" : fmt::format("\n  {}: {}", title, Strings::Join(names, ", "));
}

}  // namespace

Driver::Driver(const DriverOptions& options, Script& script)
    : _options(options), _script(script), _clock(options.clock) {
    // These settings are global, so they must be in place before the application is built and can
    // read them.
    MakeDeviceRepeatable(options);
    _application =
        std::make_unique<Application>(ApplicationOptions{.size = options.size, .mode = WindowMode::Offscreen});
}

Driver::~Driver() = default;

std::optional<DriverOptions> Driver::Play() {
    // The restart flag is tested first, so a restart does not move the script past its own line.
    while (!_wantsRestart && _script.Advance()) {
        RunCommand(_script.Current().text);
        _errors.RequireNoSurprise();
    }
    // The application goes before the last checks, so that errors logged while it shuts down still
    // count, as surprises or as the expected ones.
    _application.reset();
    _errors.RequireNoSurprise();
    _errors.RequireAllSeen();
    if (!_wantsRestart) return std::nullopt;

    // Folder, seed and size carry over, while the time and the network switch are taken as they
    // stand now.
    DriverOptions next = _options;
    next.clock = Clock::UtcNow();
    next.offline = Network::IsOffline();
    return next;
}

void Driver::StartGame(std::string_view firstScene) {
    _isGameRunning = true;
    // The sign-in side judges the tickets' times, so it must keep the driver's clock.
    Vovezur::StartGame(*_application, firstScene, Vovezur::SignInSide::ThisProcess);
    GameStartHook::RunAll();
    RunFrames();
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // A quit requested in the last frame of a run fails only when another frame is asked for.
        if (AppStatus::IsQuitRequested()) throw ScriptFailure("the game has quit");
        _clock.AdvanceSeconds(kFrameSeconds);
        _application->RunFrame(kFrameSeconds);
        _errors.RequireNoSurprise();
    }
}

void Driver::WaitUntil(const Condition& condition) {
    // The condition is tested before the first frame, so one already met costs no time. With the
    // limit at 60 s, 3600 frames are run and the condition is tested once more before the wait
    // fails.
    for (int frames = 0; const std::optional<std::string> missing = condition(); ++frames) {
        if (frames >= _waitLimitSeconds * kFramesPerSecond) {
            throw ScriptFailure(fmt::format("after {} s, {}{}{}", _waitLimitSeconds, *missing,
                                            Listed("open views", OpenViews::Collect()),
                                            Listed("pending", PendingWork::Collect())));
        }
        RunFrames();
    }
}

void Driver::RunCommand(const std::string& line) {
    CommandArguments arguments(line);
    const auto found = DriverCommand::All().find(arguments.Word());
    if (found == DriverCommand::All().end()) throw ScriptFailure("no such command; --help lists them");

    const DriverCommand& command = *found->second;
    if (command.Requirement == Needs::RunningGame && !_isGameRunning) StartGame(Vovezur::kBootScene);
    command.Run(*this, arguments);
    // What is left over can be judged only after the command has taken its own arguments, so by
    // then it has already run.
    if (!arguments.IsEmpty()) throw ScriptFailure("too many arguments for " + command.Usage);
}

}  // namespace Brantel::Testing
