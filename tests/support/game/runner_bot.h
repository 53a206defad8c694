#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/base/maths.h"
#include "platform/base/ref.h"
#include "runner/session/states/runner_states.h"

namespace Brantel {
class Collider;
}

namespace Brantel::Vovezur {
class CharacterMotor;
}

namespace Brantel::Testing {

/// The state of the run that is being played, or none outside a run.
std::optional<Vovezur::RunnerStates> CurrentRunnerState();

/// Whether the run has stopped for good or for a revive.
bool HasRunEnded(Vovezur::RunnerStates state);

/// Keeps the runner of the current run from crashing, or lets it crash again. Throws when there is no runner.
void SetRunnerInvincible(bool on);

/// How a bot's moves reach the game. Each call puts its events into the window's queue and runs the frames that it
/// takes, as a player's finger does. Positions are in pixels from the bottom-left corner.
class BotInput {
public:
    virtual ~BotInput() = default;

    /// Runs one frame with no new input.
    virtual void Frame() = 0;
    /// Each runs one frame.
    virtual void Press(glm::vec2 position) = 0;
    virtual void Release(glm::vec2 position) = 0;
    /// Presses, moves in even steps over `frames`, and stays down.
    virtual void Stroke(glm::vec2 from, glm::vec2 to, int frames) = 0;
};

/// Plays the run by swipes and taps. It looks along each lane, and between the lanes, through the physics, as far as
/// the runner will go in about two seconds, sorts what it finds by what it takes to pass it, and plans its lane.
/// It never makes the runner unhurtable.
class RunnerBot {
public:
    explicit RunnerBot(BotInput& input) : _input(input) {}

    /// Runs into the first wall that it sees in another lane, to end the run soon.
    bool Crashes = false;

    /// Plays until the run ends or the time is up. Gives the seconds that the runner lived through, which are
    /// `seconds` or more if it is still running. Throws when no run is being played at the start; a run whose scene
    /// goes away later has ended. With `done`, it also stops as soon as that holds.
    double Play(double seconds, const std::function<bool()>& done = {});

    /// The highest forward speed that the runner has reached while this bot played.
    float TopSpeed() const { return _topSpeed; }

    /// Frames of a second in the game.
    static constexpr int kFramesPerSecond = 60;

private:
    enum class Pass { Jump, Roll, Wall, Ramp };

    struct Obstacle {
        const Collider* collider;
        Pass pass;
        /// From the front of the runner to the obstacle's near and far ends.
        float from;
        float to;
    };

    static constexpr int kLanes = 3;

    bool Act();
    std::vector<Obstacle> Look(float x, float halfWidth) const;
    const std::vector<Obstacle>& Ahead(int lane) const { return _ahead[lane + 1]; }
    static bool IsRoofed(const Obstacle& wall, const std::vector<Obstacle>& lane);
    bool IsWalled(int lane, float from, float to) const;
    static bool IsTaken(const std::vector<Obstacle>& strip, float from, float to);
    int Plan() const;
    bool HopOffAPad();
    bool JumpOrRoll();
    bool IsPassed(const Obstacle& obstacle) const;
    void MarkPassed(const Obstacle& obstacle);
    bool Swerve();
    bool Seek();
    bool IsWayClear(int lane, int direction) const;
    bool Swipe(glm::vec2 direction);

    BotInput& _input;
    Ref<Vovezur::CharacterMotor> _motor;
    Vector3 _feet = Math::kZero;
    /// What heights are judged from.
    float _ground = 0;
    bool _isCarried = false;
    float _speed = 0;
    float _topSpeed = 0;
    int _lane = 0;
    int _heldFrames = 0;
    float _heldAt = 0;
    bool _tappedWhileHeld = false;
    const Collider* _passed = nullptr;
    float _passedAt = 0;
    std::array<std::vector<Obstacle>, kLanes> _ahead;
    std::array<std::vector<Obstacle>, kLanes - 1> _gaps;
};

}  // namespace Brantel::Testing
