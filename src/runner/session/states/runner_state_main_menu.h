#pragma once

#include <memory>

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

}  // namespace Brantel::Vovezur
