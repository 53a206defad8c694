/*
 * Declares the requests and ad objects that carry rewarded videos and interstitials between the
 * ads library and the mediation network. The provider builds the requests and puts callbacks into
 * them; the ad services fire those callbacks just before they ask the network to load, which
 * starts the load timers. The ad objects present the ads and take a close callback, through which
 * the provider learns that an ad is gone.
 */
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "ads/mediation/network_links.h"
#include "ads/objects/interstitial.h"
#include "ads/objects/rewarded_ad.h"
#include "ads/services/ad_request.h"
#include "ads/services/ad_service.h"
#include "platform/sdk/ad_network_records.h"

namespace Brantel::Ads {

// Adds nothing to AdRequest but a type of its own; the inherited constructors do all the work.
class MobileRewardedAdRequest : public AdRequest {
public:
    using AdRequest::AdRequest;
};

class MobileInterstitialRequest : public AdRequest {
public:
    using AdRequest::AdRequest;

    // Set by the provider to TriggerInterstitialLoad. The interstitial service tests it for empty,
    // then calls it right before LoadInterstitial.
    std::function<void()> OnLoadTriggered;
};

// Carries the provider's load mode to the rewarded service, which can then decide whether to load
// without asking the provider.
class MediationRewardedAdRequest : public MobileRewardedAdRequest {
public:
    MediationRewardedAdRequest(std::string placementName, AdResponseCallback callback,
                               std::optional<CancellationTokenSource> tokenSource, int retries, int timeoutSeconds,
                               RequestType type, bool manualLoadEnabled)
        : MobileRewardedAdRequest(std::move(placementName), std::move(callback), std::move(tokenSource), retries,
                                  timeoutSeconds, type),
          _manualAdLoadEnabled(manualLoadEnabled) {}

    bool ManualAdLoadEnabled() const { return _manualAdLoadEnabled; }
    // Fired only when manual loading is on and no video is available. It may be empty, so the
    // caller tests it first.
    std::function<void()> OnManualLoadTriggered;

private:
    bool _manualAdLoadEnabled = false;
};

/// A rewarded video of the network. A close that comes before the reward is held for two seconds, since the network
/// may send the reward after the close.
class MediationRewardedAd final : public AbstractRewardedAd {
public:
    static constexpr int CloseDelayTimeInMills = 2000;

    MediationRewardedAd(Log logger, std::string placementName, Ref<IRewardedAdListener> listener,
                        std::function<void()> onClose);

    void Dispose() override;
    /// The second half of a close, after the wait for a late reward. Main thread.
    void FinishClose();

private:
    void PresentAd() override;
    void OnShowFailed(const AdNetworkError& error);
    void OnClosed();

    // The provider passes a lambda that holds a plain pointer to itself, so it must not run after
    // the provider is destroyed.
    std::function<void()> _onClose;
    std::atomic<bool> _adIsClosing{false};
    std::atomic<bool> _delayCloseRewardedVideoAd{true};
    NetworkLinks _links;
};

class MediationInterstitial final : public AbstractInterstitial {
public:
    MediationInterstitial(Log logger, std::string placementName, Ref<IInterstitialListener> listener,
                          std::function<void()> onClose);

    void Dispose() override;

private:
    void PresentAd() override;
    void OnFailed(const AdNetworkError& error);

    std::function<void()> _onClose;
    NetworkLinks _links;
};

}  // namespace Brantel::Ads
