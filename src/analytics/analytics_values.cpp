/*
 * Stateless readers over the managers; nothing is cached, so events posted at different moments
 * can carry different values.
 */
#include "analytics/analytics_values.h"

#include "app/app_managers.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/progress/score_multiplier_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/track/cities/cities_manager.h"

namespace Brantel::Vovezur::AnalyticsValues {

int32_t GameNumber() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    // A profile without stats counts as 0 too, like no profile at all.
    return profile && profile->Stats ? profile->Stats->CurrentRun() : 0;
}

std::string Location() {
    return AppManagers::Cities().GetLoadedCityId();
}

std::optional<std::string> SeasonId() {
    // The empty optional is passed on as it is, so callers can tell "no season" from an id.
    return AppManagers::SeasonHunt().GetSeasonIdIfExists();
}

int32_t Level() {
    return AppManagers::ScoreMultiplier().PermanentBaseMultiplier();
}

}  // namespace Brantel::Vovezur::AnalyticsValues
