/*
 * Drives the ad mediation network for the ads library: it starts the network with the user's data,
 * loads and shows ads, and turns network events into library notifications. InitializeInternal
 * links all event handlers and sends consent, segment and flags before it calls Init. Requests
 * made here call back into the provider when a load starts, which starts a stopwatch that the
 * matching network event later stops. Stopwatches and the pending banner load are shared between
 * threads, each behind its own mutex, and notifications are raised after the lock is released.
 */
#include "ads/mediation/mediation_provider.h"

#include "ads/mediation/mediation_ads.h"
#include "ads/mediation/mediation_user_data.h"
#include "ads/services/ad_dispatcher.h"
#include "ads/services/ad_request_manager.h"
#include "libs/core/settings/settings.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"

namespace Brantel::Ads {

DESCRIBE(MediationAdManagerProvider) {}
REGISTER_AD_CANDIDATE(MediationAdManagerProvider, BaseAdManagerProvider, Log);

namespace {

/// How the simulated network behaves from the start; the driver's `ads` command changes it later.
struct AdNetworkSimulationSettings {
    AdNetworkBehaviour Behaviour = AdNetworkBehaviour::Fill;
    double LoadSeconds = 1;
    int WatchSeconds = 5;
};

// Makes the settings readable under the section name below; Settings::Fetch in InitializeInternal
// is where they are picked up.
DESCRIBE(AdNetworkSimulationSettings) {
    ATTRIBUTE(SettingsAttribute("brantel.ads.network"));
    FIELD(Behaviour);
    FIELD(LoadSeconds);
    FIELD(WatchSeconds);
}

const char* Flag(bool value) {
    return value ? "true" : "false";
}

// A named size wins and its width and height are not copied. Without a name the numbers are used:
// an unnamed 320 by 50 gives width 320 and height 50. The adaptive switch is on in both cases.
AdNetworkBannerSize ToMediationBannerSize(const BannerSize& size) {
    AdNetworkBannerSize network;
    if (!size.Name().empty()) {
        network.name = size.Name();
    } else {
        network.width = size.Width();
        network.height = size.Height();
    }
    network.adaptive = true;
    return network;
}

// Only Bottom maps to Bottom; any other value falls back to Top.
AdNetworkBannerPosition ToMediationBannerPosition(BannerPosition position) {
    return position == BannerPosition::Bottom ? AdNetworkBannerPosition::Bottom : AdNetworkBannerPosition::Top;
}

// Keeps the network's own code and text, so callers see the network's numbers and not a set
// defined by the library.
AdError ToBrantelError(const AdNetworkError& error) {
    return AdError(error.code, error.description);
}

/// The per-network flags. The networks' own keys; which value each gets is what matters.
struct NetworkFlag {
    const char* key;
    bool child;  // true: the child flag, false: the opt-out flag
};

// InitializeInternal walks this table once and sends each key as metadata. A new network's flag
// needs only a new row, with the second column choosing which of the two computed values it gets.
constexpr NetworkFlag kNetworkFlags[] = {
    {"network_a_child_directed_treatment", true},
    {"network_a_under_age_of_consent", true},
    {"network_b_age_restricted_user", true},
    {"is_child_directed", true},
    {"is_deviceid_optout", false},
    {"network_c_coppa", true},
    {"network_c_child_directed_app", false},
    {"network_d_coppa", true},
    {"network_e_coppa", true},
    {"network_f_age_restricted", true},
    {"network_g_age_restricted", true},
};

}  // namespace

MediationAdManagerProvider::MediationAdManagerProvider(Log logger) : AdManagerProvider(std::move(logger)) {}

// The notifications linked by RegisterImpressionCallbacks are static, so their handlers would go
// on calling into a destroyed provider if they were not removed here.
MediationAdManagerProvider::~MediationAdManagerProvider() {
    // The statics outlive every provider.
    for (const std::function<void()>& unlink : _staticLinks)
        unlink();
}

// Order matters throughout: settings, user data and listeners come first, Init comes after them. A
// missing configuration or an empty app key throws before the network is touched.
void MediationAdManagerProvider::InitializeInternal(Shared<AdUserData> adUserData, bool disableAutoAdLoading) {
    const MediationUserData user(*adUserData);
    if (!_configuration) throw InvalidOperationException("The ad configuration is not the mediation network's");
    // The key depends on age and on the COPPA-only switch, so two users of the same app can start
    // the network with different keys.
    const std::string& appKey = _configuration->GetAppId(user.Age, user.ForceCOPPAOnlyConfiguration);
    if (appKey.empty()) {
        const std::string message = std::string("App Key for ") + AdMediationService::kSdkName + " cannot be empty";
        Logger().Error(message + ".");
        throw InvalidOperationException(message);
    }
    AdMediationService& network = AdMediationService::Instance();
    // Copied before Init, so that the simulated network follows the settings from its first load.
    const Shared<AdNetworkSimulationSettings> simulation = Settings::Fetch<AdNetworkSimulationSettings>();
    network.Simulate.behaviour = simulation->Behaviour;
    network.Simulate.loadSeconds = simulation->LoadSeconds;
    network.Simulate.watchSeconds = simulation->WatchSeconds;
    if (const Ref<AdRequestManager> requests = AdRequestManager::Instance()) {
        // The handler captures nothing, so it does not depend on this provider's lifetime. It asks
        // for the current service at each pause or resume and does nothing when there is none.
        requests->OnApplicationPauseEvent.Add([](const bool& paused) {
            if (AdMediationService* current = AdMediationService::Current()) current->OnApplicationPause(paused);
        });
    }
    // Consent is sent in two forms: here inverted, as text, and below as a plain boolean through
    // SetConsent. With consent given, do_not_sell is "false".
    network.SetMetaData("do_not_sell", Flag(!user.ConsentGiven()));
    network.SetMetaData("network_h_cache_flag", "ALL");
    network.SetUserId(user.UserId);
    network.SetConsent(user.ConsentGiven());

    const AdNetworkSegment segment = user.GenerateSegment();
    // The segment describes the user, so its contents are written to the log in debug only. It is
    // sent to the network either way.
    if (_configuration->Debug()) {
        std::string text = "Setting user segment: ";
        for (const auto& [key, value] : segment.KeyValues())
            text += key + ": " + value + ", ";
        Logger().Info(text + ".");
    }
    network.SetSegment(segment);

    // Must be set before RegisterRewardedLoadTiming, which reads it to decide whether the load
    // timer starts running, and before any rewarded request is created, since each request copies
    // it.
    _manualAdLoadEnabled = disableAutoAdLoading;
    if (_manualAdLoadEnabled) network.SetManualLoadRewardedVideo(true);

    RegisterInterstitialLoadTiming();
    RegisterImpressionCallbacks();
    RegisterRewardedLoadTiming();
    RegisterErrorListeners();
    // Linked before Init, so a network that finishes its start quickly cannot complete unheard.
    _links.Add(network.InitializationCompleted,
               [this] { Guarded("initialization completed", [&] { OnInitCompleted(); }); });
    RegisterBannerListeners();

    // Being a child implies opting out, but not the reverse. With a threshold of 16, age 12 gives
    // child true and opt-out true whatever the consent; age 20 without consent gives child false
    // and opt-out true; age 20 with consent gives false for both.
    const bool child = user.Age < _configuration->AdultAppAgeThreshold();
    const bool optOut = child || !user.ConsentGiven();
    for (const NetworkFlag& flag : kNetworkFlags)
        network.SetMetaData(flag.key, Flag(flag.child ? child : optOut));
    if (_configuration->Debug()) network.SetMetaData("is_test_suite", "enable");

    network.Init(appKey, _configuration->AdUnits());
    network.SetAdaptersDebug(_configuration->Debug());
    network.ShouldTrackNetworkState(_configuration->ShouldTrackNetworkState());
    // Needs both switches, so the check never runs at start outside debug. LaunchTestSuite and a
    // direct call to ValidateIntegration are not bound by this.
    if (_configuration->Debug() && _configuration->ValidateOnInitialize()) ValidateIntegration();
}

// Reports how long an interstitial took to load. TriggerInterstitialLoad starts the stopwatch; the
// ready event stops it and raises the time. A load begun at 0 ms and ready at 1200 ms raises 1200.
void MediationAdManagerProvider::RegisterInterstitialLoadTiming() {
    _links.Add(AdMediationService::Instance().InterstitialReady, [this](const AdNetworkInfo&) {
        Guarded("interstitial ready", [&] {
            std::optional<int64_t> elapsed;
            {
                const std::lock_guard lock(_interstitialAdLoadTimerLock);
                // The timer is empty until the first triggered load and stays stopped after a
                // report. A ready event without a new trigger, or a repeated one, therefore raises
                // nothing.
                if (_interstitialAdLoadTimer && _interstitialAdLoadTimer->IsRunning()) {
                    _interstitialAdLoadTimer->Stop();
                    elapsed = _interstitialAdLoadTimer->ElapsedMilliseconds();
                }
            }
            // Raised outside the lock: a subscriber that starts the next load at once comes back
            // through TriggerInterstitialLoad, which takes the same non-recursive mutex and would
            // deadlock.
            if (elapsed) OnInterstitialLoaded.Raise(*elapsed);
        });
    });
}

// Measures how long an ad has been on screen when its impression report comes in. Opening an ad
// starts the timer of its kind, and the report or the close clears it, whichever is first.
void MediationAdManagerProvider::RegisterImpressionCallbacks() {
    // A timer that already runs is kept, so a repeated open event does not shorten the measured
    // time.
    auto start = [this](std::optional<Stopwatch>& timer) {
        const std::lock_guard lock(_lockObj);
        if (!timer) timer = Stopwatch::StartNew();
    };
    auto drop = [this](std::optional<Stopwatch>& timer) {
        const std::lock_guard lock(_lockObj);
        timer.reset();
    };
    // Adds the callback and stores the matching removal for the destructor. The removal refers to
    // the notification by reference, so only notifications that outlive the provider may be
    // passed.
    auto link = [this](AdNotification<>& notification, std::function<void()> callback) {
        const uint64_t id = notification.Add(std::move(callback));
        _staticLinks.emplace_back([&notification, id] { notification.Remove(id); });
    };
    link(OnAnyInterstitialOpened, [this, start] { start(_interstitialAdOpenedTimer); });
    link(OnAnyAdPlayedAction, [this, start] { start(_rewardedVideoAdOpenedTimer); });
    link(OnAnyInterstitialClosed, [this, drop] { drop(_interstitialAdOpenedTimer); });
    link(OnAnyAdClosedAction, [this, drop] { drop(_rewardedVideoAdOpenedTimer); });
    _links.Add(AdMediationService::Instance().ImpressionDataReady,
               [this](const std::shared_ptr<const AdNetworkImpression>& report) {
                   Guarded("impression data", [&] { OnImpression(report); });
               });
}

// Runs on the network's callback, inside Guarded, so the throw for a null report ends up in the
// log and not in the network.
void MediationAdManagerProvider::OnImpression(const std::shared_ptr<const AdNetworkImpression>& report) {
    if (!report) {
        throw InvalidOperationException(std::string(AdMediationService::kSdkName) +
                                        " impression event received with null data. This should not happen!");
    }
    // Stays 0 when no timer is running, for instance when the close came before the report. An ad
    // opened at 0 ms and reported at 900 ms gets 900.
    int64_t displayTime = 0;
    {
        const std::lock_guard lock(_lockObj);
        // Only the exact text "rewarded_video" selects the rewarded timer; any other ad unit reads
        // the interstitial one.
        std::optional<Stopwatch>& timer =
            report->adUnit == "rewarded_video" ? _rewardedVideoAdOpenedTimer : _interstitialAdOpenedTimer;
        if (timer) displayTime = timer->ElapsedMilliseconds();
        timer.reset();
    }
    // Comes after the timer is cleared on purpose. Returning earlier would leave an old timer
    // running, and the next open of that kind would keep it and report too long a time.
    if (!OnImpressionDataSuccess.HasSubscribers()) return;
    ImpressionData data;
    data.AdDisplayTimeMS = displayTime;
    data.AuctionId = report->auctionId;
    data.AdUnit = report->adUnit;
    data.AdNetwork = report->adNetwork;
    data.InstanceName = report->instanceName;
    data.InstanceId = report->instanceId;
    data.Country = report->country;
    data.Placement = report->placement;
    data.Precision = report->precision;
    data.Ab = report->ab;
    data.SegmentName = report->segmentName;
    data.EncryptedCPM = report->encryptedCPM;
    data.AllData = report->allData;
    // The three amounts are optional in the report. A missing one becomes 0, so subscribers cannot
    // tell it from a real zero.
    data.Revenue = report->revenue.value_or(0);
    data.LifetimeRevenue = report->lifetimeRevenue.value_or(0);
    data.ConversionValue = report->conversionValue.value_or(0);
    OnImpressionDataSuccess.Raise(data);
}

// Times rewarded loads from availability changes. In automatic mode losing the video starts the
// timer and getting one stops it: lost at 0 ms and back at 3000 ms raises 3000. In manual mode
// only TriggerRewardedLoad starts it.
void MediationAdManagerProvider::RegisterRewardedLoadTiming() {
    AdMediationService& network = AdMediationService::Instance();
    _links.Add(network.RewardedVideoAvailabilityChanged, [this](const bool& available) {
        Guarded("rewarded video availability", [&] {
            std::optional<int64_t> elapsed;
            {
                const std::lock_guard lock(_adLoadTimerLock);
                // The running test filters repeats: a second "available" finds the timer stopped
                // and raises nothing, and a second "unavailable" does not restart a timer that is
                // already counting.
                if (available && _adLoadTimer.IsRunning()) {
                    _adLoadTimer.Stop();
                    elapsed = _adLoadTimer.ElapsedMilliseconds();
                } else if (!available && !_manualAdLoadEnabled && !_adLoadTimer.IsRunning()) {
                    // The network loads the next video by itself.
                    _adLoadTimer = Stopwatch::StartNew();
                }
            }
            // The lock is released by now, so a subscriber may trigger another load, which takes
            // the same mutex.
            if (elapsed) OnRewardedVideoLoaded.Raise(*elapsed);
        });
    });
    // The handler above is already linked, so even this first start takes the lock. Automatic
    // loading counts from here; in manual mode the timer is stopped again and waits for a request.
    const std::lock_guard lock(_adLoadTimerLock);
    _adLoadTimer = Stopwatch::StartNew();
    if (_manualAdLoadEnabled) _adLoadTimer.Stop();
}

// Forwards four failures with a fixed label for the stage and the network's error code; the error
// text is not passed on. These listeners leave the load timers alone, so a later success without a
// new trigger also counts the time of the failed try.
void MediationAdManagerProvider::RegisterErrorListeners() {
    AdMediationService& network = AdMediationService::Instance();
    _links.Add(network.RewardedVideoLoadFailed, [this](const AdNetworkError& error) {
        Guarded("rewarded video load failed", [&] { OnRewardedAdErrorEvent("load_fail", error.code); });
    });
    _links.Add(network.InterstitialLoadFailed, [this](const AdNetworkError& error) {
        Guarded("interstitial load failed", [&] { OnInterstitialAdErrorEvent("load_fail", error.code); });
    });
    _links.Add(network.RewardedVideoShowFailed, [this](const AdNetworkError& error, const AdNetworkInfo&) {
        Guarded("rewarded video show failed", [&] { OnRewardedAdErrorEvent("show_fail", error.code); });
    });
    _links.Add(network.InterstitialShowFailed, [this](const AdNetworkError& error, const AdNetworkInfo&) {
        Guarded("interstitial show failed", [&] { OnInterstitialAdErrorEvent("show_fail", error.code); });
    });
}

// Only the loaded and load-failed events settle the task that LoadBanner returned. The full-screen
// events are passed on as opened and closed, and clicks and leaving the app are just logged.
void MediationAdManagerProvider::RegisterBannerListeners() {
    AdMediationService& network = AdMediationService::Instance();
    _links.Add(network.BannerLoaded, [this](const AdNetworkInfo& info) {
        Guarded("banner loaded", [&] {
            Logger().Info("Banner Ad loaded " + info.ToString());
            CompleteBannerLoad({true, std::nullopt});
        });
    });
    _links.Add(network.BannerLoadFailed, [this](const AdNetworkError& error) {
        Guarded("banner load failed", [&] {
            Logger().Error("Banner Ad load fail: " + error.ToString());
            CompleteBannerLoad({false, ToBrantelError(error)});
        });
    });
    _links.Add(network.BannerClicked, [this](const AdNetworkInfo& info) {
        Guarded("banner clicked", [&] { Logger().Info("Banner Ad clicked: " + info.ToString()); });
    });
    _links.Add(network.BannerScreenPresented, [this](const AdNetworkInfo& info) {
        Guarded("banner presented", [&] {
            Logger().Info("Banner Ad fullscreen: " + info.ToString());
            if (OnAnyBannerOpenedAction.HasSubscribers()) OnAnyBannerOpenedAction.Raise();
        });
    });
    _links.Add(network.BannerScreenDismissed, [this](const AdNetworkInfo& info) {
        Guarded("banner dismissed", [&] {
            Logger().Info("Banner Ad fullscreen dismiss: " + info.ToString());
            if (OnAnyBannerClosedAction.HasSubscribers()) OnAnyBannerClosedAction.Raise();
        });
    });
    _links.Add(network.BannerLeftApplication, [this](const AdNetworkInfo& info) {
        Guarded("banner left the application", [&] { Logger().Info("Banner Ad leave app: " + info.ToString()); });
    });
}

// Swapping moves the pending load out and leaves the field empty under the lock, so one load is
// settled once. A further event with no load waiting, such as a second "loaded", does nothing.
void MediationAdManagerProvider::CompleteBannerLoad(BannerLoadResult result) {
    std::optional<TaskCompletionSource<BannerLoadResult>> pending;
    {
        const std::lock_guard lock(_bannerLock);
        pending.swap(_bannerLoadTcs);
    }
    // Tasks belong to the main thread.
    if (pending) AdDispatcher::Relay([pending = *pending, result] { pending.TrySetResult(result); });
}

// Restarts the timer even if it was running, so the time counts from the latest request. The
// rewarded service calls this through OnManualLoadTriggered before it asks the network for a
// video.
void MediationAdManagerProvider::TriggerRewardedLoad() {
    {
        const std::lock_guard lock(_adLoadTimerLock);
        _adLoadTimer = Stopwatch::StartNew();
    }
    OnRewardedVideoRequest.Raise();
}

// Creates the timer on first use and replaces it on later loads. It has to run before
// LoadInterstitial, or a fast ready event would find no running timer.
void MediationAdManagerProvider::TriggerInterstitialLoad() {
    {
        const std::lock_guard lock(_interstitialAdLoadTimerLock);
        _interstitialAdLoadTimer = Stopwatch::StartNew();
    }
    OnInterstitialRequest.Raise();
}

Shared<AdRequest> MediationAdManagerProvider::CreateRewardedAdRequest(
    std::string placementName, AdResponseCallback onResponse, std::optional<CancellationTokenSource> tokenSource,
    RequestType requestType) {
    // Only a request of type Multiple may retry, up to the configured maximum; other types get 0
    // retries. The configuration must be set by this point, as it is used without a test.
    const int retries = requestType == RequestType::Multiple ? _configuration->MaxAdRequestRetries() : 0;
    auto request = MakeShared<MediationRewardedAdRequest>(
        std::move(placementName), std::move(onResponse), std::move(tokenSource), retries,
        _configuration->RewardedAdRequestConfig().RequestTimeout, requestType, _manualAdLoadEnabled);
    // The request holds a plain pointer to the provider through this lambda and must not fire it
    // once the provider is gone.
    request->OnManualLoadTriggered = [this] { TriggerRewardedLoad(); };
    return request;
}

Shared<AdRequest> MediationAdManagerProvider::CreateInterstitialAdRequest(
    std::string placementName, AdResponseCallback onResponse, std::optional<CancellationTokenSource> tokenSource,
    RequestType requestType) {
    const int retries = requestType == RequestType::Multiple ? _configuration->MaxAdRequestRetries() : 0;
    auto request = MakeShared<MobileInterstitialRequest>(
        std::move(placementName), std::move(onResponse), std::move(tokenSource), retries,
        _configuration->InterstitialRequestConfig().RequestTimeout, requestType);
    // Interstitials have no manual mode, so this is set for each request and the service fires it
    // whenever it starts a load.
    request->OnLoadTriggered = [this] { TriggerInterstitialLoad(); };
    return request;
}

// Each call links a further listener; an earlier one is not replaced. The listener runs on the
// network's thread, and what it throws is caught and logged. Call it before Init to be sure of
// hearing the first segment.
void MediationAdManagerProvider::SetupSegmentReceivedListener(std::function<void(const std::string&)> listener) {
    _links.Add(AdMediationService::Instance().SegmentReceived, [this, listener](const std::string& segment) {
        Guarded("segment received", [&] { listener(segment); });
    });
}

bool MediationAdManagerProvider::IsRewardedAdCapped(const std::string& placementName) {
    return AdMediationService::Instance().IsRewardedVideoPlacementCapped(placementName);
}

bool MediationAdManagerProvider::IsInterstitialCapped(const std::string& placementName) {
    return AdMediationService::Instance().IsInterstitialPlacementCapped(placementName);
}

void MediationAdManagerProvider::SetUserConsent(bool consentGiven) {
    AdMediationService::Instance().SetConsent(consentGiven);
}

// The close callback leads back to OnRewardedAdClosed on this provider, so the ad must not outlive
// it while a close is still due.
Shared<AbstractRewardedAd> MediationAdManagerProvider::CreateRewardedAd(std::string placementName,
                                                                        Ref<IRewardedAdListener> listener) {
    return MakeShared<MediationRewardedAd>(Logger(), std::move(placementName), std::move(listener),
                                           [this] { OnRewardedAdClosed(); });
}

Shared<AbstractInterstitial> MediationAdManagerProvider::CreateInterstitial(std::string placementName,
                                                                            Ref<IInterstitialListener> listener) {
    return MakeShared<MediationInterstitial>(Logger(), std::move(placementName), std::move(listener),
                                             [this] { OnInterstitialClosed(); });
}

// Starts a banner load and returns a task that CompleteBannerLoad settles on the main thread. One
// load can wait at a time: a second call cancels the first one's task and takes its place.
Task<BannerLoadResult> MediationAdManagerProvider::LoadBanner(std::string placement, BannerSize size,
                                                              BannerPosition position) {
    TaskCompletionSource<BannerLoadResult> pending;
    {
        const std::lock_guard lock(_bannerLock);
        if (_bannerLoadTcs) _bannerLoadTcs->TrySetCanceled();
        // Stored before the network is asked, so that even an immediate answer finds it. The
        // stored copy and the local one must stand for the same task, since the caller gets its
        // task from the local one.
        _bannerLoadTcs = pending;
    }
    Logger().Info("Banner Ad load started:" + placement);
    AdMediationService& network = AdMediationService::Instance();
    network.LoadBanner(ToMediationBannerSize(size), ToMediationBannerPosition(position), placement);
    // The manager shows it when it wants.
    network.HideBanner();
    return pending.GetTask();
}

void MediationAdManagerProvider::HideBanner() {
    AdMediationService::Instance().HideBanner();
}

// Makes the banner visible after LoadBanner has loaded it hidden.
void MediationAdManagerProvider::ShowBanner() {
    AdMediationService::Instance().DisplayBanner();
}

void MediationAdManagerProvider::DestroyBanner() {
    AdMediationService::Instance().DestroyBanner();
}

bool MediationAdManagerProvider::IsBannerCapped(const std::string& placement) {
    return AdMediationService::Instance().IsBannerPlacementCapped(placement);
}

// Also called at the end of InitializeInternal when the configuration asks for it in debug.
void MediationAdManagerProvider::ValidateIntegration() {
    AdMediationService::Instance().ValidateIntegration();
}

void MediationAdManagerProvider::LaunchTestSuite() {
    AdMediationService::Instance().LaunchTestSuite();
}

}  // namespace Brantel::Ads
