/*
 * Shows the featured city's picture while a season hunt runs and hides it otherwise. Refresh runs
 * as the widget is enabled and again when game data is processed; the subscription ends when the
 * widget is disabled or destroyed.
 */
#include "meta/shop/screens/shop_season_header_widget.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "platform/base/describe.h"
#include "runner/track/cities/cities_manager.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {

DESCRIBE(ShopSeasonHeaderWidget) {
    FIELD(_seasonImageLoader);
    FIELD(_cityImageRoot);
}

void ShopSeasonHeaderWidget::OnEnabled() {
    // Removed first so that two enables in a row leave one subscription, not two.
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &ShopSeasonHeaderWidget::Refresh);
    Refresh();
}

void ShopSeasonHeaderWidget::OnDisabled() {
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
}

void ShopSeasonHeaderWidget::OnDestroyed() {
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
}

void ShopSeasonHeaderWidget::Refresh() {
    // No season at all reads as one that is over. A hidden picture stays hidden until the page is built again.
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    if (!season || season->IsExpired()) {
        _cityImageRoot->SetActive(false);
        return;
    }
    const std::string icon = AppManagers::Cities().GetCityIcon(AppManagers::Cities().GetFeaturedOrBuiltInCity());
    // With an empty icon nothing is requested, and the loader keeps what it had.
    if (!icon.empty()) _seasonImageLoader->Request(icon, nullptr);
}

}  // namespace Brantel::Vovezur
