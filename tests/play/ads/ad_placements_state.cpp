/*
 * Gathers the state of ads, rewarded popups and multiplier buttons into one JSON object for the
 * play tests. Counts of the session come from the ads manager, counts of the day from the current
 * profile's model, and the ids to report from the game data. Timers and buttons are read from the
 * objects found in the world. Without a profile or placement data the object stays empty.
 */
#include "tests/play/ads/ad_placements_state.h"

#include <cmath>

#include "ads/ad_manager.h"
#include "ads/placements/ad_placement_data.h"
#include "ads/placements/ad_placements_data.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/placements/ad_placements_model.h"
#include "ads/placements/rewarded_popup_data.h"
#include "ads/placements/rewarded_popup_model.h"
#include "ads/placements/rewarded_popup_offering.h"
#include "ads/screens/ads_button_widget.h"
#include "ads/screens/rewarded_popups.h"
#include "app/app_managers.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "platform/base/describe.h"
#include "platform/base/random.h"
#include "platform/scene/world.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Testing {

using namespace Vovezur;

nlohmann::json AdPlacementsState() {
    nlohmann::json state = nlohmann::json::object();
    // The instance is checked first, since the profile is reached through it. A caller gets an
    // empty object, not null, before the game has loaded this far.
    if (!AppManagers::HasInstance() || !AppManagers::Profiles().Current()) return state;
    const Shared<VovezurGameData>& data = GameDataManager::Instance().DataObject();
    if (!data || !data->AdPlacements) return state;
    AdPlacementsManager& ads = AppManagers::AdPlacements();
    const AdPlacementsModel& model = *AppManagers::Profiles().Current()->AdPlacement;

    // Reading the state must not draw from the game's random source: a chance counts as met here.
    const ScopedRandomValues noDraw([] { return 0.0f; });
    nlohmann::json placements = nlohmann::json::object();
    // Entries are keyed by id, so a placement listed twice appears once, with the later entry.
    auto add = [&](const AdPlacementData& placement) {
        const std::string& id = placement.AdPlacementID;
        placements[id] = {{"session", ads.GetSessionViews(id)},
                          {"today", model.AdPlacementsDailyViews.GetAdsShown(id)},
                          {"capped", ads.IsAdPlacementCapped(id)}};
    };
    // The daily video placement is held apart from the list and may be absent, so it is added on
    // its own.
    if (data->AdPlacements->DailyVideoPlacement) add(*data->AdPlacements->DailyVideoPlacement);
    for (const Shared<AdPlacementData>& placement : data->AdPlacements->AdPlacements) {
        if (placement) add(*placement);
    }
    state["placements"] = placements;
    state["rewardedToday"] = model.GlobalAdViewsPerDay;
    state["inRun"] = ads.GetInRunViews();
    state["dailyVideo"] = {{"watched", model.TotalDailyCount},
                           {"index", model.DailyVideoRewardIndex},
                           {"seed", model.DailyVideoRewardsSeed}};
    nlohmann::json meters = nlohmann::json::object();
    // The game data gives the ids of the meters and the profile gives their views, so a meter not
    // yet used is listed too.
    for (const auto& [id, meter] : data->AdPlacements->GetAdMeter()) {
        meters[id] = model.AdMetersViews.GetAdsViews(id);
    }
    state["meters"] = meters;
    // The library's banner: which is loaded, whatever shows it (the network's `banner` says whether it shows).
    const std::optional<Ads::BannerData>& banner = Ads::AdManager::Instance().GetLoadedBanner();
    // The key is present either way: null says that no banner is loaded.
    state["bannerLoaded"] = banner ? nlohmann::json(banner->Placement) : nlohmann::json(nullptr);
    // The offline earnings' clock, and the coins that have piled up since (read without starting the clock).
    const RewardedPopupModel& popups = *AppManagers::Profiles().Current()->RewardedPopups;
    // The smallest time value marks a clock that has not started. The hours since then are asked
    // for only once it has, because the condition below is checked first.
    const bool clockStarted = !VovezurTime::IsMinValueUTC(popups.LastTimeOfflineEarningsGiven);
    const Shared<OfflineEarningsRewardedPopupData> offline =
        data->RewardedPopups ? data->RewardedPopups->OfflineEarningsPopup : nullptr;
    // This assigns the whole object, so the entry for the timed riches has to be added after it.
    state["rewardedPopups"] = {
        {"offlineClockStarted", clockStarted},
        {"offlineEarnings", clockStarted && offline ? offline->GetCoinsEarned(HoursSinceOfflineEarningsGiven()) : 0}};
    // The key exists only while such a popup slice is in the world. Seconds are rounded up, so
    // 12.3 reads as 13 and 0 appears only when the time is up.
    if (const Ref<TimedRichesRewardedPopupSlice> riches = World::FindFirst<TimedRichesRewardedPopupSlice>()) {
        state["rewardedPopups"]["timedRiches"] = {{"secondsLeft", std::ceil(riches->SecondsLeft())},
                                                  {"paused", riches->IsTimerPaused()}};
    }
    // The ads buttons with a multiplier badge that show, by their object's name: their look and whether the badge
    // shows.
    nlohmann::json badges = nlohmann::json::object();
    for (const Ref<AdsButtonMultiplierWidget>& button : World::FindAll<AdsButtonMultiplierWidget>()) {
        // Buttons are keyed by object name, so of two with the same name the later one found is
        // kept.
        badges[button->GetObject().Name()] = {{"state", std::string(EnumName(button->CurrentState()))},
                                              {"badge", button->ShowsMultiplier()}};
    }
    state["multiplierButtons"] = badges;
    state["offlineAds"] = FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::OfflineAds);
    state["interstitials"] = {{"session", ads.InterstitialsSessionCount},
                              {"today", model.InterstitialViews.DailyShowCount},
                              {"hour", model.InterstitialViews.HourlyShowCount}};
    return state;
}

}  // namespace Brantel::Testing
