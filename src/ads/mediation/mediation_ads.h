#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "ads/objects/interstitial.h"
#include "ads/objects/rewarded_ad.h"
#include "ads/services/ad_request.h"
#include "ads/services/ad_service.h"
#include "platform/sdk/ad_mediation_service.h"

namespace Brantel::Ads {

/// Drops the subscriptions that an object made to the network's events.
class NetworkLinks {
public:
    NetworkLinks() = default;
    NetworkLinks(const NetworkLinks&) = delete;
    NetworkLinks& operator=(const NetworkLinks&) = delete;
    ~NetworkLinks() { Clear(); }

    /// `event` is one of the current network's.
    template <class Event, class Callback>
    void Add(Event& event, Callback callback) {
        const uint64_t id = event.Add(std::move(callback));
        const uint64_t serial = AdMediationService::Instance().Serial();
        const std::lock_guard lock(_mutex);
        _removals.push_back([&event, id, serial] {
            // A network that was reset took its events with it.
            const AdMediationService* network = AdMediationService::Current();
            if (network != nullptr && network->Serial() == serial) event.Remove(id);
        });
    }
    void Clear();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _removals;
};

/// Runs one of the network's callbacks on its own thread and catches what it throws, which nothing on that thread
/// would: the failure is logged and the network's later callbacks still arrive.
void AtCallbackBoundary(const Log& logger, const char* callback, const std::function<void()>& body);

class MobileRewardedAdRequest : public AdRequest {
public:
    using AdRequest::AdRequest;
};

class MobileInterstitialRequest : public AdRequest {
public:
    using AdRequest::AdRequest;

    std::function<void()> OnLoadTriggered;
};

class MediationRewardedAdRequest : public MobileRewardedAdRequest {
public:
    MediationRewardedAdRequest(std::string placementName, AdResponseCallback callback,
                               std::optional<CancellationTokenSource> tokenSource, int retries, int timeoutSeconds,
                               RequestType type, bool manualLoadEnabled)
        : MobileRewardedAdRequest(std::move(placementName), std::move(callback), std::move(tokenSource), retries,
                                  timeoutSeconds, type),
          _manualAdLoadEnabled(manualLoadEnabled) {}

    bool ManualAdLoadEnabled() const { return _manualAdLoadEnabled; }
    std::function<void()> OnManualLoadTriggered;

private:
    bool _manualAdLoadEnabled = false;
};

/// Loads rewarded videos through the network for the request queue.
class MediationRewardedAdService final : public BaseRewardedAdService {
public:
    bool IsValidInstance() override { return true; }

protected:
    void OnStartRequest(AdRequest& request) override;
    bool IsRequestCompleted(AdRequest& request) override;
    std::string ClassName() const override { return "MediationRewardedAdService"; }
};

class MediationInterstitialAdService final : public BaseInterstitialAdService {
public:
    bool IsValidInstance() override { return true; }

protected:
    void OnStartRequest(AdRequest& request) override;
    bool IsRequestCompleted(AdRequest& request) override;
    std::string ClassName() const override { return "MediationInterstitialAdService"; }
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
