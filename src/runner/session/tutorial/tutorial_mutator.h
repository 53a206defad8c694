#pragma once

#include "core/state/state_machine_state.h"
#include "runner/powers/mutators/mutator.h"

namespace Brantel {
class IStateMachine;
}

namespace Brantel::Vovezur {

class BaseRunnerStateMachine;
class ITutorialSystem;

/// Opens the current set's view when the run is entered, and after a revive.
class TutorialShowUIStateExtension final : public StateExtension {
public:
    void PostEnterState() override;
};

/// Plays a tutorial set in a game mode: it names the set, puts the set's section and views in the scene, and leads the
/// runner's state machine through the rewinds.
class TutorialMutator final : public Mutator {
public:
    static constexpr const char* TutorialSetIDKey = "setId";

    TutorialMutator();

    void Prepare(SceneContext& scene) override;
    void Enable() override;
    void Disable() override;

protected:
    void OnInitialize(const JsonDict& settings) override;

private:
    void OnStateMachineInitialized(const Ref<IStateMachine>& machine);

    Ref<ITutorialSystem> _tutorialSystem;
    Ref<BaseRunnerStateMachine> _stateMachine;
    Shared<TutorialShowUIStateExtension> _extension;
};

}  // namespace Brantel::Vovezur
