/*
 * Looks up an event item's record once, at construction, and leaves the question whether its
 * reward is available to the challenge manager.
 */
#include "meta/challenges/event_item_handler.h"

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/data/event_item_data.h"

namespace Brantel::Vovezur {

EventItemHandler::EventItemHandler(std::string eventItemId) {
    // The challenge data must be loaded before a handler is built: the lookup isn't repeated, so
    // otherwise the record stays null.
    if (const Shared<ChallengeDataCollection>& data = GameDataManager::Instance().Challenges()) {
        data->TryGetEventRewardData(eventItemId, _eventItemData);
    }
}

bool EventItemHandler::IsRewardAvailable(const ChallengeInstanceData& instance) const {
    return AppManagers::Challenges().IsRunning(instance);
}

}  // namespace Brantel::Vovezur
