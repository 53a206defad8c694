#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/thread_safe_event.h"
#include "platform/sdk/ad_network_records.h"
#include "platform/sdk/ad_network_screens.h"

namespace Brantel {

/// How the simulated ad network answers loads and shows.
enum class AdNetworkBehaviour {
    /// Loads in a second; ads play to their end.
    Fill,
    /// Every load reports that no ad is there.
    NoFill,
    /// Every load fails with a network error.
    LoadFailure,
    /// Loads take far longer than any request waits.
    Slow,
    /// Ads load, but showing one fails.
    ShowFailure,
    /// Ads load and show, and can be closed before their end, which earns nothing.
    EarlyClose,
};

/// A list of callbacks that the network raises on its own callback thread. Any thread may add and remove.
template <class... Args>
using AdNetworkEvent = ThreadSafeEvent<Args...>;

/// Stands in for the ad mediation SDK: it loads, caps and shows rewarded videos, interstitials and a banner from a
/// network of our own, and nothing leaves the machine. Its calls belong to the main thread; its events arrive on a
/// thread of its own, in the frame in which they fall due (the main thread waits while they are delivered, so that
/// equal runs give equal games). An ad is shown by the game's `IAdNetworkScreens`; without one it plays unseen to its
/// end.
class AdMediationService {
public:
    /// Fixed names of the network's ad units.
    static constexpr const char* kRewardedVideo = "REWARDED_VIDEO";
    static constexpr const char* kInterstitial = "INTERSTITIAL";
    static constexpr const char* kOfferwall = "OFFERWALL";
    static constexpr const char* kBanner = "BANNER";
    static constexpr const char* kSdkName = "AdMediation";

    /// The ways in which a test or the driver makes the network behave.
    struct Switches {
        AdNetworkBehaviour behaviour = AdNetworkBehaviour::Fill;
        double loadSeconds = 1;
        double slowLoadSeconds = 90;
        int watchSeconds = 5;
        /// Placements that the network caps.
        std::set<std::string> cappedPlacements;
        bool sendsEmptyImpressions = false;
    };

    /// The one service, until `FrameLoop::Reset`.
    static AdMediationService& Instance();
    /// The service, or null when none has been made since the last reset.
    static AdMediationService* Current();
    /// Tells this service from one made after a reset at the same address.
    uint64_t Serial() const { return _serial; }
    /// Null hides ads from sight: they then play to their end unseen.
    static void SetScreens(IAdNetworkScreens* screens);

    void Init(std::string appKey, std::vector<std::string> adUnits);
    bool IsInitialized() const { return _initialized; }
    void SetMetaData(const std::string& key, const std::string& value) { _metaData[key] = value; }
    void SetUserId(std::string userId) { _userId = std::move(userId); }
    void SetConsent(bool consent) { _consent = consent; }
    void SetSegment(AdNetworkSegment segment);
    void SetManualLoadRewardedVideo(bool manual) { _manualRewardedLoad = manual; }
    void SetAdaptersDebug(bool debug) { _adaptersDebug = debug; }
    void ShouldTrackNetworkState(bool track) { _trackNetworkState = track; }
    void ValidateIntegration();
    void LaunchTestSuite();
    void OnApplicationPause(bool paused) { _paused = paused; }

    void LoadRewardedVideo();
    bool IsRewardedVideoAvailable() const { return _rewardedAvailable; }
    bool IsRewardedVideoPlacementCapped(const std::string& placement) const;
    void ShowRewardedVideo(const std::string& placement);

    void LoadInterstitial();
    bool IsInterstitialReady() const { return _interstitialReady; }
    bool IsInterstitialPlacementCapped(const std::string& placement) const;
    void ShowInterstitial(const std::string& placement);

    void LoadBanner(const AdNetworkBannerSize& size, AdNetworkBannerPosition position, const std::string& placement);
    void HideBanner();
    void DisplayBanner();
    void DestroyBanner();
    bool IsBannerPlacementCapped(const std::string& placement) const;

    // The game's screen reports what the player sees and does. Main thread.
    void ReportScreenOpened();
    void ReportCountdownFinished();
    void ReportScreenClosed();

    /// Changes how the network behaves from now on. What it has loaded and is loading is dropped, so that the next
    /// request meets the new behaviour.
    void SetBehaviour(AdNetworkBehaviour behaviour);

    /// Delivers what has fallen due. The frame loop calls it; tests may too.
    void DeliverDueEvents();

    Switches Simulate;

    // What a test or the driver can read.
    const std::optional<AdNetworkScreen>& OnScreen() const { return _onScreen; }
    bool IsBannerShown() const { return _bannerShown; }
    const std::string& AppKey() const { return _appKey; }
    const std::vector<std::string>& AdUnits() const { return _adUnits; }
    const std::map<std::string, std::string>& MetaData() const { return _metaData; }
    const std::string& UserId() const { return _userId; }
    bool Consent() const { return _consent; }
    bool ManualRewardedLoad() const { return _manualRewardedLoad; }
    const std::optional<AdNetworkSegment>& Segment() const { return _segment; }
    int ValidationCount() const { return _validations; }

