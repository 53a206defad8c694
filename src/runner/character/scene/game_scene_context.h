#pragma once

#include "app/scenes/scene_context.h"
#include "runner/powers/mutators/mutator_controller.h"

namespace Brantel::Vovezur {

/// A scene in which the game is played, under the mutators of its game mode and of the live events.
class GameSceneContext : public SceneContext {
public:
    void Deactivate() override;

protected:
    virtual void AddMutators();
    /// These two pass over a mutator whose requirements are not met.
    void AddMutator(const MutatorData& data);
    void AddLiveEventMutator(const MutatorData& data);
    void EnableStaticMutators() const { _mutators.EnableAllStatic(); }

private:
    void AddLiveEventsMutators();

    MutatorController _mutators;
};

}  // namespace Brantel::Vovezur
