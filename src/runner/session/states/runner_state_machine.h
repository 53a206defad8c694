#pragma once

#include <vector>

#include "core/state/state_machine.h"
#include "core/systems/system_provider.h"
#include "core/variables/variable_provider.h"
#include "runner/session/states/runner_states.h"

namespace Brantel::Vovezur {

class DefaultPointsController;
class JetpackCoinSpawner;
class PickupController;
class PointsController;
class RunController;
class RunSessionData;
class SpeedController;

/// The bus events that move the runner between its states.
class RunnerStateMachineEventContainer final : public StateMachineEventContainer {
    DESCRIBED(RunnerStateMachineEventContainer);

protected:
    std::vector<EventId> GetEvents() const override;
};

/// What the runner's states share.
class RunnerStateMachineVariablesContainer final : public StateMachineVariablesContainer {
    DESCRIBED(RunnerStateMachineVariablesContainer);

public:
    /// Set by the scene once it has made the machine.
    Shared<Vovezur::RunController> RunController;
    Ref<RunnerStateMachineEventContainer> Events;
    /// Set in the scene; moved with the world, whether a jetpack is flying or not.
    Shared<Vovezur::JetpackCoinSpawner> JetpackCoinSpawner;
};

/// The base of every runner state: it reaches the shared variables, and the scene's systems by interface.
class RunnerStateMachineState : public StateMachineState<RunnerStateMachineVariablesContainer> {
protected:
    Vovezur::RunController& RunController() const { return *_variables->RunController; }
    /// May be null.
    const Shared<Vovezur::JetpackCoinSpawner>& JetpackCoinSpawner() const { return _variables->JetpackCoinSpawner; }
    /// Forgets a latched event, so that it cannot act on a later state.
    void ForgetEvent(EventId id) const { _variables->Events->Reset(id); }
};

/// The runner's state machine, as the game modes extend it.
class BaseRunnerStateMachine
    : public StateMachine<RunnerStates, RunnerStateMachineState, RunnerStateMachineVariablesContainer> {
public:
    void SetRunController(Shared<RunController> controller);

protected:
    DESCRIBED(BaseRunnerStateMachine);
};

/// Carries the runner scene from the menu through a run and back, on bus events.
class RunnerStateMachine final : public BaseRunnerStateMachine {
    DESCRIBED(RunnerStateMachine);

protected:
    void AddStates() override;
};

/// Counts points and ramps the speed in every playing frame, and books pickups for as long as the scene lives.
class RunStatsExtension : public StateExtension {
public:
    RunStatsExtension();

    void UpdateState() override;
    void Destroy() override;

protected:
    virtual Shared<PointsController> CreatePointsController();
    virtual Shared<SpeedController> CreateSpeedController();
    virtual Shared<PickupController> CreatePickupController();

    /// The factories are virtual, so the subclass that replaces this one makes its own parts in its constructor.
    void CreateControllers();

    RunSessionData& _runSessionData;
    Shared<PointsController> _pointsController;
    Shared<SpeedController> _speedController;
    Shared<PickupController> _pickupController;
};

}  // namespace Brantel::Vovezur
