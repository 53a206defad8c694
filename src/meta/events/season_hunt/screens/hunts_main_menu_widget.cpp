/*
 * Keeps the main menu's tile on the season hunt or on the word hunt. The events subscribed on
 * creation, from the season manager and from the game data, all end in the same Refresh, which
 * reads the current season afresh, so no state is carried from one call to the next. The
 * subscriptions are keyed by this widget and are dropped by that key on destruction.
 */
#include "meta/events/season_hunt/screens/hunts_main_menu_widget.h"

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/events/season_hunt/screens/season_hunt_progress_widget.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {

DESCRIBE(HuntsMainMenuWidget) {
    FIELD(_seasonHuntRoot);
    FIELD(_progressWidget);
    FIELD(_wordHuntRoot, OptionalReference());
    METHOD(Open);
}

namespace {

SeasonHuntManager& Seasons() {
    return AppManagers::SeasonHunt();
}

}  // namespace

// The menu's tile.

void HuntsMainMenuWidget::OnCreated() {
    SeasonHuntManager& seasons = Seasons();
    seasons.OnSeasonHuntRewardClaimed.Add(this, [this](const Shared<SeasonHuntTier>&) { Refresh(); });
    seasons.OnSeasonHuntRewardUnlocked.Add(this, [this](const Shared<SeasonHuntTier>&) { Refresh(); });
    seasons.OnGainedHuntTokens.Add(this, [this](int) { Refresh(); });
    // A season that takes over while the menu stands would otherwise leave the tile on the ended season's progress
    // until the menu is drawn again.
    seasons.OnSeasonHuntRefreshed.Add(this, &HuntsMainMenuWidget::Refresh);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &HuntsMainMenuWidget::Refresh);
    // Events report later changes alone, so the first drawing has to be asked for here.
    Refresh();
}

void HuntsMainMenuWidget::OnDestroyed() {
    // Seasons() goes through the app managers, so at shutdown nothing is unsubscribed once they no
    // longer exist.
    if (!AppManagers::HasInstance()) return;
    SeasonHuntManager& seasons = Seasons();
    seasons.OnSeasonHuntRewardClaimed.RemoveAll(this);
    seasons.OnSeasonHuntRewardUnlocked.RemoveAll(this);
    seasons.OnGainedHuntTokens.RemoveAll(this);
    seasons.OnSeasonHuntRefreshed.RemoveAll(this);
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
}

void HuntsMainMenuWidget::Refresh() {
    const Shared<SeasonHunt>& season = Seasons().CurrentSeasonHunt();
    // A season can be there while its data is still null; it counts as none then, and the progress
    // widget is not asked to draw it.
    const bool hasSeason = season && season->Data;
    _seasonHuntRoot->SetActive(hasSeason);
    if (hasSeason) _progressWidget->ShowProgress();
    if (_wordHuntRoot) _wordHuntRoot->SetActive(!hasSeason);
}

void HuntsMainMenuWidget::Open() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiSeasonHuntView);
}

}  // namespace Brantel::Vovezur
