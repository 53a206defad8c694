// Seeded runs of the real game, played by a bot through real swipes at a fixed 1/60 s, and measured frame by frame.
// Prints one line of JSON. Only the game's frames are timed and counted; the bot thinks between them.
//
//   bench_game               the whole measurement
//   bench_game --boot DIR [PEAK_FILE [TRACE_FILE]]
//                            boots the game on that data folder and ends at the first usable menu; writes its peak
//                            resident size, in MB, and the moment the menu took taps (steady clock, ns) to PEAK_FILE,
//                            and what each frame of the boot did to TRACE_FILE
//   bench_game --screens     only the views over the menu, timed by the driver beside this program
//   bench_game --boots N [--trace]
//                            only N boots (1 to 8) on a returning player's data, and their median; with --trace, each
//                            boot's parts and frames on standard error
//   bench_game --drawn       only the three drawn runs: their frame figures, the process's peak resident size, and
//                            the highest anonymous resident size of a frame (without the file pages)
//
// With VOVEZUR_MEMORY_TRACE=DIR set, the game's frames write to DIR/frames.tsv the resident size and the allocator's
// counts of each frame, and DIR/peak.smaps the mappings at the frame of the highest resident size so far; a boot's
// (`--boot DIR`) as well as the runs'. With VOVEZUR_EXIT_AT_FRAME=N set, the process ends at once at the end of its
// Nth frame, without unwinding, so that a heap profiler run over it lists what was alive then as never freed.

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "app/boot/boot_step.h"
#include "app/boot/bootstraps_loader.h"
#include "app/scenes/scene_manager.h"
#include "app/screens/native_splash_screen.h"
#include "app/start_game.h"
#include "libs/core/storage/file_storage.h"
#include "platform/assets/app_folders.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/base/type.h"
#include "platform/base/workers.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/ui_queries.h"
#include "platform/device/application.h"
#include "platform/device/device_info.h"
#include "platform/device/network.h"
#include "platform/render/graphics.h"
#include "platform/scene/world.h"
#include "privacy/consent/consent_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "tests/support/game/first_run.h"
#include "tests/support/game/runner_bot.h"
#include "tests/support/offscreen_gl.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_events.h"

#include "bench/allocation_count.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;
using Clocked = std::chrono::steady_clock;

constexpr int kFramesPerSecond = 60;
constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
constexpr glm::ivec2 kScreen{540, 960};
constexpr int kDrawnRuns = 3;
constexpr double kDrawnRunSeconds = 60;
constexpr int kGrowthRuns = 200;
constexpr int kGrowthFromRun = 20;
constexpr double kShortRunSeconds = 3;
constexpr int kTopSpeedFrames = 3000;
constexpr int kBoots = 3;

double Milliseconds(Clocked::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

/// From /proc/self/status, in megabytes: "VmRSS" now, or "VmHWM" at the peak.
double MemoryMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stod(line.substr(key.size() + 1)) / 1024;
    }
    return 0;
}

/// Each frame's resident size, and the highest of its anonymous part (the heap, the driver's copies, the stacks):
/// file pages come and go with the system's page cache. With VOVEZUR_MEMORY_TRACE=DIR it also writes each frame's
/// figures and the allocator's counts to DIR/frames.tsv, and the mappings at the highest resident size to
/// DIR/peak.smaps, for finding where and when the peak comes.
class MemoryTrace {
public:
    MemoryTrace() {
        const char* folder = std::getenv("VOVEZUR_MEMORY_TRACE");
        if (!folder || !*folder) return;
        _folder = folder;
        std::filesystem::create_directories(_folder);
        _frames.open(_folder / "frames.tsv");
        _frames << "frame\tstage\trss_kb\tfile_kb\theap_in_use_kb\theap_free_kb\town_pages_kb\n";
    }

    void Stage(std::string stage) { _stage = std::move(stage); }

