/*
 * Game code asks for, plays and caps ads here, and the work is passed to a provider that
 * `Initialize` finds. What the provider reports comes back through relays that move it to the main
 * thread, into the `Internal_` methods, and out through the manager's own notifications, to which
 * analytics listens as well. Created interstitials and rewarded ads are kept in ready lists until
 * they are played, and a single banner is tracked apart from them. `Initialize` has to succeed
 * first: until then most calls throw, while the capping checks answer that everything is capped.
 */
#include "ads/ad_manager.h"

#include <cmath>

#include "ads/ad_system_constants.h"
#include "ads/configuration/ad_configuration.h"
#include "ads/provider/base_ad_manager_provider.h"
#include "ads/services/ad_request_manager.h"
#include "ads/utility/ad_exceptions.h"
#include "libs/analytics/wrapper/analytics_wrapper.h"
#include "platform/base/clock.h"
#include "platform/base/scheduler.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene_object.h"

namespace Brantel::Ads {
namespace {

using Analytics::Wrapper::AnalyticsWrapper;

// These names go into the analytics events as they stand; a changed one would no longer match the
// events posted before.
constexpr const char* kRewardedUnit = "rewarded_video";
constexpr const char* kInterstitialUnit = "interstitial";
constexpr const char* kBannerUnit = "banner";

// Used until `Initialize` brings the caller's log.
Log DefaultLog() {
    return Log(LogChannels::Engine("Ads", LogLevel::Error));
}

template <class Ad>
bool HasReady(const std::vector<Shared<Ad>>& ready, std::string_view placementName) {
    return std::ranges::any_of(ready, [&](const Shared<Ad>& ad) { return ad->PlacementName() == placementName; });
}

// Compares the ads themselves and not their placements, so a newer ad for the same placement stays
// in the list.
template <class Ad>
void Remove(std::vector<Shared<Ad>>& ready, const Shared<Ad>& ad) {
    std::erase_if(ready, [&](const Shared<Ad>& each) { return each == ad; });
}

/// The analytics copy: the display time through 32 bits as the SDK's records carry it, and revenues as floats.
Analytics::Wrapper::AdImpressionData ToAnalytics(const ImpressionData& data) {
    Analytics::Wrapper::AdImpressionData copy;
    copy.AuctionId = data.AuctionId;
    copy.AdUnit = data.AdUnit;
    copy.AdNetwork = data.AdNetwork;
    copy.InstanceName = data.InstanceName;
    copy.InstanceId = data.InstanceId;
    copy.Country = data.Country;
    copy.Placement = data.Placement;
    copy.Precision = data.Precision;
    copy.Ab = data.Ab;
    copy.SegmentName = data.SegmentName;
    copy.EncryptedCPM = data.EncryptedCPM;
    // Keeps the low 32 bits and drops the rest: 4294967301, which is 2^32 + 5, becomes 5. Going
    // through unsigned types makes the cut explicit.
    copy.AdDisplayTimeMS = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(data.AdDisplayTimeMS)));
    copy.ConversionValue = data.ConversionValue.value_or(0);
    // A missing revenue becomes 0, so analytics cannot tell it from a real 0. The detour through
    // `float` rounds the value: 0.1 arrives as about 0.1000000015.
    copy.Revenue = static_cast<double>(static_cast<float>(data.Revenue.value_or(0)));
    copy.LifetimeRevenue = static_cast<double>(static_cast<float>(data.LifetimeRevenue.value_or(0)));
    return copy;
}

// Wraps rather than clamps: 3000000000 ms becomes -1294967296. Real load times are far below the
// limit of about 24 days.
int32_t LoadTime32(int64_t milliseconds) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(milliseconds)));
}

// Clears what the ad classes keep in statics, so that listeners and configuration do not carry
// over. The manager comes first, while the static notifications it is linked to have not yet been
// cleared.
const ResetStep kReset([] {
    AdManager::ResetInstance();
    BaseAdManagerProvider::ClearStaticNotifications();
    AdDispatcher::Clear();
    AdConfiguration::ResetActiveConfiguration();
    AdAdapterList::ResetInstance();
});

}  // namespace

AdManager::AdManager() : _logger(DefaultLog()) {}

