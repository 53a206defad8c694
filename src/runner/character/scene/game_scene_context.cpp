/*
 * Feeds the mutator controller from two sources: static mutators, which are only prepared here and
 * enabled later together, and live event mutators, which are enabled as soon as they are prepared.
 * The live ones are gathered anew whenever game data has been processed, until deactivation drops
 * all mutators and the subscription.
 */
#include "runner/character/scene/game_scene_context.h"

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "core/requirements/requirements_factory.h"
#include "meta/events/live/live_events_manager.h"
#include "runner/modes/game_mode_info.h"

namespace Brantel::Vovezur {

void GameSceneContext::AddMutators() {
    GameDataManager::Instance().OnPostGameDataProcessed.Add(this, &GameSceneContext::AddLiveEventsMutators);
    // The subscription covers later processing only, so the first gathering is done by hand.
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
    // Cleared first, since a second pass would otherwise add the mutators of a running event
    // again.
    _mutators.CleanLiveEvents();
    for (const auto& [id, instance] : AppManagers::LiveEvents().GetEventsHappening()) {
        for (const Shared<MutatorData>& data : instance.Data->Mutators) {
            if (data) AddLiveEventMutator(*data);
        }
    }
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