    void Frame() {
        long pages = 0;
        long resident = 0;
        long shared = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld %ld %ld", &pages, &resident, &shared) != 3) resident = shared = 0;
            std::fclose(statm);
        }
        static const long pageKb = sysconf(_SC_PAGESIZE) / 1024;
        ++_frame;
        if (static const char* exitAt = std::getenv("VOVEZUR_EXIT_AT_FRAME"); exitAt && std::atol(exitAt) == _frame) {
            _exit(0);
        }
        _highestAnonymousKb = std::max(_highestAnonymousKb, (resident - shared) * pageKb);
        if (!_frames.is_open()) return;
        const struct mallinfo2 heap = mallinfo2();
        _frames << _frame << '\t' << _stage << '\t' << resident * pageKb << '\t' << shared * pageKb << '\t'
                << (heap.uordblks >> 10) << '\t' << (heap.fordblks >> 10) << '\t' << (heap.hblkhd >> 10) << '\n';
        if (resident * pageKb > _highestKb + 512) {
            _highestKb = resident * pageKb;
            std::ifstream smaps("/proc/self/smaps");
            std::ofstream(_folder / "peak.smaps") << "frame " << _frame << ' ' << _stage << '\n' << smaps.rdbuf();
        }
    }

    /// Before a process ends without unwinding, as a boot does.
    void Flush() {
        if (_frames.is_open()) _frames.flush();
    }

    /// The highest anonymous resident size of the frames so far, in MB.
    double HighestAnonymousMegabytes() const { return static_cast<double>(_highestAnonymousKb) / 1024; }

private:
    std::filesystem::path _folder;
    std::ofstream _frames;
    std::string _stage = "boot";
    long _frame = 0;
    long _highestKb = 0;
    long _highestAnonymousKb = 0;
};

MemoryTrace memoryTrace;

void PrepareDevice(const std::filesystem::path& data) {
    AppFolders::SetDataFolder(data);
    // As the driver plays: the workers' jobs run in the frame, in order, and count towards it.
    Workers::SetDeterministic(true);
    Network::SetLoopbackOnly(true);
    DeviceInfo::SetFacts(DeviceFacts{.model = "Bench device",
                                     .operatingSystem = "Linux",
                                     .processor = "Bench processor",
                                     .processorCount = 8,
                                     .processorMegahertz = 3000,
                                     .memoryMegabytes = 8192,
                                     .locale = "en-US"});
}

/// As an adult who has answered the consent question, so that the menu comes up by itself.
void StoreConsent() {
    FileStorage storage(AppFolders::Persistent().string());
    if (storage.Exists(Consent::ConsentManager::kStorageId)) return;
    Consent::ConsentData record;
    record.age = 30;
    record.registrationDate = Clock::UtcNow();
    record.gdprConsent = true;
    storage.WriteTransactional(Consent::ConsentManager::kStorageId, record.ToString());
}

std::string PlainName(const SceneObject& object) {
    return Strings::Replace(object.Name(), "(Clone)", "");
}

/// Where a finger reaches the shown object of that name, if one can.
std::optional<Vector2> TapPoint(std::string_view name) {
    for (const Ref<RectTransform>& rect : World::FindAll<RectTransform>(Inactive::Skip)) {
        if (PlainName(rect->GetObject()) != name) continue;
        if (const auto point = UiQueries::TapPoint(rect->GetObject())) return point;
    }
    return std::nullopt;
}

/// What a player sees and can tap now, for a benchmark that gives up.
std::string DescribeScreen() {
    std::string description =
        fmt::format("runner state {}; tappable:", CurrentRunnerState() ? static_cast<int>(*CurrentRunnerState()) : -1);
    for (const Ref<SceneObject>& receiver : UiQueries::Tappable())
        description += " " + PlainName(*receiver);
    description += "; texts:";
    for (const std::string& text : UiQueries::VisibleTexts())
        description += " \"" + text + "\"";
    return description;
}

bool IsMenuUsable() {
    return BootstrapsLoader::BootstrapDone() && !World::FindScene(kBootScene) &&
           CurrentRunnerState() == RunnerStates::MainMenu && TapPoint("playButton");
}

/// The buttons by which a player closes what the menu opens over itself: an ad, a popup such as a new challenge's, and
/// the rating prompt, which a player puts off.
constexpr std::array<std::string_view, 3> kMenuCoverCloses{"adCloseButton", "closeButton", "laterButton"};

/// The menu takes taps: its play button, or the button that closes a popup or ad that it opened by itself.
bool IsMenuUp() {
    return BootstrapsLoader::BootstrapDone() && !World::FindScene(kBootScene) &&
           CurrentRunnerState() == RunnerStates::MainMenu &&
           (TapPoint("playButton") ||
            std::ranges::any_of(kMenuCoverCloses, [](std::string_view name) { return TapPoint(name).has_value(); }));
}

/// What one kind of frame cost, one entry a frame.
struct Samples {
    std::vector<double> milliseconds;
    std::vector<double> drawCalls;
    std::vector<double> triangles;
    std::vector<double> allocations;

