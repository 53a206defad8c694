/*
 * Shows one rewarded video or interstitial through the mediation service and passes the service's
 * events on to the ad's listener. Presenting first subscribes to the events and then asks for the
 * show; closing or failing tells the listener, calls the close callback and drops the
 * subscriptions. A rewarded ad can put off its close for a while, because the reward may arrive
 * after the closed event, and it uses an atomic flag so that only one ending is handled.
 */
#include "ads/mediation/mediation_ads.h"
#include "ads/mediation/network_links.h"

#include "ads/services/ad_dispatcher.h"
#include "platform/base/hold.h"

namespace Brantel::Ads {
namespace {

// The ad is taken by value so that the coroutine owns it across the wait. The code after the wait
// no longer runs inside the closed handler, so it needs a callback boundary of its own.
Task<> FinishCloseLater(std::shared_ptr<MediationRewardedAd> ad, Log logger) {
    co_await DelayMilliseconds(MediationRewardedAd::CloseDelayTimeInMills);
    AtCallbackBoundary(logger, "rewarded video closed", [&] { ad->FinishClose(); });
}

}  // namespace

MediationRewardedAd::MediationRewardedAd(Log logger, std::string placementName, Ref<IRewardedAdListener> listener,
                                         std::function<void()> onClose)
    : AbstractRewardedAd(std::move(logger), std::move(placementName), std::move(listener)),
      _onClose(std::move(onClose)) {}

void MediationRewardedAd::PresentAd() {
    AdMediationService& network = AdMediationService::Instance();
    // The subscriptions keep the ad alive until it has closed and unhooked itself.
    const auto self = std::static_pointer_cast<MediationRewardedAd>(shared_from_this());
    const Log logger = Logger();
    _links.Add(network.RewardedVideoOpened, [self, logger](const AdNetworkInfo&) {
        AtCallbackBoundary(logger, "rewarded video opened", [&] { self->OnRewardedAdShown(); });
    });
    _links.Add(network.RewardedVideoRewarded, [self, logger](const AdNetworkReward& reward, const AdNetworkInfo&) {
        AtCallbackBoundary(logger, "rewarded video rewarded", [&] {
            // Cleared before the listener is told, so a closed event that follows finishes at
            // once, even if the listener throws.
            self->_delayCloseRewardedVideoAd = false;
            self->OnRewardedAdSuccess(Placement(reward.placementName, reward.rewardName, reward.rewardAmount));
        });
    });
    _links.Add(network.RewardedVideoClosed, [self, logger](const AdNetworkInfo&) {
        AtCallbackBoundary(logger, "rewarded video closed", [&] { self->OnClosed(); });
    });
    _links.Add(network.RewardedVideoShowFailed, [self, logger](const AdNetworkError& error, const AdNetworkInfo&) {
        AtCallbackBoundary(logger, "rewarded video show failed", [&] { self->OnShowFailed(error); });
    });
    // The show is requested last, so that events raised during the call already find their
    // handlers.
    network.ShowRewardedVideo(PlacementName());
}

void MediationRewardedAd::OnClosed() {
    // exchange returns the earlier value, so only the first caller goes on. OnShowFailed uses the
    // same flag: a close after a failure, or a failure after a close, is ignored.
    if (_adIsClosing.exchange(true)) return;
    if (_delayCloseRewardedVideoAd) {
        // The wait runs on the main thread's clock and blocks nobody.
        AdDispatcher::Relay([self = std::static_pointer_cast<MediationRewardedAd>(shared_from_this()),
                             logger = Logger()] { FinishCloseLater(self, logger); });
        // The subscriptions stay in place during the wait, so a late reward still reaches the
        // listener before the close does. Such a reward does not shorten a wait that has begun.
        return;
    }
    FinishClose();
}

void MediationRewardedAd::FinishClose() {
    // The ad is over for the provider and the game's sound even when its listener could not be told.
    const ScopeExit unhook([this] {
        Dispose();
        if (_onClose) _onClose();
    });
    // The guard above runs when this scope ends, so the listener hears of the close before the
    // close callback is called.
    OnRewardedAdClosed();
}

void MediationRewardedAd::OnShowFailed(const AdNetworkError& error) {
    if (_adIsClosing.exchange(true)) return;
    Logger().ErrorFormat("rewarded video ad show failed with error {0}, {1}", error.code, error.description);
    const ScopeExit unhook([this] {
        Dispose();
        if (_onClose) _onClose();
    });
    OnRewardedAdFailure();
}

void MediationRewardedAd::Dispose() {
    // Dropping the handlers also releases the references to the ad that they captured.
    _links.Clear();
}

MediationInterstitial::MediationInterstitial(Log logger, std::string placementName, Ref<IInterstitialListener> listener,
                                             std::function<void()> onClose)
    : AbstractInterstitial(std::move(logger), std::move(placementName), std::move(listener)),
      _onClose(std::move(onClose)) {}

void MediationInterstitial::PresentAd() {
    AdMediationService& network = AdMediationService::Instance();
    const auto self = std::static_pointer_cast<MediationInterstitial>(shared_from_this());
    const Log logger = Logger();
    _links.Add(network.InterstitialOpened, [self, logger](const AdNetworkInfo&) {
        AtCallbackBoundary(logger, "interstitial opened", [&] { self->OnInterstitialShown(); });
    });
    _links.Add(network.InterstitialClosed, [self, logger](const AdNetworkInfo&) {
        AtCallbackBoundary(logger, "interstitial closed", [&] {
            // The close callback runs before the listener here, the reverse of the rewarded ad.
            // The guard then drops the subscriptions after the listener returns or throws.
            if (self->_onClose) self->_onClose();
            const ScopeExit unhook([&] { self->Dispose(); });
            self->OnInterstitialClosed();
        });
    });
    _links.Add(network.InterstitialLoadFailed, [self, logger](const AdNetworkError& error) {
        AtCallbackBoundary(logger, "interstitial load failed", [&] { self->OnFailed(error); });
    });
    _links.Add(network.InterstitialShowFailed, [self, logger](const AdNetworkError& error, const AdNetworkInfo&) {
        AtCallbackBoundary(logger, "interstitial show failed", [&] { self->OnFailed(error); });
    });
    network.ShowInterstitial(PlacementName());
}

// Load and show failures both end here, in the same order as a close: callback, listener, then the
// subscriptions.
void MediationInterstitial::OnFailed(const AdNetworkError& error) {
    Logger().ErrorFormat("Interstitial error: {0}", error.description);
    if (_onClose) _onClose();
    const ScopeExit unhook([this] { Dispose(); });
    OnInterstitialFailure();
}

void MediationInterstitial::Dispose() {
    _links.Clear();
}

}  // namespace Brantel::Ads
