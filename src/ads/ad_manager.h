#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/conditionals/client_capping_conditional.h"
#include "ads/data/ad_records.h"
#include "ads/data/ad_user_data.h"
#include "ads/objects/interstitial.h"
#include "ads/objects/rewarded_ad.h"
#include "ads/services/ad_request.h"
#include "libs/core/logging/log.h"
#include "libs/core/singletons/singleton.h"
#include "platform/base/errors.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel::Ads {

class AdConfiguration;
class BaseAdManagerProvider;

/// Thrown by the operations that need `AdManager::Initialize` to have succeeded.
class AdManagerNotInitialized : public Exception {
public:
    AdManagerNotInitialized() : Exception("AdManager is not initialized.") {}
};

/// The ads library's one entry for the game: rewarded ads, interstitials, banners and their caps, over the one ad
/// provider that it finds when it is initialized. Main thread only; its events are raised on the main thread too.
///
/// A rewarded ad, from press to reward:
///
///     auto& ads = AdManager::Instance();
///     if (!ads.IsInitialized() || ads.IsRewardedAdCapped("ReviveWithAd")) return;  // offer no ad
///     ads.RequestRewardedAd("ReviveWithAd", RequestType::Single, std::nullopt, {this, &Revive::OnAdResponse});
///     void Revive::OnAdResponse(const AdResponse& response) {              // a later frame; Timeout = no ad
///         if (response.Status != ResponseStatus::Success) return ShowNoAd();
///         _ad = AdManager::Instance().CreateRewardedAd("ReviveWithAd", this);  // this: an IRewardedAdListener
///         AdManager::Instance().Play(_ad);
///     }
///     void Revive::OnRewardedAdClosed(RewardedAdStatus status, const std::optional<Placement>&) {
///         if (status == RewardedAdStatus::Success) GrantRevive(); else ShowClosedEarly();
///     }
///
/// Before initialization every guarded operation throws `AdManagerNotInitialized`, the cap queries answer "capped" and
/// the ready queries answer false.
class AdManager final : public Singleton<AdManager> {
public:
    static constexpr int kBannerLoadTimeoutInSeconds = 30;

    AdManager();
    ~AdManager() override;

    /// Once, from the ads boot step. Every refusal is logged and leaves `IsInitialized` false, so that it may be
    /// repeated; an exception of a network hook or of the provider reaches the caller.
    void Initialize(Log logger, Shared<AdUserData> user, bool disableAutoAdLoading);

    bool IsInitialized() const { return _isInitialized; }
    /// Between `OnAnyAdOpened` and `OnAnyAdClosed`.
    bool IsAdPlaying() const { return _isAdPlaying; }
    void SetIsAdPlaying(bool value) { _isAdPlaying = value; }
    bool IsRewardedAdPlaying() const;
    const Shared<AdUserData>& UserData() const { return _userData; }
    const Log& Logger() const { return _logger; }
    void SetLogger(Log logger) { _logger = std::move(logger); }

    /// An ad made by `Create...` and not yet played, for exactly that placement name.
    bool HasInterstitialReady(std::string_view placementName) const;
    bool HasRewardedVideoReady(std::string_view placementName) const;
    const std::vector<Shared<AbstractInterstitial>>& ReadyInterstitials() const { return _readyInterstitials; }
    const std::vector<Shared<AbstractRewardedAd>>& ReadyRewardedVideos() const { return _readyRewardedVideos; }

    void ValidateIntegration();
    void LaunchTestSuite();
    void SetUserConsent(bool consentGiven);
    bool IsPlacementClientCapped(ClientCappingConditionalList::AdUnit adUnit, std::string_view placementName);

    /// Loads an ad; the callback hears on the main thread whether one came in time. Cancelling the source means that
    /// it never hears.
    void RequestInterstitial(std::string placement, RequestType type,
                             std::optional<CancellationTokenSource> tokenSource, AdResponseCallback callback);
    /// Null when the provider refuses. Replaces any ready interstitial of that placement.
    Shared<AbstractInterstitial> CreateInterstitial(std::string placementName, Ref<IInterstitialListener> listener);
    bool Play(const Shared<AbstractInterstitial>& interstitial);
    /// False when none is ready for that placement.
    bool PlayLoadedInterstitial(std::string_view placementName);
    /// True before initialization, when a client rule caps it, or when the provider does.
    bool IsInterstitialCapped(std::string_view placementName);