    /// Room for that many frames up front: grown by doubling as the runs go, the samples left their outgrown blocks,
    /// half a megabyte in all, amid the heap of the game that they measure.
    void Reserve(std::size_t frames) {
        for (std::vector<double>* samples : {&milliseconds, &drawCalls, &triangles, &allocations}) {
            samples->reserve(samples->size() + frames);
        }
    }
};

/// The game in an offscreen window of the phone's size, with a data folder that outlives it.
class Game : public BotInput {
public:
    Game(const std::filesystem::path& data, DateTime start) : _clock(start) {
        PrepareDevice(data);
        StoreConsent();
        _application =
            std::make_unique<Application>(ApplicationOptions{.size = kScreen, .mode = WindowMode::Offscreen});
        StartGame(*_application, kBootScene);
        WaitFor([] { return AppManagers::HasInstance(); }, 60, "managers");
        AppManagers::Profiles().OnProfileLoaded.Add(&_tutorialSkipper, [](const Shared<ProfileModel>& profile) {
            if (profile) SkipFirstRunTutorial(*profile);
        });
        WaitFor(IsMenuUp, 120, "the menu");
        CloseMenuPopups();
    }

    /// Draws every frame from now on, or only runs its logic.
    bool Draws = false;
    /// Frames in play are measured into this, when set.
    Samples* Recording = nullptr;

    void Frame() override {
        const bool playing = Recording && CurrentRunnerState() == RunnerStates::Playing;
        const std::int64_t allocationsBefore = allocationCount;
        _clock.AdvanceSeconds(kFrameSeconds);
        const Clocked::time_point start = Clocked::now();
        _application->RunFrame(kFrameSeconds);
        if (Draws) {
            Graphics::RenderFrame();
            OffscreenGl::Finish();
        }
        const Clocked::time_point end = Clocked::now();
        const std::int64_t allocations = allocationCount - allocationsBefore;
        memoryTrace.Frame();
        if (!playing) return;
        Recording->milliseconds.push_back(Milliseconds(end - start));
        Recording->allocations.push_back(static_cast<double>(allocations));
        if (!Draws) return;
        Recording->drawCalls.push_back(Graphics::Statistics().drawCalls);
        Recording->triangles.push_back(Graphics::Statistics().triangles);
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            Frame();
    }

    template <class Condition>
    void WaitFor(Condition condition, double seconds, std::string_view what) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame > seconds * kFramesPerSecond) {
                throw std::runtime_error(fmt::format("no {} ({})", what, DescribeScreen()));
            }
            Frame();
        }
    }

    void Press(glm::vec2 at) override {
        WindowEvents::Press(at);
        Frame();
    }
    void MoveTo(glm::vec2 at) {
        WindowEvents::Move(at);
        Frame();
    }
    void Release(glm::vec2 at) override {
        WindowEvents::Release(at);
        Frame();
    }
    void Stroke(glm::vec2 from, glm::vec2 to, int frames) override {
        Press(from);
        for (int frame = 1; frame <= frames; ++frame)
            MoveTo(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }

    /// Taps the first of the names that a finger can reach. Gives whether there was one.
    bool TapAny(std::initializer_list<std::string_view> names) { return TapAny(std::span(names.begin(), names.end())); }
    bool TapAny(std::span<const std::string_view> names) {
        // The game's buttons ignore a click that comes too soon after the last.
        Frames(16);
        for (const std::string_view name : names) {
            if (const auto point = TapPoint(name)) {
                Press(*point);
                Release(*point);
                return true;
            }
        }
        return false;
    }

    /// Closes by their close buttons, as a player does, the popups and ads that the menu opens by itself.
    void CloseMenuPopups() {
        constexpr int kSettlingFrames = 60;
        Frames(kSettlingFrames);
        for (int tries = 0; tries < 20 && !IsMenuUsable(); ++tries) {
            TapAny(kMenuCoverCloses);
            Frames(kSettlingFrames);
        }
    }

    /// From the menu into a run by the play button. A popup that the menu opens just before the tap takes it, as it
    /// would a player's, who then closes the popup and taps again.
    void StartRun() {
        constexpr int kTries = 5;
        constexpr int kFramesToStart = 10 * kFramesPerSecond;
        for (int tries = 0; tries < kTries; ++tries) {
            WaitFor(IsMenuUp, 60, "menu to start a run from");
            CloseMenuPopups();
            TapAny({"playButton"});
            for (int frame = 0; frame < kFramesToStart; ++frame) {
                if (CurrentRunnerState() == RunnerStates::Playing) return;
                if (CurrentRunnerState() == RunnerStates::MainMenu && IsMenuUp() && !IsMenuUsable()) break;
                Frame();
            }
        }
        throw std::runtime_error(fmt::format("no run ({})", DescribeScreen()));
    }

    /// Past the revive and the run's end screens, back to a menu that starts a run, as a player taps through them.
    void ReturnToMenu() {
        constexpr int kReviveDelayFrames = 90;
        for (int tries = 0; CurrentRunnerState() != RunnerStates::MainMenu; ++tries) {
            if (tries > 20) throw std::runtime_error("the run does not end");
            Frames(kReviveDelayFrames);
            TapAny({"outside"});
        }
        const auto isTextShown = [](std::string_view part) {
            return std::ranges::any_of(UiQueries::VisibleTexts(),
                                       [&](const std::string& text) { return Strings::Contains(text, part); });
        };
        Frames(30);
        if (TapPoint("tapArea")) {
            WaitFor([&] { return isTextShown("Tap to go on"); }, 30, "high score's prompt");
            TapAny({"tapArea"});
        }
        // A box won in the run opens in the reward view by a press and a tap; a tap on the end screen ends its
        // count-up; the menu may ask for a rating. A run that sets a new best and completes a set of missions shows
        // its screens one after another for well over ten seconds before the end screen counts, so the bench waits
        // up to a minute.
        constexpr int kMostTries = 220;
        for (int tries = 0; tries < kMostTries && !IsMenuUsable(); ++tries)
            TapAny({"homeButton", "inputBlocker", "lootboxDisplay", "laterButton", "closeButton", "positiveButton"});
        if (!IsMenuUsable()) {
            throw std::runtime_error(fmt::format("the menu does not come back after the run ({})", DescribeScreen()));
        }
    }

private:
    /// Each frame lasts 1/60 s of the game's time, however long it takes; a frame's budget is counted in checks.
    ManualClock _clock;
    std::unique_ptr<Application> _application;
    Object _tutorialSkipper;
};

