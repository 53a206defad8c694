#pragma once

#include "app/scenes/scene_context.h"

namespace Brantel::Vovezur {

/// A scene in which the game is played, under the mutators of its game mode and of the live events.
class GameSceneContext : public SceneContext {
public:
    // TODO(MutatorController): _mutators, AddMutator, AddLiveEventsMutators and EnableStaticMutators; an override of
    // Deactivate that removes them all and stops listening to OnPostGameDataProcessed.

protected:
    // TODO(MutatorController): the live events' mutators, now and after new game data; then the game mode's.
    virtual void AddMutators() {}
};

}  // namespace Brantel::Vovezur