    void RequestRewardedAd(std::string placementName, RequestType type,
                           std::optional<CancellationTokenSource> tokenSource, AdResponseCallback callback);
    Shared<AbstractRewardedAd> CreateRewardedAd(std::string placementName, Ref<IRewardedAdListener> listener);
    /// The ad's own answer: false when it was not `Ready`. It leaves the ready list either way.
    bool Play(const Shared<AbstractRewardedAd>& rewardedAd);
    bool PlayLoadedRewardedVideo(std::string_view placementName);
    bool IsRewardedAdCapped(std::string_view placementName);

    /// Fails through the task, never at the call: `AdManagerNotInitialized`, `BannerLoadOperationInProgressException`,
    /// `BannerLoadTimeoutException`, `BannerLoadErrorException`. A loaded banner is destroyed first. The banner is
    /// hidden until `ShowBanner`.
    Task<BannerData> LoadBanner(std::string placement, BannerSize size, BannerPosition position,
                                int timeoutInSeconds = kBannerLoadTimeoutInSeconds);
    const std::optional<BannerData>& GetLoadedBanner() const { return _loadedBanner; }
    /// Throws `NoBannerLoadedException` with no banner loaded.
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    bool IsBannerAdCapped(std::string_view placement);

    /// A separate manager over that provider, for tests; not the singleton.
    static std::unique_ptr<AdManager> ForTesting(Shared<BaseAdManagerProvider> provider, bool setAsInitialized);

    Event<> OnProviderInitialized;
    /// A rewarded ad or interstitial is played, or a banner opens; `IsAdPlaying` is already true. The game mutes.
    Event<> OnAnyAdOpened;
    /// It closed; `IsAdPlaying` is already false.
    Event<> OnAnyAdClosed;
    Event<ImpressionData> OnAdImpressionSuccess;
    Event<> OnRewardedAdRequested;
    Event<> OnInterstitialAdRequested;
    Event<> OnBannerAdRequested;
    /// The load's milliseconds.
    Event<int64_t> OnRewardedAdLoaded;
    Event<int64_t> OnInterstitialAdLoaded;
    Event<int64_t> OnBannerAdLoaded;
    /// An error type ("load_fail", "show_fail", ...) and the SDK's code.
    Event<std::string, int> OnRewardedAdError;
    Event<std::string, int> OnInterstitialAdError;
    Event<std::string, int> OnBannerAdError;

private:
    friend class Singleton<AdManager>;
    using Singleton::Initialize;

    void ThrowIfNotInitialized() const;
    void SubscribeAnalytics();
    void LinkProviderNotifications();
    void UnlinkProvider();
    void RelayOnMainThread(std::function<void()> relay) const;

    void Internal_OnInitialized();
    void Internal_OnAnyAdOpened();
    void Internal_OnAnyAdClosed();
    void Internal_OnImpressionSuccess(const ImpressionData& data);
    void Internal_OnRewardedAdLoaded(int64_t milliseconds);
    void Internal_OnInterstitialAdLoaded(int64_t milliseconds);
    void Internal_OnBannerAdLoaded(int64_t milliseconds);
    void Internal_OnRewardedVideoRequested();
    void Internal_OnInterstitialAdRequested();
    void Internal_OnBannerAdRequested();
    void Internal_OnRewardedAdError(const std::string& errorType, int errorCode);
    void Internal_OnInterstitialAdError(const std::string& errorType, int errorCode);
    void Internal_OnBannerAdError(const std::string& errorType, int errorCode);

    Shared<AdConfiguration> _configuration;
    Shared<BaseAdManagerProvider> _provider;
    Shared<AdUserData> _userData;
    bool _isInitialized = false;
    Log _logger;
    bool _isAutoLoadDisabled = false;
    std::vector<Shared<AbstractInterstitial>> _readyInterstitials;
    std::vector<Shared<AbstractRewardedAd>> _readyRewardedVideos;
    std::optional<BannerData> _loadedBanner;
    bool _isLoadingBanner = false;
    bool _isAdPlaying = false;
    /// Ends the provider's subscriptions of this manager, which may come from any thread.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    std::vector<Hold> _providerLinks;
};

}  // namespace Brantel::Ads
