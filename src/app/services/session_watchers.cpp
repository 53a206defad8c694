/*
 * Turns events of the ad and navigation systems into counts. The ads watcher sorts requests,
 * impressions and finished views by placement into its SessionData, which is emptied at the end of
 * each session. The view watcher counts finished navigations by view id and keeps its totals. Both
 * subscribe in StartSession and stop in Destroy.
 */
#include "app/services/session_watchers.h"

#include <numeric>

#include "ads/ad_manager.h"
#include "ads/placements/ad_placements_manager.h"
#include "app/app_managers.h"
#include "platform/base/describe.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config.h"

namespace Brantel::Vovezur {

DESCRIBE(SessionAdDataGroup) {
    FIELD(Placement);
    FIELD(Impressions);
    FIELD(Requested);
    FIELD(Visualized);
}

SessionAdDataGroup& SessionData::GetGroup(Groups& groups, const std::string& placement) {
    // Indexing creates a missing group, which is why the name is written on every call.
    SessionAdDataGroup& group = groups[placement];
    group.Placement = placement;
    return group;
}

int64_t SessionData::GetAverageLoadingTime() const {
    // Without this an empty list would divide by zero.
    if (RewardedAdLoadingTime.empty()) return 0;
    // Integer division drops the fraction: 100 and 201 give 301 / 2 = 150.
    return std::reduce(RewardedAdLoadingTime.begin(), RewardedAdLoadingTime.end()) / std::ssize(RewardedAdLoadingTime);
}

void SessionData::Clean() {
    RewardedVideoPlacements = {};
    InterstitialPlacements = {};
}

// The subscriptions outlast a single session: when one ends, SessionManager only clears the data
// and does not call this again.
void SessionAdsWatcher::StartSession() {
    AdPlacementsManager& placements = AppManagers::AdPlacements();
    placements.OnInterstitialRequested.Add(this, &SessionAdsWatcher::OnInterstitialRequested);
    placements.OnRewardedAdRequested.Add(this, &SessionAdsWatcher::OnRewardedAdRequested);
    placements.OnAdVisualizationFinished.Add(this, &SessionAdsWatcher::OnRewardedAdVisualized);
    Ads::AdManager& ads = Ads::AdManager::Instance();
    ads.OnAdImpressionSuccess.Add(
        this, [this](const Ads::ImpressionData& data) { OnAdImpression(data.Placement, data.AdUnit); });
    ads.OnRewardedAdLoaded.Add(this, &SessionAdsWatcher::OnRewardedAdLoaded);
}

void SessionAdsWatcher::Destroy() {
    // Ends every subscription. Nothing starts the watcher again after the quit.
    MarkDestroyed();
}

void SessionAdsWatcher::OnInterstitialRequested(const std::string& placement) {
    if (!placement.empty()) Data.AddInterstitialRequested(placement);
}

void SessionAdsWatcher::OnRewardedAdRequested(const std::string& placement) {
    if (!placement.empty()) Data.AddRewardedAdRequested(placement);
}

void SessionAdsWatcher::OnRewardedAdVisualized(const std::string& placement) {
    if (!placement.empty()) Data.AddRewardedAdVisualized(placement);
}

void SessionAdsWatcher::OnAdImpression(const std::string& placement, std::string_view adUnit) {
    if (placement.empty()) return;
    // The ad unit selects the map: "rewarded_video" at placement "shop" raises Impressions for
    // "shop" among the rewarded groups. An impression of another unit is dropped.
    if (adUnit == "interstitial") Data.AddInterstitialImpression(placement);
    if (adUnit == "rewarded_video") Data.AddRewardedAdImpression(placement);
}

void SessionViewWatcher::StartSession() {
    // If there is no navigation manager yet, nothing is subscribed and the view counts stay empty.
    if (const auto navigation = NavigationManager::TryGetInstance()) {
        navigation->OnNavigationDone.Add(this, &SessionViewWatcher::HandleNavigationDone);
    }
}

void SessionViewWatcher::Destroy() {
    // At quit the manager may already be gone. The counts themselves are kept.
    if (const auto navigation = NavigationManager::TryGetInstance()) navigation->OnNavigationDone.RemoveAll(this);
}

void SessionViewWatcher::HandleNavigationDone(const Shared<NavigationContext>& context) {
    // Navigations without a view id are not counted; the first one for an id starts from zero.
    if (!context->ViewConfigId().empty()) ++ViewSeen[context->ViewConfigId()];
}

int SessionViewWatcher::GetViewSeen(std::string_view viewId) const {
    // Uses find and not indexing, so asking about an unseen view gives 0 and adds no entry.
    const auto found = ViewSeen.find(viewId);
    return found != ViewSeen.end() ? found->second : 0;
}

int SessionViewWatcher::GetViewSeen(const ViewConfig& view) const {
    // Finds a count only if the view's name equals the id that its navigation context reported.
    return GetViewSeen(view.Name());
}

}  // namespace Brantel::Vovezur