/// Ends the run by a crash, and goes back to the menu.
void EndRun(Game& game) {
    constexpr double kLongestSeconds = 120;
    RunnerBot bot(game);
    bot.Crashes = true;
    if (bot.Play(kLongestSeconds) >= kLongestSeconds) throw std::runtime_error("the runner did not crash");
    game.ReturnToMenu();
}

std::int64_t Nanoseconds(Clocked::time_point at) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

/// What a boot's process did, frame by frame, on the monotonic clock that its parent shares: written by the boot,
/// read by the parent, which alone knows when it spawned the boot and when its end was reaped.
///
///     mark NAME AT
///     frame START UPDATED DRAWN WAIT_MS JOBS_MS MINOR_FAULTS MAJOR_FAULTS RSS_MB DRAWS SPLASH STEPS...
///     paced KIND MS
///
/// `WAIT_MS` is the frame's wait for the rasteriser to finish the one before, `JOBS_MS` the paced waits of the frame
/// (the workers' jobs that it ran itself, and what it waited for to keep their pace), `SPLASH` 1 while the splash
/// covered the screen, and the steps those of the boot that were running at the frame's end, or `-NAME` for one that
/// ended in it. The paced waits of the whole boot, by kind, come last.
class BootTrace {
public:
    explicit BootTrace(const std::filesystem::path& file) {
        if (!file.empty()) _out.emplace(file);
    }

    void Mark(std::string_view name) {
        // Flushed at once: the boot ends without unwinding.
        if (_out) *_out << "mark " << name << ' ' << Nanoseconds(Clocked::now()) << std::endl;
    }

    /// The whole boot's time in each kind of work that ran in its frames but runs beside them in the game.
    void WritePacedWaits() {
        if (!_out) return;
        for (int kind = 0; kind < PacedWaits::kKinds; ++kind) {
            *_out << "paced " << PacedWaits::NameOf(static_cast<PacedWaits::Kind>(kind)) << ' '
                  << Milliseconds(PacedWaits::Total(static_cast<PacedWaits::Kind>(kind))) << '\n';
        }
    }

    void BeginFrame() {
        if (!_out) return;
        _start = Clocked::now();
        _running = LoggedBootstrapExecuteable::RunningSteps();
        _jobs = PacedWaits::Total();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        _minorFaults = usage.ru_minflt;
        _majorFaults = usage.ru_majflt;
        _splash = NativeSplashScreen::CoversScreen();
    }

    void Updated() {
        if (_out) _updated = Clocked::now();
    }

