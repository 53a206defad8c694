/*
 * Holds what ad providers share: building and queueing requests, starting ads and announcing when
 * they open or close. A request is built by the concrete provider and handed to the request
 * manager, while `Play` and `OnRewardedAdClosed` keep the rewarded-playing flag in step with the
 * static notifications.
 */
#include "ads/provider/base_ad_manager_provider.h"

#include "ads/services/ad_request_manager.h"
#include "platform/base/describe.h"

namespace Brantel::Ads {

DESCRIBE(BaseAdManagerProvider) {}

// Affects every provider, as the statics are shared; a provider's own notifications keep their
// subscribers. A new static has to be added here too.
void BaseAdManagerProvider::ClearStaticNotifications() {
    OnAnyAdPlayedAction.Clear();
    OnAnyAdClosedAction.Clear();
    OnAnyInterstitialOpened.Clear();
    OnAnyInterstitialClosed.Clear();
    OnAnyBannerOpenedAction.Clear();
    OnAnyBannerClosedAction.Clear();
    OnImpressionDataSuccess.Clear();
}

void BaseAdManagerProvider::RequestRewardedAd(std::string placementName, AdResponseCallback callback,
                                              std::optional<CancellationTokenSource> tokenSource,
                                              RequestType requestType) {
    Shared<AdRequest> request =
        CreateRewardedAdRequest(std::move(placementName), std::move(callback), std::move(tokenSource), requestType);
    // Without a request manager the request is not queued.
    if (const Ref<AdRequestManager> manager = AdRequestManager::Instance()) manager->EnqueueRewardedAd(request);
}

void BaseAdManagerProvider::RequestInterstitial(std::string placement,
                                                std::optional<CancellationTokenSource> tokenSource,
                                                AdResponseCallback callback, RequestType requestType) {
    Shared<AdRequest> request =
        CreateInterstitialAdRequest(std::move(placement), std::move(callback), std::move(tokenSource), requestType);
    if (const Ref<AdRequestManager> manager = AdRequestManager::Instance()) manager->EnqueueInterstitial(request);
}

bool BaseAdManagerProvider::Play(const Shared<AbstractRewardedAd>& rewardedAd) {
    // An ad that has played already refuses; nothing may then wait for its close, or the game would stay muted.
    if (rewardedAd->Status() != RewardedAdStatus::Ready) return rewardedAd->Play();
    // Set before the ad starts, so that a close or failure reported from within its `Play` clears
    // the flag last.
    _isAnyRewardedAdPlaying.store(true);
    OnAnyAdPlayedAction.Raise();
    return rewardedAd->Play();
}

bool BaseAdManagerProvider::Play(const Shared<AbstractInterstitial>& interstitial) {
    OnAnyInterstitialOpened.Raise();
    interstitial->Play();
    return true;
}

void BaseAdManagerProvider::OnRewardedAdClosed() {
    // Cleared first, so subscribers that ask `IsAnyRewardedAdPlaying` during the notification get
    // false.
    _isAnyRewardedAdPlaying.store(false);
    OnAnyAdClosedAction.Raise();
}

}  // namespace Brantel::Ads