    /// A static method of a network's own code in the app, which the real networks need for consent and settings.
    struct NativeCall {
        std::string className;
        std::string method;
        std::vector<std::string> arguments;
    };
    void CallNative(NativeCall call) { _nativeCalls.push_back(std::move(call)); }
    const std::vector<NativeCall>& NativeCalls() const { return _nativeCalls; }
    int ImpressionCount() const { return _impressions; }
    /// Exceptions that a callback let out onto the callback thread, where nothing would catch them.
    int UncaughtCallbackExceptions() const;

    AdNetworkEvent<> InitializationCompleted;
    AdNetworkEvent<std::string> SegmentReceived;
    AdNetworkEvent<bool> RewardedVideoAvailabilityChanged;
    AdNetworkEvent<AdNetworkError> RewardedVideoLoadFailed;
    AdNetworkEvent<AdNetworkInfo> RewardedVideoOpened;
    AdNetworkEvent<AdNetworkReward, AdNetworkInfo> RewardedVideoRewarded;
    AdNetworkEvent<AdNetworkInfo> RewardedVideoClosed;
    AdNetworkEvent<AdNetworkError, AdNetworkInfo> RewardedVideoShowFailed;
    AdNetworkEvent<AdNetworkInfo> InterstitialReady;
    AdNetworkEvent<AdNetworkError> InterstitialLoadFailed;
    AdNetworkEvent<AdNetworkInfo> InterstitialOpened;
    AdNetworkEvent<AdNetworkInfo> InterstitialClosed;
    AdNetworkEvent<AdNetworkError, AdNetworkInfo> InterstitialShowFailed;
    /// The report may be missing, as the real network's sometimes is (`Switches::sendsEmptyImpressions`).
    AdNetworkEvent<std::shared_ptr<const AdNetworkImpression>> ImpressionDataReady;
    AdNetworkEvent<AdNetworkInfo> BannerLoaded;
    AdNetworkEvent<AdNetworkError> BannerLoadFailed;
    AdNetworkEvent<AdNetworkInfo> BannerClicked;
    AdNetworkEvent<AdNetworkInfo> BannerScreenPresented;
    AdNetworkEvent<AdNetworkInfo> BannerScreenDismissed;
    AdNetworkEvent<AdNetworkInfo> BannerLeftApplication;

    AdMediationService();
    ~AdMediationService();
    AdMediationService(const AdMediationService&) = delete;
    AdMediationService& operator=(const AdMediationService&) = delete;

private:
    /// `apply` changes the network's state on the main thread; `deliver` raises the events on the callback thread.
    struct Pending {
        double due = 0;
        uint64_t order = 0;
        std::function<void()> apply;
        std::function<void()> deliver;
    };
    enum class LoadKind { Rewarded, Interstitial, Banner };

    double Now() const;
    void After(double seconds, std::function<void()> apply, std::function<void()> deliver);
    void StartLoad(LoadKind kind);
    void Present(AdNetworkScreen screen);
    void PlayUnseen(const AdNetworkScreen& screen);
    AdNetworkInfo InfoFor(const std::string& adUnit, const std::string& placement) const;
    AdNetworkImpression ImpressionFor(const AdNetworkInfo& info) const;
    void RunOnCallbackThread(std::vector<std::function<void()>> batch);

    struct CallbackThread;

    bool _initialized = false;
    std::string _appKey;
    std::vector<std::string> _adUnits;
    std::map<std::string, std::string> _metaData;
    std::string _userId;
    bool _consent = false;
    std::optional<AdNetworkSegment> _segment;
    bool _manualRewardedLoad = false;
    bool _adaptersDebug = false;
    bool _trackNetworkState = false;
    bool _paused = false;
    int _validations = 0;
    std::vector<NativeCall> _nativeCalls;

    bool _rewardedAvailable = false;
    bool _rewardedLoading = false;
    bool _interstitialReady = false;
    bool _interstitialLoading = false;
    std::optional<AdNetworkScreen> _onScreen;
    bool _screenRewarded = false;
    uint64_t _screenSerial = 0;
    /// Full-screen ads shown so far; it picks the next one's creative.
    int _shownAds = 0;
    /// Banners loaded so far, and the creative of the one loaded last.
    int _shownBanners = 0;
    int _bannerCreative = 0;
    std::optional<AdNetworkBannerSize> _bannerSize;
    AdNetworkBannerPosition _bannerPosition = AdNetworkBannerPosition::Bottom;
    std::string _bannerPlacement;
    bool _bannerLoaded = false;
    bool _bannerShown = false;
    uint64_t _bannerSerial = 0;
    int _impressions = 0;

    uint64_t _serial = 0;
    uint64_t _loadSerial = 0;
    std::vector<Pending> _pending;
    uint64_t _order = 0;
    std::unique_ptr<CallbackThread> _thread;
};

}  // namespace Brantel
