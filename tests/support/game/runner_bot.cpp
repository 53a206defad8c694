#include "tests/support/game/runner_bot.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "core/systems/system_provider.h"
#include "platform/device/screen.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/layer_table.h"
#include "runner/character/motor/basic_states.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/motor/scripted_jump_states.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/scene/main_runner_scene_context.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/character/stumble/stumble_trigger.h"
#include "runner/session/states/runner_state_machine.h"
#include "runner/track/entities/falling_train.h"
#include "runner/track/world_constants.h"

namespace Brantel::Testing {

using namespace Vovezur;

namespace {

/// The runner's capsule, as the content sets it.
constexpr float kRadius = 2;
constexpr float kHeight = 10;
constexpr float kRolledHeight = 5;
/// The highest top that a jump clears, with the capsule's margin.
constexpr float kJumpableTop = 15;
/// A train on its way down is seen from this high.
constexpr float kFallingSight = 700;
constexpr float kSlowestSpeed = 110;
/// Until a swipe has taken effect.
constexpr float kSwipeSeconds = 3.0f / RunnerBot::kFramesPerSecond;
constexpr float kLaneChangeSeconds = 0.23f;
constexpr float kRampLength = 90;
/// Within a lane's obstacles, and between those of two lanes.
constexpr float kLaneHalfWidth = 7;
constexpr float kGapHalfWidth = 0.9f;

LayerMask Solids() {
    static const LayerMask solids = LayerMask::Named({"Environment"});
    return solids;
}

/// Where the volumes that trip a runner who passes through them lie.
LayerMask Trips() {
    static const LayerMask trips = LayerMask::Named({"CharacterTrigger"});
    return trips;
}

}  // namespace

std::optional<RunnerStates> CurrentRunnerState() {
    if (!AppManagers::HasInstance()) return std::nullopt;
    const Ref<MainRunnerSceneContext> scene = AppManagers::Scenes().TryGetCurrentAs<MainRunnerSceneContext>();
    if (!scene || !scene->StateMachine()) return std::nullopt;
    return scene->StateMachine()->CurrentStateType();
}

bool HasRunEnded(RunnerStates state) {
    using enum RunnerStates;
    return state == Dead || state == EndRun || state == Revive || state == ReviveCountdown || state == RevivePause ||
           state == ReviveAd || state == MainMenu || state == OutOfTime;
}

void SetRunnerInvincible(bool on) {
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

double RunnerBot::Play(double seconds, const std::function<bool()>& done) {
    const int64_t start = FrameTime::FrameCount();
    const auto frames = static_cast<int64_t>(seconds * kFramesPerSecond);
    while (FrameTime::FrameCount() - start < frames) {
        const std::optional<RunnerStates> state = CurrentRunnerState();
        if (!state) {
            // A run whose scene goes away under the bot, as when the game loads another one, has ended.
            if (FrameTime::FrameCount() == start) throw std::runtime_error("no run is being played");
            break;
        }
        if (HasRunEnded(*state) || (done && done())) break;
        if (*state != RunnerStates::Playing || !Act()) _input.Frame();
        if (_motor) _topSpeed = std::max(_topSpeed, _motor->Velocity.z);
    }
    return static_cast<double>(FrameTime::FrameCount() - start) / kFramesPerSecond;
}

/// Makes at most one move, which runs the frames that it takes. Gives whether it made one.
bool RunnerBot::Act() {
    _motor = MainCharacterMotor();
    if (!_motor || !_motor->ColliderEnable()) return false;
    _feet = _motor->WorldPlacerPosition();
    // High on a scripted arc, such as a pogo stick's, the runner can only choose the lane that it comes down in.
    _isCarried = static_cast<bool>(_motor->CurrentState().As<CustomJumpingState>());
    // In the air, heights are judged from where the runner took off, or a train would pass for a blocker.
    _ground = _motor->Grounded() ? _feet.y : std::min(_feet.y, _motor->LastGroundedY());
    _speed = std::max(_motor->Velocity.z, kSlowestSpeed);
    if (!_motor->IsChangingLane()) _lane = _motor->CurrentLane();
    for (int lane = -1; lane <= 1; ++lane)
        _ahead[lane + 1] = Look(static_cast<float>(lane) * WorldConstants::CellWidth, kLaneHalfWidth);
    // A pad that holds the runner lets go only at a tap, so a bot out to crash taps there too, or it would stand on the
    // pad for good.
    if (Crashes) return HopOffAPad() || Seek();
    // A signal between two lanes stands in neither.
    for (int gap = 0; gap < kLanes - 1; ++gap)
        _gaps[gap] = Look((static_cast<float>(gap) - 0.5f) * WorldConstants::CellWidth, kGapHalfWidth);

    return HopOffAPad() || (!_isCarried && JumpOrRoll()) || Swerve();
}

/// What stands in a strip along the track, `halfWidth` to either side of `x`.
std::vector<RunnerBot::Obstacle> RunnerBot::Look(float x, float halfWidth) const {
    const float reach = 2.2f * _speed + 100;
    const float behind = 6;
    const Vector3 from{x, _ground + 0.5f, _feet.z - behind};
    const Vector3 to{from.x, _feet.y + kFallingSight, _feet.z + reach};
    const Vector3 halfSize{halfWidth, (to.y - from.y) / 2, (to.z - from.z) / 2};
    std::array<Ref<Collider>, 64> found;
    int count = Physics::OverlapBox((from + to) / 2.0f, halfSize, Math::kNoRotation, Solids(), found, Triggers::Ignore);
    // A puddle stands in nobody's way but trips the runner, so it counts as something to jump.
    std::array<Ref<Collider>, 64> triggers;
    const int triggerCount =
        Physics::OverlapBox((from + to) / 2.0f, halfSize, Math::kNoRotation, Trips(), triggers, Triggers::Hit);
    for (int i = 0; i < triggerCount && count < static_cast<int>(found.size()); ++i) {
        if (triggers[i]->GetComponent<StumbleTrigger>()) found[count++] = triggers[i];
    }
    std::vector<Obstacle> obstacles;
    for (int i = 0; i < count; ++i) {
        const Bounds bounds = found[i]->WorldBounds();
        const float bottom = bounds.min.y - _ground;
        const float top = bounds.max.y - _ground;
        Obstacle obstacle{found[i].Get(), Pass::Wall, bounds.min.z - _feet.z - kRadius,
                          bounds.max.z - _feet.z + kRadius};
        if (found[i]->GetObject().Tag() == "Ramp") {
            obstacle.pass = Pass::Ramp;
        } else if (top <= 0.5f) {
            continue;  // What the runner stands on.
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
    return obstacles;
}

/// Whether a train is reached over a ramp in its own lane, and so is a roof.
bool RunnerBot::IsRoofed(const Obstacle& wall, const std::vector<Obstacle>& lane) {
    return std::ranges::any_of(lane, [&](const Obstacle& ramp) {
        return ramp.pass == Pass::Ramp && ramp.from < wall.from && wall.from < ramp.from + kRampLength + 30;
    });
}

/// Whether staying in the lane from `from` to `to` runs into something that only another lane passes.
bool RunnerBot::IsWalled(int lane, float from, float to) const {
    const std::vector<Obstacle>& ahead = Ahead(lane);
    return std::ranges::any_of(ahead, [&](const Obstacle& wall) {
        return wall.pass == Pass::Wall && wall.from < to && from < wall.to && !IsRoofed(wall, ahead);
    });
}

/// Whether the strip has anything at all from `from` to `to`, which the runner would hit from the side.
bool RunnerBot::IsTaken(const std::vector<Obstacle>& strip, float from, float to) {
    return std::ranges::any_of(strip,
                               [&](const Obstacle& obstacle) { return obstacle.from < to && from < obstacle.to; });
}

/// Plans the way through what it sees, in steps along the track: in each, the runner stays in its lane or begins a
/// change to the next. Gives the direction of the change that must begin now, or 0 if staying loses nothing.
int RunnerBot::Plan() const {
    constexpr float kStep = 10;
    const float reach = 2.2f * _speed + 100;
    const int steps = static_cast<int>(reach / kStep);
    const float change = (kSwipeSeconds + kLaneChangeSeconds) * _speed + 6;
    const float leave = (kSwipeSeconds + 0.6f * kLaneChangeSeconds) * _speed + 4;
    const int changeSteps = static_cast<int>(std::ceil(change / kStep));
    // How far each lane and step leads, and by how many changes at least.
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
        if (next < -1 || next > 1 || IsWalled(lane, z, z + leave) || IsTaken(Ahead(next), z - 2, z + change) ||
            IsTaken(_gaps[std::min(lane, next) + 1], z - 2, z + change))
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
    // Staying wins a tie only if it still does a step later, since the plan's steps are longer than a frame's.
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

/// A pad that holds the runner lets go at a tap. A runner that a tap did not free and that is stopped against the
/// face of an obstacle, as one that cannot crash is after running into it, goes on by a lane alongside.
bool RunnerBot::HopOffAPad() {
    constexpr float kStillDistance = 1;
    if (std::abs(_feet.z - _heldAt) > kStillDistance) {
        _heldAt = _feet.z;
        _heldFrames = 0;
        _tappedWhileHeld = false;
        return false;
    }
    if (++_heldFrames < kFramesPerSecond / 2) return false;
    _heldFrames = 0;
    if (std::exchange(_tappedWhileHeld, true) && !_motor->CanAccelerateForward() && !_motor->IsChangingLane()) {
        for (const int direction : {-1, 1}) {
            const int lane = _lane + direction;
            if (lane < -1 || lane > 1 || !IsWayClear(lane, direction)) continue;
            _lane = lane;
            return Swipe({static_cast<float>(direction), 0});
        }
    }
    const glm::vec2 middle = glm::vec2(Screen::Size()) / 2.0f;
    _input.Press(middle);
    _input.Frame();
    _input.Release(middle);
    return true;
}

bool RunnerBot::JumpOrRoll() {
    const bool rolling = static_cast<bool>(_motor->CurrentState().As<RollingState>());
    for (const int lane : {_lane, _motor->CurrentLane()}) {
        for (const Obstacle& obstacle : Ahead(lane)) {
            if (obstacle.to < 0 || obstacle.pass == Pass::Ramp) continue;
            if (obstacle.pass == Pass::Wall || IsPassed(obstacle)) break;
            if (obstacle.pass == Pass::Jump) {
                // At the top of the arc over the obstacle's near end.
                if (obstacle.from > 0.45f * _speed || !_motor->CanJump()) break;
                MarkPassed(obstacle);
                return Swipe({0, 1});
            }
            // Under it with the whole roll to spare.
            if (obstacle.from > 0.3f * _speed || (rolling && obstacle.to < 0.5f * _speed)) break;
            MarkPassed(obstacle);
            return Swipe({0, -1});
        }
    }
    return false;
}

/// A pooled chunk comes back with the same colliders, so the place tells this one from the last.
bool RunnerBot::IsPassed(const Obstacle& obstacle) const {
    return obstacle.collider == _passed && std::abs(obstacle.from + _feet.z - _passedAt) < 1;
}

void RunnerBot::MarkPassed(const Obstacle& obstacle) {
    _passed = obstacle.collider;
    _passedAt = obstacle.from + _feet.z;
}

bool RunnerBot::Swerve() {
    if (_motor->IsChangingLane()) return false;
    const int direction = Plan();
    // A signal between the lanes is seen only here.
    if (direction == 0 || !IsWayClear(_lane + direction, direction)) return false;
    _lane += direction;
    return Swipe({static_cast<float>(direction), 0});
}

/// Changes to a lane with a wall ahead, unless its own has one.
bool RunnerBot::Seek() {
    if (_motor->IsChangingLane()) return false;
    const auto isWalled = [&](int lane) {
        return std::ranges::any_of(
            Ahead(lane), [](const Obstacle& obstacle) { return obstacle.pass == Pass::Wall && obstacle.from > 0; });
    };
    if (isWalled(_lane)) return false;
    for (const int lane : {-1, 0, 1}) {
        if (lane == _lane || !isWalled(lane)) continue;
        const int direction = lane < _lane ? -1 : 1;
        if (!_motor->CanChangeLane(direction)) return false;
        _lane += direction;
        return Swipe({static_cast<float>(direction), 0});
    }
    return false;
}

/// Whether the runner can go over to the lane alongside without brushing anything on the way.
bool RunnerBot::IsWayClear(int lane, int direction) const {
    const float here = static_cast<float>(_lane) * WorldConstants::CellWidth;
    const float there = static_cast<float>(lane) * WorldConstants::CellWidth;
    const float nearX = here + static_cast<float>(direction) * (WorldConstants::CellWidth * 0.475f);
    const float farX = there + static_cast<float>(direction) * (kRadius + 0.5f);
    const float length = (kSwipeSeconds + kLaneChangeSeconds) * _speed + 8;
    const float behind = 6;
    const Vector3 center{(nearX + farX) / 2, _feet.y + 0.5f + kHeight / 2, _feet.z + (length - behind) / 2};
    const Vector3 halfSize{std::abs(farX - nearX) / 2, kHeight / 2, (length + behind) / 2};
    std::array<Ref<Collider>, 16> found;
    return Physics::OverlapBox(center, halfSize, Math::kNoRotation, Solids(), found, Triggers::Ignore) == 0;
}

bool RunnerBot::Swipe(glm::vec2 direction) {
    constexpr float kScreenHeights = 0.2f;
    constexpr int kFrames = 2;
    const glm::vec2 from = glm::vec2(Screen::Size()) / 2.0f;
    const glm::vec2 to = from + direction * (kScreenHeights * static_cast<float>(Screen::Height()));
    _input.Stroke(from, to, kFrames);
    _input.Release(to);
    return true;
}

}  // namespace Brantel::Testing
