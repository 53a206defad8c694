#pragma once

#include <memory>

#include "platform/base/maths.h"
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

/// Pays out the run and shows its result, then hands over to the menu. It raises `RunEnded` first, on which a tutorial
/// ends its current step as skipped; no slow-down of any tutorial outlasts the run.
class RunnerStateEndRun final : public RunnerStateMachineState {
protected:
    void OnEnterState() override;
    void OnExitState() override;

private:
    void HandleNavigationDone();

    bool _waitingForView = false;
};

/// Starts a new route and moves on to the menu at once, without waiting for it.
class RunnerStateRouteGenerate final : public RunnerStateMachineState {
protected:
    void OnEnterState() override;
    void OnStateUpdate() override;
};

/// A tutorial carries the runner back to its last checkpoint.
class RunnerStateBeingMoved final : public RunnerStateMachineState {
protected:
    void OnStateUpdate() override;
};

/// Stops time and shows the pause screen.
class RunnerStateBasePauseScreen : public RunnerStateMachineState {
protected:
    void OnEnterState() override;
    virtual bool ShouldQueuePauseView() const = 0;
};

class RunnerStateDefaultPauseScreen final : public RunnerStateBasePauseScreen {
    bool ShouldQueuePauseView() const override { return true; }
};

/// The currency flow shows its own view.
class RunnerStateGetCurrencyPauseScreen final : public RunnerStateBasePauseScreen {
    bool ShouldQueuePauseView() const override { return false; }
};

/// Counts down in real time, with time stopped, and then moves on. Losing focus freezes it; coming back restarts it.
class RunStateCountdown : public RunnerStateMachineState {
public:
    static constexpr float CountdownSpeed = 1.75f;

    void Destroy() override;

protected:
    void OnEnterState() override;
    void OnStateUpdate() override;
    void OnExitState() override;

    virtual int GetCountdownTime() const = 0;
    virtual bool ShouldQueueNavigations() const = 0;
    virtual void DispatchExitStateEvent() = 0;

private:
    void HandleFocusChanged(bool focused);

    GlobalInt& _pauseCountdown = *VariableProvider::GetInt(IntVariableId::PauseCountdown);
    GlobalBool& _runPaused = *VariableProvider::GetBool(BoolVariableId::RunPaused);
    GlobalBool& _countdownActive = *VariableProvider::GetBool(BoolVariableId::CountdownActive);
    int _countdownTime = 0;
    float _countdown = 0;
    float _lastCountdown = 0;
    bool _paused = false;
    bool _skipFrame = false;
};

class RunnerStatePauseCountdown : public RunStateCountdown {
protected:
    int GetCountdownTime() const override { return 3; }
    bool ShouldQueueNavigations() const override { return false; }
    void DispatchExitStateEvent() override;
};

class RunnerStateGetCurrencyPauseCountdown final : public RunnerStatePauseCountdown {};

class RunnerStateReviveCountdown final : public RunStateCountdown {
protected:
    int GetCountdownTime() const override { return 5; }
    bool ShouldQueueNavigations() const override { return true; }
    void DispatchExitStateEvent() override;
};

}  // namespace Brantel::Vovezur
