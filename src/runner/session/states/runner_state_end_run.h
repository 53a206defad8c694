#pragma once

#include "runner/session/states/runner_state_machine.h"

namespace Brantel::Vovezur {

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

}  // namespace Brantel::Vovezur
