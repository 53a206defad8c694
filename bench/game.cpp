// Seeded runs of the real game, played by a bot through real swipes at a fixed 1/60 s, and measured frame by frame.
// Prints one line of JSON. Only the game's frames are timed and counted; the bot thinks between them.
//
//   bench_game               the whole measurement
//   bench_game --boot DIR    boots the game on that data folder and ends at the first usable menu

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/app_managers.h"
#include "app/boot/bootstraps_loader.h"
#include "app/scenes/scene_loading.h"
#include "app/scenes/scene_manager.h"
#include "app/start_game.h"
#include "core/systems/system_provider.h"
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
#include "platform/device/screen.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/graphics.h"
#include "platform/scene/layer_table.h"
#include "platform/scene/world.h"
#include "privacy/consent/consent_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/character/motor/basic_states.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/motor/scripted_jump_states.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/scene/main_runner_scene_context.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/session/states/runner_state_machine.h"
#include "runner/track/entities/falling_train.h"
#include "runner/track/world_constants.h"
#include "tests/support/game/first_run.h"
#include "tests/support/offscreen_gl.h"
#include "tests/support/temp_folder.h"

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

std::optional<RunnerStates> RunnerState() {
    if (!AppManagers::HasInstance()) return std::nullopt;
    const Ref<MainRunnerSceneContext> scene = AppManagers::Scenes().TryGetCurrentAs<MainRunnerSceneContext>();
    if (!scene || !scene->StateMachine()) return std::nullopt;
    return scene->StateMachine()->CurrentStateType();
}

bool HasEnded(RunnerStates state) {
    using enum RunnerStates;
    return state == Dead || state == EndRun || state == Revive || state == ReviveCountdown || state == RevivePause ||
           state == ReviveAd || state == MainMenu || state == OutOfTime;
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

bool IsMenuUsable() {
    return BootstrapsLoader::BootstrapDone() && !World::FindScene(kBootScene) &&
           RunnerState() == RunnerStates::MainMenu && TapPoint("playButton");
}

void Push(SDL_Event event) {
    if (SDL_PushEvent(&event) < 0) throw std::runtime_error(SDL_GetError());
}

glm::ivec2 ToWindow(glm::vec2 position) {
    return glm::round(glm::vec2(position.x, static_cast<float>(Screen::Height()) - position.y));
}

void PushButton(Uint32 type, glm::vec2 position) {
    const glm::ivec2 point = ToWindow(position);
    Push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = point.x, .y = point.y}});
}

void PushMotion(glm::vec2 position) {
    const glm::ivec2 point = ToWindow(position);
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = point.x, .y = point.y}});
}

/// What one kind of frame cost, one entry a frame.
struct Samples {
    std::vector<double> milliseconds;
    std::vector<double> drawCalls;
    std::vector<double> triangles;
    std::vector<double> allocations;
};

