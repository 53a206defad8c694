#pragma once

#include <memory>

#include "platform/base/maths.h"
#include "runner/session/states/run_state_countdown.h"
#include "runner/session/states/runner_state_machine.h"

namespace Brantel::Vovezur {

class ProfileUpgradeExpirator;

/// The menu: the runner stands at the route's start, the menu camera looks on, and the route keeps building.
class RunnerStateMainMenu final : public RunnerStateMachineState {
public:
    RunnerStateMainMenu();
    ~RunnerStateMainMenu() override;

protected:
    void OnEnterState() override;
    void OnStateUpdate() override;
    void OnExitState() override;

private:
    void PreloadAfterGracePeriod();

    std::unique_ptr<ProfileUpgradeExpirator> _upgradeExpirator;
};

/// Shows the game mode's introduction, with time slowed, until the player has seen it; passes straight on otherwise.
class RunnerStateGameModeIntroduction final : public RunnerStateMachineState {
public:
    static constexpr float SlowDownTime = 0.5f;
    static constexpr float SpeedUpTime = 0.25f;

protected:
    void OnEnterState() override;
    void OnStateUpdate() override;
    void OnExitState() override;

private:
    void HandleIntroductionOver();

    bool _resuming = false;
    float _resumeTimer = SpeedUpTime;
};

/// Sets up the run and its views while the runner makes ready to go.
class RunnerStateEnterRun final : public RunnerStateMachineState {
protected:
    void OnEnterState() override;
    void OnStateUpdate() override;
    void OnExitState() override;
};

/// One frame of the run, in the fixed order of the systems.
class RunnerStatePlaying final : public RunnerStateMachineState {
protected:
    void OnEnterState() override;
    void OnStateUpdate() override;

private:
    /// The route's start, from which the run's distance is measured. It moves with the world.
    Vector3 _distanceAnchor = Math::kZero;
};

/// The camera and the pickups go on after a death; the game state event controller decides what follows.
class RunnerStateDead final : public RunnerStateMachineState {
protected:
    void OnStateUpdate() override;
};

/// Brings the runner back, clears the track ahead and grants the offer's bonus; the run goes on in the same frame.
class RunnerStateRevive final : public RunnerStateMachineState {
protected:
    void OnEnterState() override;
    void OnExitState() override;
};

/// While the revive screen plays its ad. A key revive also leaves it, for an ad that failed.
class RunnerStateReviveAd final : public RunnerStateMachineState {
protected:
    void OnExitState() override;
};

class RunnerStateGetCurrencyPauseCountdown final : public RunnerStatePauseCountdown {};

}  // namespace Brantel::Vovezur
