#pragma once

#include "runner/session/states/runner_state_machine.h"

namespace Brantel::Vovezur {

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

}  // namespace Brantel::Vovezur