// The links include handlers in statics that outlive this object, so they have to be removed here.
// Relays that are still queued are stopped by `_alive`, which expires with the manager.
AdManager::~AdManager() {
    UnlinkProvider();
}

// Failures are logged, not thrown, and leave `_isInitialized` false, so the caller may try again.
// The user data and the log are replaced on every call, even one that is then turned away.
void AdManager::Initialize(Log logger, Shared<AdUserData> user, bool disableAutoAdLoading) {
    _userData = user;
    _logger = std::move(logger);
    if (_isInitialized) {
        _logger.Warning("Cannot initialize the ad system twice");
        return;
    }
    if (!user) {
        _logger.Error("You must pass user data when initializing the ad manager.");
        return;
    }
    if (!user->Validate(_logger)) {
        _logger.Error("Invalid user data given. Check logs for more info.");
        return;
    }
    _isAutoLoadDisabled = disableAutoAdLoading;

    Ref<AdRequestManager> requests = AdRequestManager::Instance();
    // The request manager is a component on an object that survives scene changes. It is made
    // once, and a later attempt finds it again.
    if (!requests) {
        const Ref<SceneObject> holder = SceneObject::Create("AdRequestManager");
        holder->KeepAcrossScenes();
        requests = holder->AddComponent<AdRequestManager>();
    }
    requests->Init(_logger);

    _logger.Info("Initializing Ad Manager");
    // Drops links that an interrupted earlier attempt may have left; otherwise each report would
    // arrive twice.
    UnlinkProvider();
    _provider = FindValidInstance<BaseAdManagerProvider>(_logger, _logger);
    if (!_provider) {
        _logger.Error("No provider found. Abort!");
        return;
    }
    _configuration = AdConfiguration::ActiveConfiguration();
    if (!_configuration) {
        _logger.Error("Unable to get active configuration");
        return;
    }

    // Classes with either hook are collected in one search; the two loops pick out the ones they
    // need, and a class with both is called in each.
    const std::vector<const TypeInfo*> hooks = Ads_GetAllClassesWithInterface(
        AdSystemConstants::AdSystemAssemblyPrefix, {&TypeOf<IAdapterOnPreInit>(), &TypeOf<IAdapterOnPostInit>()});
    for (const TypeInfo* hook : hooks) {
        if (!hook->IsA(TypeOf<IAdapterOnPreInit>())) continue;
        // Lives for this one call. The loop after the provider's start creates its own, so a hook
        // class should not expect its fields to carry over.
        const TypedValue instance = hook->Create();
        _logger.InfoFormat("Calling OnPreInit for class: {0}", hook->FullName());
        instance.As<IAdapterOnPreInit>()->OnPreInit(*user);
    }

    // A queued relay can run after the manager is gone. It holds no ownership, only this weak
    // pointer, and looks at it before touching `this`.
    const std::weak_ptr<int> alive = _alive;
    // Turns a member method into a handler for a notification with any arguments.
    auto relay = [this, alive](auto method) {
        return [this, alive, method](const auto&... args) {
            // The arguments are copied into the closure, because references from the SDK's call
            // may be gone by the time the main thread runs it.
            RelayOnMainThread([this, alive, method, args...] {
                if (!alive.expired()) (this->*method)(args...);
            });
        };
    };
    // Adds the handler and stores how to remove it, so that `UnlinkProvider` can undo all links
    // alike.
    auto link = [&](auto& notification, auto method) {
        const uint64_t id = notification.Add(relay(method));
        // The notification is a member of the provider, so the link holds the provider to keep it
        // alive until the handler is removed.
        _providerLinks.emplace_back([provider = _provider, &notification, id] { notification.Remove(id); });
    };
    // Linked before the provider starts, as it may report success or an error while still inside
    // its `Initialize`. Analytics is subscribed before it for the same reason.
    link(_provider->OnInitialized, &AdManager::Internal_OnInitialized);
    link(_provider->OnRewardedAdError, &AdManager::Internal_OnRewardedAdError);
    link(_provider->OnInterstitialAdError, &AdManager::Internal_OnInterstitialAdError);
    SubscribeAnalytics();

    _provider->Initialize(_configuration, user, disableAutoAdLoading);

    for (const TypeInfo* hook : hooks) {
        if (!hook->IsA(TypeOf<IAdapterOnPostInit>())) continue;
        const TypedValue instance = hook->Create();
        _logger.InfoFormat("Calling OnPostInit for class: {0}", hook->FullName());
        instance.As<IAdapterOnPostInit>()->OnPostInit(*user);
    }
    // Set only now, so a hook's `OnPostInit`, or a listener called during the provider's start,
    // still gets `AdManagerNotInitialized` from the methods that check.
    _isInitialized = true;

    // Opened and closed come from statics that every provider shares.
    auto linkStatic = [&](AdNotification<>& notification, void (AdManager::*method)()) {
        // A static needs nothing kept alive, but for the same reason it would keep a handler after
        // the manager is gone if the link were not released.
        const uint64_t id = notification.Add(relay(method));
        _providerLinks.emplace_back([&notification, id] { notification.Remove(id); });
    };
    // Interstitials, rewarded ads and banners all lead to the same two methods, so listeners hear
    // of an ad opening or closing without its kind.
    linkStatic(BaseAdManagerProvider::OnAnyInterstitialOpened, &AdManager::Internal_OnAnyAdOpened);
    linkStatic(BaseAdManagerProvider::OnAnyAdPlayedAction, &AdManager::Internal_OnAnyAdOpened);
    linkStatic(BaseAdManagerProvider::OnAnyBannerOpenedAction, &AdManager::Internal_OnAnyAdOpened);
    linkStatic(BaseAdManagerProvider::OnAnyInterstitialClosed, &AdManager::Internal_OnAnyAdClosed);
    linkStatic(BaseAdManagerProvider::OnAnyAdClosedAction, &AdManager::Internal_OnAnyAdClosed);
    linkStatic(BaseAdManagerProvider::OnAnyBannerClosedAction, &AdManager::Internal_OnAnyAdClosed);
    {
        // Written out because this notification carries data, while `linkStatic` takes only those
        // without arguments.
        const uint64_t id =
            BaseAdManagerProvider::OnImpressionDataSuccess.Add(relay(&AdManager::Internal_OnImpressionSuccess));
        _providerLinks.emplace_back([id] { BaseAdManagerProvider::OnImpressionDataSuccess.Remove(id); });
    }
    // Linked after the provider's `Initialize` has returned, so requests and loads that it reports
    // during that call are not passed on.
    link(_provider->OnRewardedVideoLoaded, &AdManager::Internal_OnRewardedAdLoaded);
    link(_provider->OnRewardedVideoRequest, &AdManager::Internal_OnRewardedVideoRequested);
    link(_provider->OnInterstitialLoaded, &AdManager::Internal_OnInterstitialAdLoaded);
    link(_provider->OnInterstitialRequest, &AdManager::Internal_OnInterstitialAdRequested);
}

