#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "ads/configuration/ad_configuration.h"
#include "ads/data/ad_records.h"
#include "ads/data/ad_user_data.h"
#include "ads/objects/interstitial.h"
#include "ads/objects/rewarded_ad.h"
#include "ads/provider/ad_notification.h"
#include "ads/services/ad_request.h"
#include "ads/utility/instance_discovery.h"
#include "libs/core/logging/log.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel::Ads {

class AdConfiguration;

/// What a provider's banner load ends with.
struct BannerLoadResult {
    bool loaded = false;
    std::optional<AdError> error;
};

/// One ad provider, which wraps one ad SDK behind the operations that `AdManager` drives. The manager finds the one
/// whose `IsValidInstance` answers true. Its notifications may be raised on any thread.
class BaseAdManagerProvider : public IInstanceValidator {
public:
    explicit BaseAdManagerProvider(Log logger) : _logger(std::move(logger)) {}
    ~BaseAdManagerProvider() override = default;

    // Shared by every provider: an ad is played or closes.
    static inline AdNotification<> OnAnyAdPlayedAction;
    static inline AdNotification<> OnAnyAdClosedAction;
    static inline AdNotification<> OnAnyInterstitialOpened;
    static inline AdNotification<> OnAnyInterstitialClosed;
    static inline AdNotification<> OnAnyBannerOpenedAction;
    static inline AdNotification<> OnAnyBannerClosedAction;
    static inline AdNotification<ImpressionData> OnImpressionDataSuccess;
    /// Forgets every subscription of the statics, when the game is taken down.
    static void ClearStaticNotifications();

    AdNotification<int64_t> OnRewardedVideoLoaded;
    AdNotification<int64_t> OnInterstitialLoaded;
    AdNotification<> OnRewardedVideoRequest;
    AdNotification<> OnInterstitialRequest;
    AdNotification<> OnInitialized;
    AdNotification<std::string, int> OnRewardedAdError;
    AdNotification<std::string, int> OnInterstitialAdError;

    Shared<AdUserData> UserData;
    bool IsAnyRewardedAdPlaying() const { return _isAnyRewardedAdPlaying.load(); }

    virtual void Initialize(Shared<AdConfiguration> configuration, Shared<AdUserData> user,
                            bool disableAutoAdLoading) = 0;
    virtual Shared<AdRequest> CreateRewardedAdRequest(std::string placementName, AdResponseCallback onResponse,
                                                      std::optional<CancellationTokenSource> tokenSource,
                                                      RequestType requestType) = 0;
    virtual Shared<AdRequest> CreateInterstitialAdRequest(std::string placementName, AdResponseCallback onResponse,
                                                          std::optional<CancellationTokenSource> tokenSource,
                                                          RequestType requestType) = 0;
    virtual void SetupSegmentReceivedListener(std::function<void(const std::string&)> listener) = 0;
    virtual void ForceUserDataSet(const std::string& dataSetName) = 0;
    virtual bool IsRewardedAdCapped(const std::string& placementName) = 0;
    virtual bool IsInterstitialCapped(const std::string& placementName) = 0;
    virtual void SetUserConsent(bool consentGiven) = 0;
    virtual Shared<AbstractRewardedAd> CreateRewardedAd(std::string placementName,
                                                        Ref<IRewardedAdListener> listener) = 0;
    virtual Shared<AbstractInterstitial> CreateInterstitial(std::string placementName,
                                                            Ref<IInterstitialListener> listener) = 0;
    /// Builds the request and queues it on the request manager.
    virtual void RequestRewardedAd(std::string placementName, AdResponseCallback callback,
                                   std::optional<CancellationTokenSource> tokenSource, RequestType requestType);
    virtual void RequestInterstitial(std::string placement, std::optional<CancellationTokenSource> tokenSource,
                                     AdResponseCallback callback, RequestType requestType);
    /// Completes when the SDK reports the banner loaded or failed; cancelled when a newer load replaces it.
    virtual Task<BannerLoadResult> LoadBanner(std::string placement, BannerSize size, BannerPosition position) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual bool IsBannerCapped(const std::string& placement) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void LaunchTestSuite() = 0;

    /// Main thread. Sets the rewarded-playing flag and announces the play before the ad answers; an ad that is not
    /// `Ready` only refuses.
    bool Play(const Shared<AbstractRewardedAd>& rewardedAd);
    bool Play(const Shared<AbstractInterstitial>& interstitial);

protected:
    void OnInitCompleted() { OnInitialized.Raise(); }
    /// Handed to each rewarded ad, for when it closes or fails.
    void OnRewardedAdClosed();
    void OnInterstitialClosed() { OnAnyInterstitialClosed.Raise(); }
    void OnRewardedAdErrorEvent(const std::string& errorType, int errorCode) {
        OnRewardedAdError.Raise(errorType, errorCode);
    }
    void OnInterstitialAdErrorEvent(const std::string& errorType, int errorCode) {
        OnInterstitialAdError.Raise(errorType, errorCode);
    }

    const Log& Logger() const { return _logger; }

private:
    Log _logger;
    std::atomic<bool> _isAnyRewardedAdPlaying{false};
};

/// A provider over a configuration of type `T`.
template <class T>
class AdManagerProvider : public BaseAdManagerProvider {
public:
    using BaseAdManagerProvider::BaseAdManagerProvider;

    void Initialize(Shared<AdConfiguration> configuration, Shared<AdUserData> user,
                    bool disableAutoAdLoading) override {
        if (!user) {
            Logger().Error("Must provide AdUserData to the AdManagerProvider");
            return;
        }
        if (!user->Validate(Logger())) {
            Logger().Error("Invalid AdUserData given. Check logs for more details.");
            return;
        }
        UserData = user;
        if (_configuration) Logger().Info("Reinitializing mobile ad provider");
        _configuration = configuration.template As<T>();
        InitializeInternal(std::move(user), disableAutoAdLoading);
    }
    void SetupSegmentReceivedListener(std::function<void(const std::string&)>) override {
        Logger().Warning("Cannot setup listener");
    }
    void ForceUserDataSet(const std::string&) override { Logger().Warning("Cannot force user data"); }

protected:
    virtual void InitializeInternal(Shared<AdUserData> user, bool disableAutoAdLoading) = 0;

    Shared<T> _configuration;
};

}  // namespace Brantel::Ads
