#pragma once

#include "runner/session/states/runner_state_machine.h"

namespace Brantel::Vovezur {

/// While the revive screen plays its ad. A key revive also leaves it, for an ad that failed.
class RunnerStateReviveAd final : public RunnerStateMachineState {
protected:
    void OnExitState() override;
};

}  // namespace Brantel::Vovezur