    void EndFrame() {
        if (!_out) return;
        const Clocked::time_point drawn = Clocked::now();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        *_out << fmt::format("frame {} {} {} {:.3f} {:.3f} {} {} {:.1f} {} {}", Nanoseconds(_start),
                             Nanoseconds(_updated), Nanoseconds(drawn), Graphics::Statistics().waitMilliseconds,
                             Milliseconds(PacedWaits::Total() - _jobs), usage.ru_minflt - _minorFaults,
                             usage.ru_majflt - _majorFaults, MemoryMegabytes("VmRSS"), Graphics::Statistics().drawCalls,
                             _splash ? 1 : 0);
        const std::vector<std::string> running = LoggedBootstrapExecuteable::RunningSteps();
        for (const std::string& step : _running) {
            if (std::ranges::find(running, step) == running.end()) *_out << " -" << Strings::Replace(step, " ", "_");
        }
        for (const std::string& step : running)
            *_out << ' ' << Strings::Replace(step, " ", "_");
        *_out << '\n';
    }

private:
    std::optional<std::ofstream> _out;
    Clocked::time_point _start;
    Clocked::time_point _updated;
    std::vector<std::string> _running;
    Clocked::duration _jobs{};
    long _minorFaults = 0;
    long _majorFaults = 0;
    bool _splash = false;
};

/// A child process: starts the game on a returning player's data and ends as soon as the menu can start a run. Writes
/// its own peak resident size, in MB, to `peakFile`, and its trace to `traceFile`, if they are given.
int BootOnly(const std::filesystem::path& data, const std::filesystem::path& peakFile = {},
             const std::filesystem::path& traceFile = {}) {
    BootTrace trace(traceFile);
    trace.Mark("main");
    PrepareDevice(data);
    // As the game's own start does.
    Application application({.size = kScreen, .mode = WindowMode::Offscreen, .beforeWindow = StartBeforeWindow});
    trace.Mark("window");
    StartGame(application, kBootScene);
    trace.Mark("game");
    Clocked::time_point last = Clocked::now();
    for (const Clocked::time_point end = last + std::chrono::seconds(60); !IsMenuUp();) {
        const Clocked::time_point now = Clocked::now();
        if (now > end) return EXIT_FAILURE;
        trace.BeginFrame();
        application.RunFrame(std::max(Milliseconds(now - last) / 1000, kFrameSeconds));
        trace.Updated();
        Graphics::RenderFrame();
        trace.EndFrame();
        memoryTrace.Frame();
        last = now;
    }
    // The moment the menu took taps, on the clock that the parent shares: the process's exit, which unmaps all that
    // the game holds, is not part of the boot.
    trace.Mark("menu");
    const auto ready = std::chrono::duration_cast<std::chrono::nanoseconds>(Clocked::now().time_since_epoch());
    trace.WritePacedWaits();
    if (!peakFile.empty()) std::ofstream(peakFile) << MemoryMegabytes("VmHWM") << ' ' << ready.count();
    memoryTrace.Flush();
    trace.Mark("exit");
    std::fflush(stdout);
    _exit(EXIT_SUCCESS);
}

