#pragma once

#include "platform/base/maths.h"
#include "runner/session/states/runner_state_machine.h"

namespace Brantel::Vovezur {

/// One frame of the run, in the fixed order of the systems.
class RunnerStatePlaying final : public RunnerStateMachineState {
protected:
    void OnEnterState() override;
    void OnStateUpdate() override;

private:
    /// The route's start, from which the run's distance is measured. It moves with the world.
    Vector3 _distanceAnchor = Math::kZero;
};

}  // namespace Brantel::Vovezur