// Asks the provider, since `_isAdPlaying` also covers interstitials and banners. Before
// initialization the answer is no.
bool AdManager::IsRewardedAdPlaying() const {
    return _isInitialized && _provider && _provider->IsAnyRewardedAdPlaying();
}

// Reads only the ready list, so it may be called before initialization, when the list is empty.
bool AdManager::HasInterstitialReady(std::string_view placementName) const {
    return HasReady(_readyInterstitials, placementName);
}

bool AdManager::HasRewardedVideoReady(std::string_view placementName) const {
    return HasReady(_readyRewardedVideos, placementName);
}

// Passing this also means that there is a provider and a configuration, since `Initialize` sets
// the flag only after finding both.
void AdManager::ThrowIfNotInitialized() const {
    if (!_isInitialized) throw AdManagerNotInitialized();
}

void AdManager::ValidateIntegration() {
    ThrowIfNotInitialized();
    _provider->ValidateIntegration();
}

void AdManager::LaunchTestSuite() {
    ThrowIfNotInitialized();
    _provider->LaunchTestSuite();
}

void AdManager::SetUserConsent(bool consentGiven) {
    ThrowIfNotInitialized();
    _provider->SetUserConsent(consentGiven);
}

// Decided from the configuration's own conditions, without asking the provider.
bool AdManager::IsPlacementClientCapped(ClientCappingConditionalList::AdUnit adUnit, std::string_view placementName) {
    ThrowIfNotInitialized();
    return _configuration->ClientCappingConditionals().IsPlacementCapped(adUnit, placementName);
}

