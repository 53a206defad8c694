// The ad meters of the placements manager: shop meters that fill with rewarded views and then pay their rewards.

#include <algorithm>

#include "ads/placements/ad_placements_data.h"
#include "ads/placements/ad_placements_manager.h"
#include "analytics/features/ad_meter_shared_event.h"
#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/rewards_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {
namespace {

// The pointer leads into the game data's own map, so use it within the call and don't store it.
const OrderedMap<std::string, Shared<AdMeterData>>* Meters() {
    const Shared<VovezurGameData>& data = GameDataManager::Instance().DataObject();
    return data && data->AdPlacements ? &data->AdPlacements->GetAdMeter() : nullptr;
}

// The match is exact, including case, unlike the interstitial placement lookup.
bool Lists(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

Shared<AdMeterData> AdPlacementsManager::GetAdsMeterData(std::string_view meterId) const {
    const auto* meters = Meters();
    return meters ? meters->GetOrDefault(meterId) : nullptr;
}

int AdPlacementsManager::GetCurrentMeter(const AdMeterData& meter) const {
    return Model().AdMetersViews.GetAdsViews(meter.Id);
}

// A meter absent from the game data reads as 0, even if the model still holds a count for its id.
int AdPlacementsManager::GetCurrentMeterById(std::string_view meterId) const {
    const Shared<AdMeterData> meter = GetAdsMeterData(meterId);
    return meter ? GetCurrentMeter(*meter) : 0;
}

// One view can advance several meters. Inactive meters are passed over, and so are full ones,
// which stay full until they are claimed.
void AdPlacementsManager::TryUpdateAdMeterVisualizations(const std::string& placementId) {
    const auto* meters = Meters();
    if (meters == nullptr) return;
    for (const Shared<AdMeterData>& meter : meters->Values()) {
        if (!meter || !meter->IsActive || GetCurrentMeter(*meter) >= meter->AdsRequired) continue;
        bool counts = true;
        // The active list takes precedence, and the inactive list is read only when the active one
        // is empty. With both empty, any placement counts.
        if (!meter->ActivePlacementIds.empty()) {
            counts = Lists(meter->ActivePlacementIds, placementId);
        } else if (!meter->InactivePlacementIds.empty()) {
            counts = !Lists(meter->InactivePlacementIds, placementId);
        }
        if (counts) UpdateAdMeterViews(*meter);
    }
}

void AdPlacementsManager::UpdateAdMeterViews(const AdMeterData& meter) {
    int current = 0;
    if (!Model().UpdateAdMeterViews(meter.Id, meter.AdsRequired, current)) return;
    // The unlock is reported once per filling: with 5 ads required, the fifth view brings the
    // count to 5, and a sixth is refused by the model before this line.
    if (current == meter.AdsRequired) SendAdMeterUnlockAnalyticsEvent(meter.Id);
    OnAdMeterProgressUpdated.Invoke(meter.Id);
}

// The reset comes before the lookup, so a meter no longer in the game data still goes back to 0
// but pays nothing.
void AdPlacementsManager::ClaimAdMeterRewards(const std::string& meterId) {
    Model().ResetAdMeter(meterId);
    OnAdMeterProgressUpdated.Invoke(meterId);
    if (const Shared<AdMeterData> meter = GetAdsMeterData(meterId)) {
        AppManagers::Rewards()
            .GiveAndCalculateDerivedRewardsFrom(meter->Rewards, DetailedRewardOrigin(RewardOrigin::AdMeter))
            .ShowAsRewardView();
    }
    // The meter's reset and its rewards land as one: written apart, a kill between them kept the reset and lost the
    // rewards.
    AppManagers::Profiles().WriteAllTogether();
    // The claim is reported only after the reset and the rewards have been handed over for
    // writing.
    SendAdMeterClaimAnalyticsEvent(meterId);
}

void AdPlacementsManager::SendAdMeterUnlockAnalyticsEvent(const std::string& meterId) {
    // False marks a filled meter and true a claimed one; both share one event.
    AdMeterSharedEvent::Report(meterId, false);
}

void AdPlacementsManager::SendAdMeterClaimAnalyticsEvent(const std::string& meterId) {
    AdMeterSharedEvent::Report(meterId, true);
}

}  // namespace Brantel::Vovezur
