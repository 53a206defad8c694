#pragma once

#include "runner/session/states/runner_state_machine.h"

namespace Brantel::Vovezur {

/// The camera and the pickups go on after a death; the game state event controller decides what follows.
class RunnerStateDead final : public RunnerStateMachineState {
protected:
    void OnStateUpdate() override;
};

}  // namespace Brantel::Vovezur