void AdManager::RequestInterstitial(std::string placement, RequestType type,
                                    std::optional<CancellationTokenSource> tokenSource, AdResponseCallback callback) {
    ThrowIfNotInitialized();
    _provider->RequestInterstitial(std::move(placement), std::move(tokenSource), std::move(callback), type);
}

// The new ad replaces an earlier one for the same placement, so the list has at most one for each.
// If the provider returns none, the earlier ad stays ready.
Shared<AbstractInterstitial> AdManager::CreateInterstitial(std::string placementName,
                                                           Ref<IInterstitialListener> listener) {
    ThrowIfNotInitialized();
    // `placementName` is not moved into the call because the lines below still compare with it.
    Shared<AbstractInterstitial> ad = _provider->CreateInterstitial(placementName, std::move(listener));
    if (ad) {
        std::erase_if(_readyInterstitials, [&](const auto& each) { return each->PlacementName() == placementName; });
        _readyInterstitials.push_back(ad);
    }
    return ad;
}

// True means that the ad was handed to the provider. It leaves the ready list afterwards, so each
// created ad is played from the list once.
bool AdManager::Play(const Shared<AbstractInterstitial>& interstitial) {
    ThrowIfNotInitialized();
    _provider->Play(interstitial);
    Remove(_readyInterstitials, interstitial);
    return true;
}

bool AdManager::PlayLoadedInterstitial(std::string_view placementName) {
    ThrowIfNotInitialized();
    for (const Shared<AbstractInterstitial>& ad : _readyInterstitials) {
        // `Play` removes the ad from the list being walked, so it gets its own copy; a reference
        // into the list would not survive. Returning at once keeps the loop from going on over the
        // changed list.
        if (ad->PlacementName() == placementName) return Play(Shared<AbstractInterstitial>(ad));
    }
    return false;
}

// Capped by either the configuration or the provider is enough. Before initialization the answer
// is capped, so callers that ask first do not run into the exception.
bool AdManager::IsInterstitialCapped(std::string_view placementName) {
    if (!_isInitialized) return true;
    if (IsPlacementClientCapped(ClientCappingConditionalList::AdUnit::Interstitial, placementName)) return true;
    return _provider->IsInterstitialCapped(std::string(placementName));
}

void AdManager::RequestRewardedAd(std::string placementName, RequestType type,
                                  std::optional<CancellationTokenSource> tokenSource, AdResponseCallback callback) {
    ThrowIfNotInitialized();
    // The provider takes the callback before the token here, the other way round from
    // `RequestInterstitial`.
    _provider->RequestRewardedAd(std::move(placementName), std::move(callback), std::move(tokenSource), type);
}

Shared<AbstractRewardedAd> AdManager::CreateRewardedAd(std::string placementName, Ref<IRewardedAdListener> listener) {
    ThrowIfNotInitialized();
    Shared<AbstractRewardedAd> ad = _provider->CreateRewardedAd(placementName, std::move(listener));
    if (ad) {
        std::erase_if(_readyRewardedVideos, [&](const auto& each) { return each->PlacementName() == placementName; });
        _readyRewardedVideos.push_back(ad);
    }
    return ad;
}

// Returns the provider's own verdict, unlike the interstitial version. The ad leaves the ready
// list even if it did not play, so a new one has to be created.
bool AdManager::Play(const Shared<AbstractRewardedAd>& rewardedAd) {
    ThrowIfNotInitialized();
    const bool played = _provider->Play(rewardedAd);
    Remove(_readyRewardedVideos, rewardedAd);
    return played;
}

bool AdManager::PlayLoadedRewardedVideo(std::string_view placementName) {
    ThrowIfNotInitialized();
    for (const Shared<AbstractRewardedAd>& ad : _readyRewardedVideos) {
        // Copied for the same reason as in `PlayLoadedInterstitial`.
        if (ad->PlacementName() == placementName) return Play(Shared<AbstractRewardedAd>(ad));
    }
    return false;
}

bool AdManager::IsRewardedAdCapped(std::string_view placementName) {
    if (!_isInitialized) return true;
    if (IsPlacementClientCapped(ClientCappingConditionalList::AdUnit::RewardedAd, placementName)) return true;
    return _provider->IsRewardedAdCapped(std::string(placementName));
}

