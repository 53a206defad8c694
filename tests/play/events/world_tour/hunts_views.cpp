#include "app/app_managers.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/events/world_tour/welcome_city_popup_slice.h"
#include "runner/track/cities/cities_manager.h"
#include "tests/play/view_sample.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// The season's featured city, its token and its end, as the season's first visit fills them.
const ViewSample kWelcomeCity("ui_welcome_city_popup_view", []() -> Shared<StateInfo> {
    auto info = MakeShared<WelcomeCityPopupStateInfo>();
    info->city = AppManagers::Cities().GetFeaturedOrBuiltInCity();
    if (const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt()) {
        info->tokenVisualsId = season->TokenId();
        info->endSeasonTime = season->TimeSlot.EndTime;
    }
    return info;
});

}  // namespace
}  // namespace Brantel::Testing
