#pragma once

#include <mutex>
#include <optional>

#include "ads/mediation/mediation_ad_configuration.h"
#include "ads/mediation/network_links.h"
#include "ads/provider/base_ad_manager_provider.h"
#include "platform/base/clock.h"

namespace Brantel::Ads {

/// The ads library's provider on this platform, over the ad mediation network. It tells the network who the player
/// is (id, consent, segment, the child and opt-out flags of each mediated network), loads and shows its ads, and turns
/// its callbacks into the library's notifications. Those callbacks come on the network's thread; each is caught at
/// that boundary, so a failure in one is logged and costs nothing else.
class MediationAdManagerProvider final : public AdManagerProvider<MediationAdConfiguration> {
public:
    explicit MediationAdManagerProvider(Log logger);
    ~MediationAdManagerProvider() override;

    bool IsValidInstance() override { return true; }

    Shared<AdRequest> CreateRewardedAdRequest(std::string placementName, AdResponseCallback onResponse,
                                              std::optional<CancellationTokenSource> tokenSource,
                                              RequestType requestType) override;
    Shared<AdRequest> CreateInterstitialAdRequest(std::string placementName, AdResponseCallback onResponse,
                                                  std::optional<CancellationTokenSource> tokenSource,
                                                  RequestType requestType) override;
    void SetupSegmentReceivedListener(std::function<void(const std::string&)> listener) override;
    bool IsRewardedAdCapped(const std::string& placementName) override;
    bool IsInterstitialCapped(const std::string& placementName) override;
    void SetUserConsent(bool consentGiven) override;
    Shared<AbstractRewardedAd> CreateRewardedAd(std::string placementName, Ref<IRewardedAdListener> listener) override;
    Shared<AbstractInterstitial> CreateInterstitial(std::string placementName,
                                                    Ref<IInterstitialListener> listener) override;
    Task<BannerLoadResult> LoadBanner(std::string placement, BannerSize size, BannerPosition position) override;
    void HideBanner() override;
    void ShowBanner() override;
    void DestroyBanner() override;
    bool IsBannerCapped(const std::string& placement) override;
    void ValidateIntegration() override;
    void LaunchTestSuite() override;

private:
    void InitializeInternal(Shared<AdUserData> user, bool disableAutoAdLoading) override;
    void RegisterInterstitialLoadTiming();
    void RegisterImpressionCallbacks();
    void RegisterRewardedLoadTiming();
    void RegisterErrorListeners();
    void RegisterBannerListeners();
    void TriggerRewardedLoad();
    void TriggerInterstitialLoad();
    void OnImpression(const std::shared_ptr<const AdNetworkImpression>& report);
    void CompleteBannerLoad(BannerLoadResult result);
    /// Runs a callback of the network's thread, catching what it throws.
    template <class Body>
    void Guarded(const char* callback, const Body& body) const {
        AtCallbackBoundary(Logger(), callback, body);
    }

    std::optional<Stopwatch> _rewardedVideoAdOpenedTimer;
    std::optional<Stopwatch> _interstitialAdOpenedTimer;
    std::mutex _lockObj;
    std::optional<Stopwatch> _interstitialAdLoadTimer;
    std::mutex _interstitialAdLoadTimerLock;
    Stopwatch _adLoadTimer;
    std::mutex _adLoadTimerLock;
    bool _manualAdLoadEnabled = false;
    std::mutex _bannerLock;
    std::optional<TaskCompletionSource<BannerLoadResult>> _bannerLoadTcs;
    NetworkLinks _links;
    std::vector<std::function<void()>> _staticLinks;
};

}  // namespace Brantel::Ads
