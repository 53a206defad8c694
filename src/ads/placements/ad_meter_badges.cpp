// The ad meters' badge in the store, lit while a meter has seen the ads that it asks for.

#include "ads/placements/ad_placements_data.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/placements/ad_placements_model.h"
#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "messaging/notifications/badge_rule.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {
namespace {

using Helper = InGameNotificationsHelper;

// Goes through the meters in the game data and compares each one's recorded views with the number
// it requires.
void RefreshAdMeterBadges(InGameNotificationsManager& badges) {
    const Shared<VovezurGameData> data = GameDataManager::Instance().DataObject();
    const Shared<AdPlacementsModel>& model = AppManagers::Profiles().Current()->AdPlacement;
    // Without game data, its placements or the profile's model there is nothing to compare, and
    // the badges stay as they are.
    if (!data || !data->AdPlacements || !model) return;
    const DateTime tomorrow = badges.Tomorrow();
    for (const auto& [id, meter] : data->AdPlacements->GetAdMeter()) {
        if (!meter) continue;
        // A meter with no recorded views has no entry in the profile and is passed over, neither
        // lighting nor clearing a badge.
        const int* views = model->AdMetersViews.AdsViews.Find(meter->Id);
        if (views == nullptr) continue;
        // A meter that requires 3 ads takes the removing branch at 2 views and the adding one at 3
        // or more.
        if (*views < meter->AdsRequired) {
            badges.RemoveNotification(Helper::AdMeterClaimNotification(), UINotificationType::AdReward);
        } else {
            badges.AddOrUpdateNotification(Helper::AdMeterClaimNotification(), UINotificationType::AdReward, tomorrow);
        }
    }
}

void SubscribeAdMeterBadges(InGameNotificationsManager& badges) {
    // The callback holds `badges` by reference, so the manager must exist for as long as the
    // subscription can fire.
    AppManagers::AdPlacements().OnAdMeterProgressUpdated.Add(
        &badges, [&badges](const std::string& meterId) { badges.AddAdMetersClaimNotifications(meterId); });
}

// Ties the two functions above to the "AdMeters" rule; nothing else in this file calls them.
const BadgeRule kAdMeterBadges("AdMeters", 110, &RefreshAdMeterBadges, &SubscribeAdMeterBadges);

}  // namespace
}  // namespace Brantel::Vovezur
