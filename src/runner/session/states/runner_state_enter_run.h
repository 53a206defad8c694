#pragma once

#include "runner/session/states/runner_state_machine.h"

namespace Brantel::Vovezur {

/// Sets up the run and its views while the runner makes ready to go.
class RunnerStateEnterRun final : public RunnerStateMachineState {
protected:
    void OnEnterState() override;
    void OnStateUpdate() override;
    void OnExitState() override;
};

}  // namespace Brantel::Vovezur
