#pragma once

#include "runner/session/states/runner_state_machine.h"

namespace Brantel::Vovezur {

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

}  // namespace Brantel::Vovezur