// A coroutine: the parameters are taken by value so that they outlast its suspensions. It ends
// with the loaded banner or with an exception for a load in progress, a timeout or an error.
Task<BannerData> AdManager::LoadBanner(std::string placement, BannerSize size, BannerPosition position,
                                       int timeoutInSeconds) {
    ThrowIfNotInitialized();
    // Only one banner exists at a time, so the old one goes first and gets a second to disappear.
    if (_loadedBanner) {
        DestroyBanner();
        co_await Delay(TimeSpan::FromSeconds(1));
    }
    // Tested after the pause, as another call may have started a load meanwhile: it finds no
    // banner, skips the pause and goes first, and this one then throws. Nothing suspends between
    // the test and setting the flag, so no call slips in.
    if (_isLoadingBanner) throw BannerLoadOperationInProgressException();
    _isLoadingBanner = true;
    // Clears the flag on every way out, the exceptions included; otherwise one failed load would
    // block all later ones.
    const ScopeExit clear([this] { _isLoadingBanner = false; });

    // Started after the pause, so the load time does not include that second.
    const Stopwatch watch = Stopwatch::StartNew();
    Task<> timer = Delay(TimeSpan::FromSeconds(timeoutInSeconds));
    Task<BannerLoadResult> load = _provider->LoadBanner(placement, size, position);
    co_await WhenAny({timer, load});
    // The timer wins a tie: a load that finishes together with it still counts as late. The
    // provider's load is not cancelled here.
    if (timer.IsCompleted() || !load.IsCompleted()) {
        Internal_OnBannerAdError("Timeout loading banner", 0);
        throw BannerLoadTimeoutException();
    }
    const BannerLoadResult& result = load.Result();
    if (result.loaded) {
        // Stored before the listeners are told, so that one of them can already call `ShowBanner`.
        _loadedBanner.emplace(placement, size, position);
        _loadedBanner->LoadTimeMS = watch.ElapsedMilliseconds();
        Internal_OnBannerAdLoaded(_loadedBanner->LoadTimeMS);
        co_return *_loadedBanner;
    }
    // A provider may fail without giving an error; listeners then get code 0.
    const AdError error = result.error.value_or(AdError(0, "unknown"));
    Internal_OnBannerAdError(error.ErrorType(), error.ErrorCode());
    throw BannerLoadErrorException(error.ToString());
}

// Showing without a banner is an error, while hiding or destroying without one does nothing.
void AdManager::ShowBanner() {
    ThrowIfNotInitialized();
    if (!_loadedBanner) throw NoBannerLoadedException();
    _provider->ShowBanner();
}

void AdManager::HideBanner() {
    ThrowIfNotInitialized();
    if (_loadedBanner) _provider->HideBanner();
}

void AdManager::DestroyBanner() {
    ThrowIfNotInitialized();
    if (_loadedBanner) _provider->DestroyBanner();
    // From here on `ShowBanner` throws until another load succeeds.
    _loadedBanner.reset();
}

// For banners the provider alone decides; the client conditions are not consulted.
bool AdManager::IsBannerAdCapped(std::string_view placement) {
    if (!_isInitialized) return true;
    return _provider->IsBannerCapped(std::string(placement));
}

// Skips `Initialize`, so nothing is linked to the provider and analytics is not subscribed. The
// configuration is a default one, which lets the capping checks run.
std::unique_ptr<AdManager> AdManager::ForTesting(Shared<BaseAdManagerProvider> provider, bool setAsInitialized) {
    auto manager = std::make_unique<AdManager>();
    manager->_provider = std::move(provider);
    manager->_isInitialized = setAsInitialized;
    manager->_configuration = MakeShared<AdConfiguration>();
    return manager;
}