/// The game in an offscreen window of the phone's size, with a data folder that outlives it.
class Game {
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
        WaitFor(IsMenuUsable, 120, "the menu");
    }

    /// Draws every frame from now on, or only runs its logic.
    bool Draws = false;
    /// Frames in play are measured into this, when set.
    Samples* Recording = nullptr;

    void Frame() {
        const bool playing = Recording && RunnerState() == RunnerStates::Playing;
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
            if (frame > seconds * kFramesPerSecond) throw std::runtime_error(fmt::format("no {}", what));
            Frame();
        }
    }

    void Press(glm::vec2 at) {
        PushButton(SDL_MOUSEBUTTONDOWN, at);
        Frame();
    }
    void MoveTo(glm::vec2 at) {
        PushMotion(at);
        Frame();
    }
    void Release(glm::vec2 at) {
        PushButton(SDL_MOUSEBUTTONUP, at);
        Frame();
    }
    void Stroke(glm::vec2 from, glm::vec2 to, int frames) {
        Press(from);
        for (int frame = 1; frame <= frames; ++frame)
            MoveTo(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }

    /// Taps the first of the names that a finger can reach. Gives whether there was one.
    bool TapAny(std::initializer_list<std::string_view> names) {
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

    /// From the menu into a run by the play button.
    void StartRun() {
        WaitFor(IsMenuUsable, 60, "menu to start a run from");
        TapAny({"playButton"});
        WaitFor([] { return RunnerState() == RunnerStates::Playing; }, 30, "run");
    }

    /// Past the revive and the run's end screens, back to a menu that starts a run, as a player taps through them.
    void ReturnToMenu() {
        constexpr int kReviveDelayFrames = 90;
        for (int tries = 0; RunnerState() != RunnerStates::MainMenu; ++tries) {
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
        for (int tries = 0; tries < 10 && !IsMenuUsable(); ++tries)
            TapAny({"homeButton", "positiveButton", "closeButton"});
        // The run's end screens may hold on to the interface; the menu is then loaded again, as a restart would.
        if (!IsMenuUsable()) SceneLoadingDefault::Load();
        WaitFor(IsMenuUsable, 60, "menu after the run");
    }

    void SetInvincible(bool on) {
        static const Object owner;
        const Ref<MainCharacterSystem> system = GetSystem<MainCharacterSystem>();
        if (!system || !system->MainCharacter()) throw std::runtime_error("there is no runner");
        CharacterStumble& stumble = *system->MainCharacter()->Stumble();
        if (on) {
            stumble.AddInvincibilityOwner(&owner);
        } else {
            stumble.RemoveInvincibilityOwner(&owner);
        }
    }

private:
    /// Each frame lasts 1/60 s of the game's time, however long it takes; a frame's budget is counted in checks.
    ManualClock _clock;
    std::unique_ptr<Application> _application;
    Object _tutorialSkipper;
};

enum class Pass { Jump, Roll, Wall, Ramp };

struct Obstacle {
    const Collider* collider;
    Pass pass;
    float from;
    float to;
};

constexpr float kRadius = 2;
constexpr float kHeight = 10;
constexpr float kRolledHeight = 5;
constexpr float kJumpableTop = 15;
constexpr float kFallingSight = 700;
constexpr float kSlowestSpeed = 110;
constexpr float kSwipeSeconds = 3.0f / kFramesPerSecond;
constexpr float kLaneChangeSeconds = 0.23f;
constexpr float kRampLength = 90;
constexpr int kLanes = 3;

/// Looks along each lane through the physics, as far as the runner goes in about two seconds, and swipes or taps for
/// what it finds. The driver's `autoplay` plays the same way.
class Bot {
public:
    explicit Bot(Game& game) : _game(game) {}

    /// Runs into what a jump or a roll does not pass, to end the run soon.
    bool Crashes = false;

    /// Until the run ends or the time is up. Gives whether the runner is still running.
    bool Play(double seconds, float* topSpeed = nullptr) {
        const auto frames = static_cast<int64_t>(seconds * kFramesPerSecond);
        for (int64_t frame = 0; frame < frames; ++frame) {
            const std::optional<RunnerStates> state = RunnerState();
            if (!state || HasEnded(*state)) return false;
            if (*state != RunnerStates::Playing || !Act()) _game.Frame();
            if (topSpeed && _motor) *topSpeed = std::max(*topSpeed, _motor->Velocity.z);
        }
        return true;
    }

private:
    bool Act() {
        _motor = MainCharacterMotor();
        if (!_motor || !_motor->ColliderEnable()) return false;
        _feet = _motor->WorldPlacerPosition();
        _isCarried = static_cast<bool>(_motor->CurrentState().As<CustomJumpingState>());
        _ground = _isCarried ? std::min(_feet.y, _motor->LastGroundedY()) : _feet.y;
        _speed = std::max(_motor->Velocity.z, kSlowestSpeed);
        if (!_motor->IsChangingLane()) _lane = _motor->CurrentLane();
        for (int lane = -1; lane <= 1; ++lane)
            Look(lane, _ahead[lane + 1]);
        if (Crashes) return Seek();
        return HopOffAPad() || (!_isCarried && JumpOrRoll()) || Swerve();
    }

    bool Seek() {
        if (_motor->IsChangingLane()) return false;
        for (const int lane : {_lane, -1, 0, 1}) {
            const bool walled = std::ranges::any_of(
                Ahead(lane), [](const Obstacle& obstacle) { return obstacle.pass == Pass::Wall && obstacle.from > 0; });
            if (!walled || lane == _lane) {
                if (walled) return false;
                continue;
            }
            const int direction = lane < _lane ? -1 : 1;
            if (!_motor->CanChangeLane(direction)) return false;
            _lane += direction;
            return Swipe({static_cast<float>(direction), 0});
        }
        return false;
    }

    void Look(int lane, std::vector<Obstacle>& obstacles) const {
        const float reach = 2.2f * _speed + 100;
        const float behind = 6;
        const Vector3 from{static_cast<float>(lane) * WorldConstants::CellWidth, _ground + 0.5f, _feet.z - behind};
        const Vector3 to{from.x, _feet.y + kFallingSight, _feet.z + reach};
        const Vector3 halfSize{WorldConstants::CellWidth * 0.35f, (to.y - from.y) / 2, (to.z - from.z) / 2};
        std::array<Ref<Collider>, 64> found;
        const int count =
            Physics::OverlapBox((from + to) / 2.0f, halfSize, Math::kNoRotation, Solids(), found, Triggers::Ignore);
        obstacles.clear();
        for (int i = 0; i < count; ++i) {
            const Bounds bounds = found[i]->WorldBounds();
            const float bottom = bounds.min.y - _ground;
            const float top = bounds.max.y - _ground;
            Obstacle obstacle{found[i].Get(), Pass::Wall, bounds.min.z - _feet.z - kRadius,
                              bounds.max.z - _feet.z + kRadius};
            if (found[i]->GetObject().Tag() == "Ramp") {
                obstacle.pass = Pass::Ramp;
            } else if (top <= 0.5f) {
                continue;
            } else if (bottom >= kHeight + 0.5f) {
                if (!found[i]->GetComponentInParent<FallingTrain>()) continue;
            } else if (bottom <= 1 && top <= kJumpableTop) {
                obstacle.pass = Pass::Jump;
            } else if (bottom >= kRolledHeight + 0.5f) {
                obstacle.pass = Pass::Roll;
            }
            if (_isCarried && obstacle.pass != Pass::Ramp) obstacle.pass = Pass::Wall;
            obstacles.push_back(obstacle);
        }
        std::ranges::sort(obstacles, {}, &Obstacle::from);
    }

    const std::vector<Obstacle>& Ahead(int lane) const { return _ahead[lane + 1]; }

    static bool IsRoofed(const Obstacle& wall, const std::vector<Obstacle>& lane) {
        return std::ranges::any_of(lane, [&](const Obstacle& ramp) {
            return ramp.pass == Pass::Ramp && ramp.from < wall.from && wall.from < ramp.from + kRampLength + 30;
        });
    }

    bool IsWalled(int lane, float from, float to) const {
        const std::vector<Obstacle>& ahead = Ahead(lane);
        return std::ranges::any_of(ahead, [&](const Obstacle& wall) {
            return wall.pass == Pass::Wall && wall.from < to && from < wall.to && !IsRoofed(wall, ahead);
        });
    }

    bool IsTaken(int lane, float from, float to) const {
        return std::ranges::any_of(Ahead(lane),
                                   [&](const Obstacle& obstacle) { return obstacle.from < to && from < obstacle.to; });
    }

    /// In steps along the track the runner stays in its lane or begins a change to the next; gives the direction of
    /// the change that must begin now, or 0.
    int Plan() const {
        constexpr float kStep = 10;
        const float reach = 2.2f * _speed + 100;
        const int steps = static_cast<int>(reach / kStep);
        const float change = (kSwipeSeconds + kLaneChangeSeconds) * _speed + 6;
        const float leave = (kSwipeSeconds + 0.6f * kLaneChangeSeconds) * _speed + 4;
        const int changeSteps = static_cast<int>(std::ceil(change / kStep));
        struct Way {
            float reach = 0;
            int changes = 0;
            bool operator<(const Way& other) const {
                return reach < other.reach || (reach == other.reach && changes > other.changes);
            }
        };
        std::vector<std::array<Way, kLanes>> best(steps + changeSteps + 2);
        for (int step = steps; step < static_cast<int>(best.size()); ++step)
            best[step].fill({reach, 0});
        const auto stay = [&](int lane, int step) -> std::optional<Way> {
            const float z = static_cast<float>(step) * kStep;
            if (IsWalled(lane, z, z + kStep)) return std::nullopt;
            return best[step + 1][lane + 1];
        };
        const auto move = [&](int lane, int step, int direction) -> std::optional<Way> {
            const int next = lane + direction;
            const float z = static_cast<float>(step) * kStep;
            if (next < -1 || next > 1 || IsWalled(lane, z, z + leave) || IsTaken(next, z - 2, z + change))
                return std::nullopt;
            Way way = best[step + changeSteps][next + 1];
            ++way.changes;
            return way;
        };
        for (int step = steps - 1; step >= 0; --step) {
            for (int lane = -1; lane <= 1; ++lane) {
                Way way{static_cast<float>(step) * kStep, 0};
                for (const std::optional<Way>& option : {stay(lane, step), move(lane, step, -1), move(lane, step, 1)})
                    if (option && way < *option) way = *option;
                best[step][lane + 1] = way;
            }
        }
        constexpr int kPatience = 2;
        const Way staying = IsWalled(_lane, 0, kPatience * kStep) ? Way{0, 0} : best[kPatience][_lane + 1];
        int direction = 0;
        Way chosen = staying;
        for (const int side : {-1, 1}) {
            if (!_motor->CanChangeLane(side)) continue;
            const std::optional<Way> option = move(_lane, 0, side);
            if (option && chosen < *option) {
                chosen = *option;
                direction = side;
            }
        }
        return direction;
    }

    bool HopOffAPad() {
        constexpr float kStillDistance = 1;
        if (std::abs(_feet.z - _heldAt) > kStillDistance) {
            _heldAt = _feet.z;
            _heldFrames = 0;
            return false;
        }
        if (++_heldFrames < kFramesPerSecond / 2) return false;
        _heldFrames = 0;
        const glm::vec2 middle = glm::vec2(Screen::Size()) / 2.0f;
        _game.Press(middle);
        _game.Frame();
        _game.Release(middle);
        return true;
    }

    bool JumpOrRoll() {
        const bool rolling = static_cast<bool>(_motor->CurrentState().As<RollingState>());
        for (const int lane : {_lane, _motor->CurrentLane()}) {
            for (const Obstacle& obstacle : Ahead(lane)) {
                if (obstacle.to < 0 || obstacle.pass == Pass::Ramp) continue;
                if (obstacle.pass == Pass::Wall || IsPassed(obstacle)) break;
                if (obstacle.pass == Pass::Jump) {
                    if (obstacle.from > 0.45f * _speed || !_motor->CanJump()) break;
                    Passing(obstacle);
                    return Swipe({0, 1});
                }
                if (obstacle.from > 0.3f * _speed || (rolling && obstacle.to < 0.5f * _speed)) break;
                Passing(obstacle);
                return Swipe({0, -1});
            }
        }
        return false;
    }

    bool IsPassed(const Obstacle& obstacle) const {
        return obstacle.collider == _passed && std::abs(obstacle.from + _feet.z - _passedAt) < 1;
    }
    void Passing(const Obstacle& obstacle) {
        _passed = obstacle.collider;
        _passedAt = obstacle.from + _feet.z;
    }

    bool Swerve() {
        if (_motor->IsChangingLane()) return false;
        const int direction = Plan();
        if (direction == 0 || !IsWayClear(_lane + direction, direction)) return false;
        _lane += direction;
        return Swipe({static_cast<float>(direction), 0});
    }

    bool IsWayClear(int lane, int direction) const {
        const float here = static_cast<float>(_lane) * WorldConstants::CellWidth;
        const float there = static_cast<float>(lane) * WorldConstants::CellWidth;
        const float nearX = here + static_cast<float>(direction) * (WorldConstants::CellWidth * 0.475f);
        const float farX = there + static_cast<float>(direction) * (WorldConstants::CellWidth * 0.475f);
        const float length = (kSwipeSeconds + kLaneChangeSeconds) * _speed + 8;
        const float behind = 6;
        const Vector3 center{(nearX + farX) / 2, _feet.y + 0.5f + kHeight / 2, _feet.z + (length - behind) / 2};
        const Vector3 halfSize{std::abs(farX - nearX) / 2, kHeight / 2, (length + behind) / 2};
        std::array<Ref<Collider>, 16> found;
        return Physics::OverlapBox(center, halfSize, Math::kNoRotation, Solids(), found, Triggers::Ignore) == 0;
    }

    bool Swipe(glm::vec2 direction) {
        const glm::vec2 from = glm::vec2(Screen::Size()) / 2.0f;
        const glm::vec2 to = from + direction * (0.2f * static_cast<float>(Screen::Height()));
        _game.Stroke(from, to, 2);
        _game.Release(to);
        return true;
    }

    static LayerMask Solids() {
        static const LayerMask solids = LayerMask::Named({"Environment"});
        return solids;
    }

    Game& _game;
    Ref<CharacterMotor> _motor;
    Vector3 _feet = Math::kZero;
    float _ground = 0;
    bool _isCarried = false;
    float _speed = kSlowestSpeed;
    int _lane = 0;
    int _heldFrames = 0;
    float _heldAt = 0;
    const Collider* _passed = nullptr;
    float _passedAt = 0;
    std::array<std::vector<Obstacle>, kLanes> _ahead;
};

/// Ends the run by a crash, and goes back to the menu.
void EndRun(Game& game) {
    Bot bot(game);
    bot.Crashes = true;
    if (bot.Play(120)) throw std::runtime_error("the runner did not crash");
    game.ReturnToMenu();
}

/// A child process: starts the game on a returning player's data and ends as soon as the menu can start a run.
int BootOnly(const std::filesystem::path& data) {
    PrepareDevice(data);
    Application application({.size = kScreen, .mode = WindowMode::Offscreen});
    StartGame(application, kBootScene);
    Clocked::time_point last = Clocked::now();
    for (const Clocked::time_point end = last + std::chrono::seconds(60); !IsMenuUsable();) {
        const Clocked::time_point now = Clocked::now();
        if (now > end) return EXIT_FAILURE;
        application.RunFrame(std::max(Milliseconds(now - last) / 1000, kFrameSeconds));
        Graphics::RenderFrame();
        last = now;
    }
    std::fflush(stdout);
    _exit(EXIT_SUCCESS);
}

/// From the spawn of a process to its first usable menu, in milliseconds.
double TimeBoot(const std::filesystem::path& data) {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string flag = "--boot";
    std::string folder = data.string();
    std::array<char*, 4> argv{self.data(), flag.data(), folder.data(), nullptr};
    const Clocked::time_point start = Clocked::now();
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the game did not boot in a process of its own");
    }
    return Milliseconds(Clocked::now() - start);
}

int Measure() {
    const TempFolder data;
    SeedGlobalRandom(1);

    Samples drawn;
    Samples logic;
    double rssGrowth = 0;
    {
        Game game(data.Path(), DateTime::Utc(2025, 1, 15, 12));
        game.Draws = true;
        for (int run = 0; run < kDrawnRuns; ++run) {
            SeedGlobalRandom(100 + run);
            fmt::print(stderr, "bench_game: drawn run {}\n", run);
            game.StartRun();
            game.Recording = &drawn;
            Bot(game).Play(kDrawnRunSeconds);
            game.Recording = nullptr;
            EndRun(game);
        }
        game.Draws = false;

        // The bot dies before the ramp ends, so here the runner cannot crash, and only frames at the top are timed.
        fmt::print(stderr, "bench_game: top speed\n");
        SeedGlobalRandom(7);
        game.StartRun();
        game.SetInvincible(true);
        float top = 0;
        for (float before = -1; top > before * 1.001f;) {
            before = top;
            Bot(game).Play(5, &top);
        }
        game.Recording = &logic;
        Bot(game).Play(static_cast<double>(kTopSpeedFrames) / kFramesPerSecond);
        game.Recording = nullptr;
        game.SetInvincible(false);
        EndRun(game);
    }

    std::vector<double> boots;
    fmt::print(stderr, "bench_game: boots\n");
    for (int boot = 0; boot < kBoots; ++boot)
        boots.push_back(TimeBoot(data.Path()));

    {
        Game game(data.Path(), DateTime::Utc(2025, 1, 16, 12));
        double atFrom = 0;
        for (int run = 1; run <= kGrowthRuns; ++run) {
            SeedGlobalRandom(1000 + run);
            game.StartRun();
            Bot(game).Play(kShortRunSeconds);
            EndRun(game);
            if (run % 20 == 0) fmt::print(stderr, "bench_game: short run {}\n", run);
            if (run == kGrowthFromRun) atFrom = MemoryMegabytes("VmRSS");
        }
        rssGrowth = 100 * (MemoryMegabytes("VmRSS") - atFrom) / atFrom;
    }

    fmt::print(
        "{{\"logic_ms_p50\": {:.3f}, \"logic_ms_p99\": {:.3f}, \"frame_ms_p50\": {:.2f}, \"draw_calls\": {:.0f}, "
        "\"triangles\": {:.0f}, \"allocations_p50\": {:.0f}, \"boot_ms\": {:.0f}, \"rss_mb\": {:.1f}, "
        "\"rss_growth_percent\": {:.2f}}}\n",
        Percentile(logic.milliseconds, 0.5), Percentile(logic.milliseconds, 0.99), Median(drawn.milliseconds),
        Median(drawn.drawCalls), Median(drawn.triangles), Median(drawn.allocations), Median(boots),
        MemoryMegabytes("VmHWM"), rssGrowth);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Brantel::Testing

int main(int argc, char** argv) {
    try {
        if (argc == 3 && std::string_view(argv[1]) == "--boot") return Brantel::Testing::BootOnly(argv[2]);
        return Brantel::Testing::Measure();
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench_game: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