/// One boot in a process of its own: from its spawn to its first usable menu, and the process's peak resident size.
struct Boot {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

/// Says on standard error where the boot's time went, from its trace: the parts before its first frame, each frame,
/// and the sums of the frames under the splash.
void PrintBootTrace(const std::filesystem::path& traceFile, Clocked::time_point spawned, Clocked::time_point reaped) {
    const double spawnedAt = static_cast<double>(Nanoseconds(spawned));
    const auto since = [&](double nanoseconds) { return (nanoseconds - spawnedAt) / 1e6; };
    std::ifstream lines(traceFile);
    double previousMark = spawnedAt;
    int frames = 0;
    int splashFrames = 0;
    double splashUpdate = 0;
    double splashDraw = 0;
    double splashWait = 0;
    double splashJobs = 0;
    double exitAt = spawnedAt;
    // The spawn on the monotonic clock, which a profile can be recorded on too (`perf record -k CLOCK_MONOTONIC`).
    fmt::print(stderr, "bench_game: boot spawned at {} ns\n", Nanoseconds(spawned));
    fmt::print(stderr, "{:>8} {:>8} {:>7} {:>7} {:>7} {:>7} {:>6} {:>4} {:>6} {:>5}  {}\n", "frame", "at ms", "update",
               "draw", "wait", "jobs", "faults", "maj", "rss MB", "draws", "steps");
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "paced") {
            std::string name;
            double milliseconds = 0;
            fields >> name >> milliseconds;
            fmt::print(stderr, "bench_game: {:.1f} ms of {} in the boot's frames\n", milliseconds, name);
            continue;
        }
        if (kind == "mark") {
            std::string name;
            double at = 0;
            fields >> name >> at;
            fmt::print(stderr, "{:>8} {:8.1f} (+{:.1f})\n", name, since(at), (at - previousMark) / 1e6);
            previousMark = at;
            if (name == "exit") exitAt = at;
            continue;
        }
        double start = 0, updated = 0, drawn = 0, wait = 0, jobs = 0, rss = 0;
        long minor = 0, major = 0;
        int draws = 0, splash = 0;
        fields >> start >> updated >> drawn >> wait >> jobs >> minor >> major >> rss >> draws >> splash;
        std::string steps;
        std::getline(fields, steps);
        const double update = (updated - start) / 1e6;
        const double draw = (drawn - updated) / 1e6;
        fmt::print(stderr, "{:>8} {:8.1f} {:7.1f} {:7.1f} {:7.1f} {:7.1f} {:6} {:4} {:6.1f} {:5} {}\n", ++frames,
                   since(start), update, draw, wait, jobs, minor, major, rss, draws, steps);
        previousMark = drawn;
        if (splash != 0) {
            ++splashFrames;
            splashUpdate += update;
            splashDraw += draw;
            splashWait += wait;
            splashJobs += jobs;
        }
    }
    fmt::print(stderr, "{:>8} {:8.1f} (+{:.1f})\n", "reaped", since(static_cast<double>(Nanoseconds(reaped))),
               (static_cast<double>(Nanoseconds(reaped)) - exitAt) / 1e6);
    fmt::print(stderr,
               "bench_game: {} frames, {} under the splash: {:.1f} ms of updates ({:.1f} of them jobs), {:.1f} ms of "
               "drawing ({:.1f} of it waiting)\n",
               frames, splashFrames, splashUpdate, splashJobs, splashDraw, splashWait);
}

Boot TimeBoot(const std::filesystem::path& data, bool traced = false) {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string flag = "--boot";
    std::string folder = data.string();
    std::string peakFile = folder + ".peak";
    std::string traceFile = folder + ".trace";
    std::array<char*, 6> argv{
        self.data(), flag.data(), folder.data(), peakFile.data(), traced ? traceFile.data() : nullptr, nullptr};
    const Clocked::time_point start = Clocked::now();
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the game did not boot in a process of its own");
    }
    const Clocked::time_point reaped = Clocked::now();
    // Not the rusage's peak: the spawned child shares this process's memory until it runs the program anew, and the
    // system counts this process's peak until then as the child's, which in the whole measurement is the runs' peak.
    double peakMegabytes = 0;
    std::int64_t readyNanoseconds = 0;
    if (!(std::ifstream(peakFile) >> peakMegabytes >> readyNanoseconds)) {
        throw std::runtime_error("the boot did not say its peak and its end");
    }
    std::filesystem::remove(peakFile);
    const Clocked::time_point ready{
        std::chrono::duration_cast<Clocked::duration>(std::chrono::nanoseconds(readyNanoseconds))};
    if (traced) {
        PrintBootTrace(traceFile, start, reaped);
        std::filesystem::remove(traceFile);
    }
    return {Milliseconds(ready - start), peakMegabytes};
}

/// The highest peak of the boots' processes. A boot draws every frame from the splash on, as the game does; the game
/// that plays the runs here draws only those.
double PeakMegabytes(const std::vector<Boot>& boots) {
    double peak = 0;
    for (const Boot& boot : boots)
        peak = std::max(peak, boot.peakMegabytes);
    return peak;
}

std::vector<double> BootTimes(const std::vector<Boot>& boots) {
    std::vector<double> times;
    for (const Boot& boot : boots)
        times.push_back(boot.milliseconds);
    return times;
}

