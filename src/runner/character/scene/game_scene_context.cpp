#include "runner/character/scene/game_scene_context.h"

#include "backend/gamedata/game_data_manager.h"
#include "backend/requirements/requirements_factory.h"
#include "runner/powers/modes/game_mode_info.h"

namespace Brantel::Vovezur {

void GameSceneContext::AddMutators() {
    GameDataManager::Instance().OnPostGameDataProcessed.Add(this, &GameSceneContext::AddLiveEventsMutators);
    AddLiveEventsMutators();
    for (const Shared<MutatorData>& data : GetInfo<GameModeInfo>()->Entry->Mutators) {
        AddMutator(*data);
    }
}

void GameSceneContext::AddMutator(const MutatorData& data) {
    if (RequirementsFactory::Validate(data.Requirements)) _mutators.AddStaticMutator(data)->Prepare(*this);
}

void GameSceneContext::AddLiveEventsMutators() {
    if (!GetInfo<GameModeInfo>()->DailyEventsEnabled()) return;
    _mutators.CleanLiveEvents();
    // TODO(LiveEventsManager): AddLiveEventMutator for each mutator of GetEventsHappening.
}

void GameSceneContext::AddLiveEventMutator(const MutatorData& data) {
    if (!RequirementsFactory::Validate(data.Requirements)) return;
    const Shared<Mutator> mutator = _mutators.AddLiveEventMutator(data);
    mutator->Prepare(*this);
    mutator->Enable();
}

void GameSceneContext::Deactivate() {
    _mutators.RemoveAllMutators();
    GameDataManager::Instance().OnPostGameDataProcessed.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
