#pragma once

#include "runner/session/states/runner_state_machine.h"

namespace Brantel::Vovezur {

/// Brings the runner back, clears the track ahead and grants the offer's bonus; the run goes on in the same frame.
class RunnerStateRevive final : public RunnerStateMachineState {
protected:
    void OnEnterState() override;
    void OnExitState() override;
};

}  // namespace Brantel::Vovezur