// Listens to the manager's own notifications and not the provider's, so analytics gets what any
// other listener gets, after the move to the main thread.
void AdManager::SubscribeAnalytics() {
    OnRewardedAdRequested.Add(this, [this] {
        // With automatic loading on, rewarded requests are not posted; the other two kinds are
        // posted either way.
        if (_isAutoLoadDisabled) AnalyticsWrapper::PostAdRequestedEvent(kRewardedUnit);
    });
    OnInterstitialAdRequested.Add(this, [] { AnalyticsWrapper::PostAdRequestedEvent(kInterstitialUnit); });
    OnBannerAdRequested.Add(this, [] { AnalyticsWrapper::PostAdRequestedEvent(kBannerUnit); });
    OnRewardedAdLoaded.Add(this,
                           [](int64_t ms) { AnalyticsWrapper::PostAdLoadedEvent(kRewardedUnit, LoadTime32(ms)); });
    OnInterstitialAdLoaded.Add(
        this, [](int64_t ms) { AnalyticsWrapper::PostAdLoadedEvent(kInterstitialUnit, LoadTime32(ms)); });
    OnBannerAdLoaded.Add(this, [](int64_t ms) { AnalyticsWrapper::PostAdLoadedEvent(kBannerUnit, LoadTime32(ms)); });
    OnRewardedAdError.Add(
        this, [](const std::string& type, int code) { AnalyticsWrapper::PostAdErrorEvent(kRewardedUnit, type, code); });
    OnInterstitialAdError.Add(this, [](const std::string& type, int code) {
        AnalyticsWrapper::PostAdErrorEvent(kInterstitialUnit, type, code);
    });
    OnBannerAdError.Add(
        this, [](const std::string& type, int code) { AnalyticsWrapper::PostAdErrorEvent(kBannerUnit, type, code); });
    OnAdImpressionSuccess.Add(
        this, [](const ImpressionData& data) { AnalyticsWrapper::PostAdImpressionEvent(ToAnalytics(data)); });
}

// Each release removes one handler. With no links this does nothing, so it can be called at any
// time.
void AdManager::UnlinkProvider() {
    for (Hold& link : _providerLinks)
        link.Release();
    _providerLinks.clear();
}

void AdManager::RelayOnMainThread(std::function<void()> relay) const {
    // Raised on the SDK's own thread, a relay would run the game's listeners (sound, screens, profile) beside the main
    // thread that owns that state, a data race; so what the SDK reports on its threads waits for the main thread.
    if (Scheduler::IsMainThread()) {
        // On the main thread the listeners have run by the time this returns; from any other
        // thread they run later, so the caller cannot count on it.
        relay();
    } else {
        AdDispatcher::Relay(std::move(relay));
    }
}

void AdManager::Internal_OnInitialized() {
    OnProviderInitialized.Invoke();
}

void AdManager::Internal_OnAnyAdOpened() {
    // Set before the listeners run, so that they see the new state. All kinds of ads share this
    // flag, and the latest event decides it.
    _isAdPlaying = true;
    OnAnyAdOpened.Invoke();
}

void AdManager::Internal_OnAnyAdClosed() {
    _isAdPlaying = false;
    OnAnyAdClosed.Invoke();
}

void AdManager::Internal_OnImpressionSuccess(const ImpressionData& data) {
    OnAdImpressionSuccess.Invoke(data);
}

void AdManager::Internal_OnRewardedAdLoaded(int64_t milliseconds) {
    OnRewardedAdLoaded.Invoke(milliseconds);
}

void AdManager::Internal_OnInterstitialAdLoaded(int64_t milliseconds) {
    OnInterstitialAdLoaded.Invoke(milliseconds);
}

// Called directly by `LoadBanner`, as there is no provider notification for banner loads linked
// here.
void AdManager::Internal_OnBannerAdLoaded(int64_t milliseconds) {
    OnBannerAdLoaded.Invoke(milliseconds);
}

void AdManager::Internal_OnRewardedVideoRequested() {
    OnRewardedAdRequested.Invoke();
}

void AdManager::Internal_OnInterstitialAdRequested() {
    OnInterstitialAdRequested.Invoke();
}

void AdManager::Internal_OnBannerAdRequested() {
    OnBannerAdRequested.Invoke();
}

// Linked before the provider starts, so it can reach listeners while `_isInitialized` is still
// false.
void AdManager::Internal_OnRewardedAdError(const std::string& errorType, int errorCode) {
    OnRewardedAdError.Invoke(errorType, errorCode);
}

void AdManager::Internal_OnInterstitialAdError(const std::string& errorType, int errorCode) {
    OnInterstitialAdError.Invoke(errorType, errorCode);
}

// `LoadBanner` calls this just before it throws, so listeners hear of the failure before the
// caller sees the exception.
void AdManager::Internal_OnBannerAdError(const std::string& errorType, int errorCode) {
    OnBannerAdError.Invoke(errorType, errorCode);
}

}  // namespace Brantel::Ads