/// Has the driver beside this program open every authored view over the menu and time it, drawn at the phone's size
/// (tests/play/screen_figures.cpp); gives what it measured.
nlohmann::json MeasureScreens() {
    const TempFolder work;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::filesystem::path script = work.Path() / "screens.drive";
    const std::filesystem::path figures = work.Path() / "screens.json";
    // The player reaches the missions' first set by taps, as collections_access.drive plays it, so that the
    // collections tab is open and its list scrolls like the others.
    std::ofstream(script) << "include tests/play/lib/boot.drive\ninclude tests/play/lib/collections_access.drive\n"
                          << "measure-screens " << figures.string() << "\n";

    std::string drive = (self.parent_path() / "drive").string();
    std::string sizeFlag = "--size";
    std::string size = fmt::format("{}x{}", kScreen.x, kScreen.y);
    std::string scriptPath = script.string();
    std::array<char*, 5> argv{drive.data(), sizeFlag.data(), size.data(), scriptPath.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (work.Path() / "screens.log").string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    int status = 0;
    const bool ran = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                     waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!ran) {
        std::ifstream lines(log);
        std::vector<std::string> last;
        for (std::string line; std::getline(lines, line);) {
            last.push_back(line);
            if (last.size() > 20) last.erase(last.begin());
        }
        for (const std::string& line : last)
            fmt::print(stderr, "{}\n", line);
        throw std::runtime_error("the driver did not time the views; build it beside bench_game");
    }
    return nlohmann::json::parse(std::ifstream(figures));
}

std::string ScreenFields(const nlohmann::json& screens) {
    return fmt::format(
        "\"screen_open_frame_ms_max\": {:.2f}, \"screen_slowest_view\": {}, \"screen_scroll_ms_p99\": {:.2f}, "
        "\"screen_idle_allocations\": {:.2f}, \"screen_idle_worst_view\": {}, \"processing_ms\": {:.2f}, "
        "\"screen_views\": {}, \"screen_paced_wait_ms_max\": {:.2f}, \"screen_paced_wait_view\": {}",
        screens.at("screen_open_frame_ms_max").get<double>(), screens.at("screen_slowest_view").dump(),
        screens.at("screen_scroll_ms_p99").get<double>(), screens.at("screen_idle_allocations").get<double>(),
        screens.at("screen_idle_worst_view").dump(), screens.at("processing_ms").get<double>(),
        screens.at("screen_views").get<int>(), screens.at("screen_paced_wait_ms_max").get<double>(),
        screens.at("screen_paced_wait_view").dump());
}

/// Only the boots: a returning player's data folder (one run played), then that many boots timed on it.
int MeasureBoots(int count, bool traced) {
    const TempFolder data;
    SeedGlobalRandom(1);
    {
        Game game(data.Path(), DateTime::Utc(2025, 1, 15, 12));
        game.StartRun();
        RunnerBot(game).Play(kShortRunSeconds);
        EndRun(game);
    }
    std::vector<Boot> boots;
    for (int boot = 0; boot < count; ++boot) {
        boots.push_back(TimeBoot(data.Path(), traced));
        fmt::print(stderr, "bench_game: boot {} took {:.0f} ms, {:.1f} MB at most\n", boot + 1,
                   boots.back().milliseconds, boots.back().peakMegabytes);
    }
    fmt::print("{{\"boot_ms\": {:.0f}, \"boot_rss_mb\": {:.1f}, \"boots\": {}}}\n", Median(BootTimes(boots)),
               PeakMegabytes(boots), count);
    return EXIT_SUCCESS;
}

/// The three runs drawn at the phone's size, each measured frame by frame in play.
void PlayDrawnRuns(Game& game, Samples& drawn) {
    game.Draws = true;
    drawn.Reserve(static_cast<std::size_t>(kDrawnRuns * (kDrawnRunSeconds + 1) * kFramesPerSecond));
    for (int run = 0; run < kDrawnRuns; ++run) {
        SeedGlobalRandom(100 + run);
        fmt::print(stderr, "bench_game: drawn run {}\n", run);
        memoryTrace.Stage(fmt::format("menu before drawn run {}", run));
        game.StartRun();
        memoryTrace.Stage(fmt::format("drawn run {}", run));
        game.Recording = &drawn;
        RunnerBot(game).Play(kDrawnRunSeconds);
        game.Recording = nullptr;
        memoryTrace.Stage(fmt::format("end of drawn run {}", run));
        EndRun(game);
    }
    game.Draws = false;
}

/// Only the drawn runs, in a game of their own as in the whole measurement: a quicker read of their figures.
int MeasureDrawn() {
    const TempFolder data;
    SeedGlobalRandom(1);
    Samples drawn;
    {
        Game game(data.Path(), DateTime::Utc(2025, 1, 15, 12));
        PlayDrawnRuns(game, drawn);
    }
    fmt::print(
        "{{\"frame_ms_p50\": {:.2f}, \"frame_ms_p99\": {:.2f}, \"draw_calls\": {:.0f}, \"triangles\": {:.0f}, "
        "\"allocations_p50\": {:.0f}, \"rss_mb\": {:.1f}, \"rss_anon_mb\": {:.1f}}}\n",
        Median(drawn.milliseconds), Percentile(drawn.milliseconds, 0.99), Median(drawn.drawCalls),
        Median(drawn.triangles), Median(drawn.allocations), MemoryMegabytes("VmHWM"),
        memoryTrace.HighestAnonymousMegabytes());
    return EXIT_SUCCESS;
}

