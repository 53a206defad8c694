#pragma once

#include "platform/base/maths.h"
#include "runner/session/states/runner_state_machine.h"

namespace Brantel::Vovezur {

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

class RunnerStateReviveCountdown final : public RunStateCountdown {
protected:
    int GetCountdownTime() const override { return 5; }
    bool ShouldQueueNavigations() const override { return true; }
    void DispatchExitStateEvent() override;
};

/// The countdown after the mini shop, the same as the pause's.
class RunnerStateGetCurrencyPauseCountdown final : public RunnerStatePauseCountdown {};

}  // namespace Brantel::Vovezur
