/*
 * Reads the quest progress points from the current profile, and gives 0 when the managers, the
 * profile or its quests are absent.
 */
#include "meta/events/season_hunt/screens/season_points_counter.h"

#include "app/app_managers.h"
#include "meta/progress/quests/quest_model.h"
#include "platform/base/describe.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

DESCRIBE(SeasonPointsCounter) {}

int SeasonPointsCounter::GetCurrentAmount() const {
    // Comes first because the profiles are reached through the managers.
    if (!AppManagers::HasInstance()) return 0;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile && profile->Quests ? profile->Quests->ProgressPoints : 0;
}

}  // namespace Brantel::Vovezur