int Measure() {
    const TempFolder data;
    SeedGlobalRandom(1);

    Samples drawn;
    Samples logic;
    double rssGrowth = 0;
    {
        Game game(data.Path(), DateTime::Utc(2025, 1, 15, 12));
        PlayDrawnRuns(game, drawn);

        // The bot dies before the ramp ends, so here the runner cannot crash, and only frames at the top are timed.
        fmt::print(stderr, "bench_game: top speed\n");
        memoryTrace.Stage("top speed");
        SeedGlobalRandom(7);
        game.StartRun();
        SetRunnerInvincible(true);
        RunnerBot bot(game);
        for (float before = -1; bot.TopSpeed() > before * 1.001f;) {
            before = bot.TopSpeed();
            bot.Play(5);
        }
        game.Recording = &logic;
        bot.Play(static_cast<double>(kTopSpeedFrames) / kFramesPerSecond);
        game.Recording = nullptr;
        SetRunnerInvincible(false);
        EndRun(game);
    }

    std::vector<Boot> boots;
    fmt::print(stderr, "bench_game: boots\n");
    for (int boot = 0; boot < kBoots; ++boot)
        boots.push_back(TimeBoot(data.Path()));

    {
        memoryTrace.Stage("second boot");
        Game game(data.Path(), DateTime::Utc(2025, 1, 16, 12));
        memoryTrace.Stage("short runs");
        double atFrom = 0;
        for (int run = 1; run <= kGrowthRuns; ++run) {
            SeedGlobalRandom(1000 + run);
            game.StartRun();
            RunnerBot(game).Play(kShortRunSeconds);
            EndRun(game);
            if (run % 20 == 0) fmt::print(stderr, "bench_game: short run {}\n", run);
            if (run == kGrowthFromRun) atFrom = MemoryMegabytes("VmRSS");
        }
        rssGrowth = 100 * (MemoryMegabytes("VmRSS") - atFrom) / atFrom;
    }

    fmt::print(stderr, "bench_game: screens\n");
    const nlohmann::json screens = MeasureScreens();

    fmt::print(
        "{{\"logic_ms_p50\": {:.3f}, \"logic_ms_p99\": {:.3f}, \"frame_ms_p50\": {:.2f}, \"draw_calls\": {:.0f}, "
        "\"triangles\": {:.0f}, \"allocations_p50\": {:.0f}, \"boot_ms\": {:.0f}, \"boot_rss_mb\": {:.1f}, "
        "\"rss_mb\": {:.1f}, \"rss_growth_percent\": {:.2f}, {}}}\n",
        Percentile(logic.milliseconds, 0.5), Percentile(logic.milliseconds, 0.99), Median(drawn.milliseconds),
        Median(drawn.drawCalls), Median(drawn.triangles), Median(drawn.allocations), Median(BootTimes(boots)),
        PeakMegabytes(boots), MemoryMegabytes("VmHWM"), rssGrowth, ScreenFields(screens));
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Brantel::Testing

int main(int argc, char** argv) {
    try {
        if (argc >= 3 && argc <= 5 && std::string_view(argv[1]) == "--boot") {
            return Brantel::Testing::BootOnly(argv[2], argc >= 4 ? argv[3] : "", argc == 5 ? argv[4] : "");
        }
        if ((argc == 3 || (argc == 4 && std::string_view(argv[3]) == "--trace")) &&
            std::string_view(argv[1]) == "--boots") {
            // A ninth boot would be the player's tenth session, whose boot waits for the answer to whether the game may
            // send notifications, which nothing here gives: that boot never reached the menu and failed the run.
            return Brantel::Testing::MeasureBoots(std::clamp(std::atoi(argv[2]), 1, 8), argc == 4);
        }
        if (argc == 2 && std::string_view(argv[1]) == "--drawn") return Brantel::Testing::MeasureDrawn();
        if (argc == 2 && std::string_view(argv[1]) == "--screens") {
            const nlohmann::json screens = Brantel::Testing::MeasureScreens();
            fmt::print("{{{}}}\n", Brantel::Testing::ScreenFields(screens));
            fmt::print(stderr, "bench_game: {}\n", screens.dump());
            return EXIT_SUCCESS;
        }
        return Brantel::Testing::Measure();
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench_game: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
