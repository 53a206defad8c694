/*
 * Simulates an ad network inside the process, with loads, shows, failures and revenue data driven
 * by timers. Each request queues entries through After; once per frame DeliverDueEvents takes
 * those that are due, changes state on the main thread, then raises the events on a separate
 * callback thread while the main thread waits. Serial numbers captured by queued entries let a
 * later request make earlier ones void. Full-screen ads go to the registered screens, which report
 * back through the Report methods, or are played out by timers if none are registered.
 */
#include "platform/sdk/ad_mediation_service.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <thread>

#include "platform/base/clock.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {
namespace {

constexpr const char* kNetworkName = "brantel_house";
constexpr double kInitSeconds = 0.1;
constexpr double kAutomaticRetrySeconds = 10;
constexpr double kShowFailureSeconds = 0.3;
constexpr double kUnseenCloseSeconds = 0.5;
constexpr int kNoFillCode = 509;
constexpr int kLoadFailureCode = 520;
constexpr int kShowFailureCode = 1022;
// Revenue of a single impression, by format.
constexpr double kRewardedRevenue = 0.0125;
constexpr double kInterstitialRevenue = 0.006;
constexpr double kBannerRevenue = 0.0004;

std::unique_ptr<AdMediationService>& Slot() {
    static std::unique_ptr<AdMediationService> service;
    return service;
}

IAdNetworkScreens*& Screens() {
    static IAdNetworkScreens* screens = nullptr;
    return screens;
}

// Atomic because the callback thread adds to it while other threads may read it.
std::atomic<int>& Uncaught() {
    static std::atomic<int> count{0};
    return count;
}

// The service goes first: its destruction joins the callback thread, so nothing can add to the
// count after it is zeroed.
const ResetStep kReset([] {
    Slot().reset();
    Screens() = nullptr;
    Uncaught() = 0;
});

// Looks at the slot instead of calling Instance, so a program that never uses ads does not get a
// service created by the frame loop.
const FrameStep kStep(FramePhase::FinishedWork, [] {
    if (Slot()) Slot()->DeliverDueEvents();
});

}  // namespace

DESCRIBE_ENUM(AdNetworkBehaviour, Fill, NoFill, LoadFailure, Slow, ShowFailure, EarlyClose);

/// The network's own thread for its callbacks. The main thread hands it a batch and waits until it is delivered.
struct AdMediationService::CallbackThread {
    CallbackThread() : thread([this] { Run(); }) {}
    ~CallbackThread() {
        {
            // The flag changes under the lock, or the thread could test it, miss the change and
            // then sleep through the notification, leaving join to wait forever.
            const std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        thread.join();
    }

    // Blocks until the last callback has returned. The callbacks may therefore touch the service
    // without racing the main thread, but one that waits for the main thread would hang both.
    void Deliver(std::vector<std::function<void()>> work) {
        std::unique_lock lock(mutex);
        batch = std::move(work);
        hasBatch = true;
        wake.notify_all();
        done.wait(lock, [this] { return !hasBatch; });
    }

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return hasBatch || stop; });
            // A batch wins over a stop request: the thread leaves only when woken with nothing to
            // deliver.
            if (!hasBatch) return;
            std::vector<std::function<void()>> work = std::move(batch);
            // Callbacks run without the lock, so their code is never executed while the mutex is
            // held.
            lock.unlock();
            for (const std::function<void()>& callback : work) {
                try {
                    callback();
                } catch (...) {
                    // A real network's thread would die of it; this one counts it, so that a test sees it.
                    ++Uncaught();
                }
            }
            lock.lock();
            // Cleared only now, not when the batch was taken, since Deliver waits on this flag and
            // would otherwise return while callbacks were still running.
            hasBatch = false;
            done.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::vector<std::function<void()>> batch;
    bool hasBatch = false;
    bool stop = false;
    // Declared last because members are initialised in this order: the thread starts running at
    // once and needs the mutex, conditions and flags to exist already.
    std::thread thread;
};

AdMediationService& AdMediationService::Instance() {
    if (!Slot()) Slot() = std::make_unique<AdMediationService>();
    return *Slot();
}

AdMediationService* AdMediationService::Current() {
    return Slot().get();
}

void AdMediationService::SetScreens(IAdNetworkScreens* screens) {
    Screens() = screens;
}

AdMediationService::AdMediationService() {
    // Numbers the instances from 1, so one made after a reset differs from its predecessor.
    static uint64_t made = 0;
    _serial = ++made;
}
// Defined here, where CallbackThread is a complete type that its unique_ptr can delete.
AdMediationService::~AdMediationService() = default;

int AdMediationService::UncaughtCallbackExceptions() const {
    return Uncaught().load();
}

double AdMediationService::Now() const {
    return Clock::MonotonicSeconds();
}

// Queues a two-part step: `apply` changes state on the main thread, `deliver` raises events on the
// callback thread, and either may be null. Nothing runs inside this call, even with a delay of 0;
// the entry waits for DeliverDueEvents, so a request never raises its event before it has
// returned.
void AdMediationService::After(double seconds, std::function<void()> apply, std::function<void()> deliver) {
    _pending.push_back({Now() + seconds, ++_order, std::move(apply), std::move(deliver)});
}

void AdMediationService::Init(std::string appKey, std::vector<std::string> adUnits) {
    _appKey = std::move(appKey);
    _adUnits = std::move(adUnits);
    After(kInitSeconds, [this] { _initialized = true; }, [this] { InitializationCompleted.Raise(); });
    // The segment event is sent only if SetSegment was called before Init. Queued second with the
    // same delay, it follows InitializationCompleted.
    if (_segment) {
        After(kInitSeconds, nullptr, [this] { SegmentReceived.Raise("default"); });
    }
    // Rewarded videos load by themselves unless manual loading is on; an interstitial has to be
    // requested.
    if (!_manualRewardedLoad && std::ranges::find(_adUnits, kRewardedVideo) != _adUnits.end()) {
        StartLoad(LoadKind::Rewarded);
    }
}

void AdMediationService::SetSegment(AdNetworkSegment segment) {
    _segment = std::move(segment);
}

void AdMediationService::ValidateIntegration() {
    ++_validations;
}

void AdMediationService::LaunchTestSuite() {}

void AdMediationService::LoadRewardedVideo() {
    StartLoad(LoadKind::Rewarded);
}

bool AdMediationService::IsRewardedVideoPlacementCapped(const std::string& placement) const {
    // One set of names serves all three formats, so capping a placement caps it for rewarded
    // videos, interstitials and banners alike.
    return Simulate.cappedPlacements.contains(placement);
}

void AdMediationService::LoadInterstitial() {
    StartLoad(LoadKind::Interstitial);
}

bool AdMediationService::IsInterstitialPlacementCapped(const std::string& placement) const {
    return Simulate.cappedPlacements.contains(placement);
}

bool AdMediationService::IsBannerPlacementCapped(const std::string& placement) const {
    return Simulate.cappedPlacements.contains(placement);
}

void AdMediationService::SetBehaviour(AdNetworkBehaviour behaviour) {
    Simulate.behaviour = behaviour;
    // Voids the rewarded and interstitial loads still in the queue, whose entries compare the
    // serial they captured with this one. The serial and the flags below must change before
    // StartLoad, which captures the serial and returns early if a load seems to be running or
    // ready. Banner loads have their own serial and carry on.
    ++_loadSerial;
    _rewardedLoading = false;
    _interstitialLoading = false;
    _interstitialReady = false;
    if (_rewardedAvailable) {
        _rewardedAvailable = false;
        After(0, nullptr, [this] { RewardedVideoAvailabilityChanged.Raise(false); });
    }
    if (!_manualRewardedLoad && std::ranges::find(_adUnits, kRewardedVideo) != _adUnits.end()) {
        StartLoad(LoadKind::Rewarded);
    }
}

// Queues the outcome of a load as the behaviour stands now; a later change of the simulated
// settings does not alter the entry. The rewarded and interstitial branches ignore a request while
// one is loading or ready, without any event, whereas each banner request replaces the one before.
void AdMediationService::StartLoad(LoadKind kind) {
    const AdNetworkBehaviour behaviour = Simulate.behaviour;
    const uint64_t load = _loadSerial;
    // Slow, ShowFailure and EarlyClose all fill; the first differs only in its delay, the other
    // two only once the ad is shown.
    const bool fills = behaviour != AdNetworkBehaviour::NoFill && behaviour != AdNetworkBehaviour::LoadFailure;
    const double seconds = behaviour == AdNetworkBehaviour::Slow ? Simulate.slowLoadSeconds : Simulate.loadSeconds;
    const AdNetworkError error = behaviour == AdNetworkBehaviour::NoFill
                                     ? AdNetworkError{kNoFillCode, "No ads to show"}
                                     : AdNetworkError{kLoadFailureCode, "The ad server could not be reached"};
    switch (kind) {
        case LoadKind::Rewarded: {
            if (_rewardedLoading || _rewardedAvailable) return;
            _rewardedLoading = true;
            if (fills) {
                After(
                    seconds,
                    [this, load] {
                        if (load == _loadSerial) _rewardedLoading = false, _rewardedAvailable = true;
                    },
                    [this, load] {
                        // Checked again although the state step has just done so: another callback
                        // delivered earlier in the same batch may have called SetBehaviour and
                        // voided this load.
                        if (load == _loadSerial) RewardedVideoAvailabilityChanged.Raise(true);
                    });
                return;
            }
            After(
                seconds,
                [this, load] {
                    if (load != _loadSerial) return;
                    _rewardedLoading = false;
                    // Left to itself, the network tries again after a while.
                    if (!_manualRewardedLoad)
                        After(kAutomaticRetrySeconds, [this] { StartLoad(LoadKind::Rewarded); }, nullptr);
                },
                [this, error, load] {
                    if (load != _loadSerial) return;
                    RewardedVideoLoadFailed.Raise(error);
                    RewardedVideoAvailabilityChanged.Raise(false);
                });
            return;
        }
        case LoadKind::Interstitial: {
            if (_interstitialLoading || _interstitialReady) return;
            _interstitialLoading = true;
            if (fills) {
                After(
                    seconds,
                    [this, load] {
                        if (load == _loadSerial) _interstitialLoading = false, _interstitialReady = true;
                    },
                    [this, load] {
                        if (load == _loadSerial) InterstitialReady.Raise(InfoFor("interstitial", ""));
                    });
                return;
            }
            After(
                seconds,
                [this, load] {
                    if (load == _loadSerial) _interstitialLoading = false;
                },
                [this, error, load] {
                    if (load == _loadSerial) InterstitialLoadFailed.Raise(error);
                });
            return;
        }
        case LoadKind::Banner: {
            // Takes a new number so that results of earlier banner loads no longer match. If two
            // loads are started in a row, only the second can raise BannerLoaded or
            // BannerLoadFailed.
            const uint64_t serial = ++_bannerSerial;
            if (fills) {
                After(
                    seconds,
                    [this, serial] {
                        if (serial == _bannerSerial) _bannerLoaded = true;
                    },
                    [this, serial, placement = _bannerPlacement] {
                        if (serial == _bannerSerial) BannerLoaded.Raise(InfoFor("banner", placement));
                    });
                return;
            }
            // Needs no state step, as LoadBanner has already cleared the loaded flag.
            After(seconds, nullptr, [this, serial, error] {
                if (serial == _bannerSerial) BannerLoadFailed.Raise(error);
            });
            return;
        }
    }
}

void AdMediationService::ShowRewardedVideo(const std::string& placement) {
    const AdNetworkInfo info = InfoFor("rewarded_video", placement);
    if (!_rewardedAvailable) {
        After(0, nullptr, [this, info] { RewardedVideoShowFailed.Raise({kNoFillCode, "No ads to show"}, info); });
        return;
    }
    // The ad is used up at once, before anything appears, so a second call right after this one
    // gets the "No ads to show" failure.
    _rewardedAvailable = false;
    After(0, nullptr, [this] { RewardedVideoAvailabilityChanged.Raise(false); });
    if (Simulate.behaviour == AdNetworkBehaviour::ShowFailure) {
        After(
            kShowFailureSeconds,
            [this] {
                // The next load starts along with the failure report, because no screen will close
                // to trigger it.
                if (!_manualRewardedLoad) StartLoad(LoadKind::Rewarded);
            },
            [this, info] { RewardedVideoShowFailed.Raise({kShowFailureCode, "The ad could not be shown"}, info); });
        return;
    }
    Present({AdNetworkScreen::Kind::Rewarded, placement, Simulate.watchSeconds,
             Simulate.behaviour == AdNetworkBehaviour::EarlyClose});
}

void AdMediationService::ShowInterstitial(const std::string& placement) {
    const AdNetworkInfo info = InfoFor("interstitial", placement);
    if (!_interstitialReady) {
        After(0, nullptr, [this, info] { InterstitialShowFailed.Raise({kNoFillCode, "No ads to show"}, info); });
        return;
    }
    _interstitialReady = false;
    if (Simulate.behaviour == AdNetworkBehaviour::ShowFailure) {
        After(kShowFailureSeconds, nullptr,
              [this, info] { InterstitialShowFailed.Raise({kShowFailureCode, "The ad could not be shown"}, info); });
        return;
    }
    Present({AdNetworkScreen::Kind::Interstitial, placement, Simulate.watchSeconds,
             Simulate.behaviour == AdNetworkBehaviour::EarlyClose});
}

void AdMediationService::Present(AdNetworkScreen screen) {
    // Creative numbers run from 0 to 999,999 and then start over at 0.
    screen.creative = _shownAds;
    _shownAds = (_shownAds + 1) % 1'000'000;
    // All state is set before the screens are called, since they may report back from within
    // ShowFullScreen and the Report methods do nothing without a current screen.
    _onScreen = screen;
    _screenRewarded = false;
    ++_screenSerial;
    if (Screens() != nullptr) {
        Screens()->ShowFullScreen(screen);
    } else {
        PlayUnseen(screen);
    }
}

// Stands in for the player when no screens are registered, by timing the same reports they would
// make. With a countdown of 30 seconds, a normal ad finishes its countdown at 30 and closes at
// 30.5; one closable at once closes at 15 and never finishes it, so it gives no reward.
void AdMediationService::PlayUnseen(const AdNetworkScreen& screen) {
    const uint64_t serial = _screenSerial;
    const double closeAt =
        screen.closableAtOnce ? screen.countdownSeconds / 2.0 : screen.countdownSeconds + kUnseenCloseSeconds;
    After(
        0,
        [this, serial] {
            // A screen closed or replaced in the meantime has raised the serial, and its remaining
            // steps do nothing.
            if (serial == _screenSerial) ReportScreenOpened();
        },
        nullptr);
    if (!screen.closableAtOnce) {
        After(
            screen.countdownSeconds,
            [this, serial] {
                if (serial == _screenSerial) ReportCountdownFinished();
            },
            nullptr);
    }
    After(
        closeAt,
        [this, serial] {
            if (serial == _screenSerial) ReportScreenClosed();
        },
        nullptr);
}

void AdMediationService::ReportScreenOpened() {
    if (!_onScreen) return;
    const bool rewarded = _onScreen->kind == AdNetworkScreen::Kind::Rewarded;
    const AdNetworkInfo info = InfoFor(rewarded ? "rewarded_video" : "interstitial", _onScreen->placement);
    ++_impressions;
    // Built now rather than at delivery, so that it keeps the count of this impression even if
    // more follow. With empty impressions simulated, listeners receive a null pointer.
    const std::shared_ptr<const AdNetworkImpression> impression =
        Simulate.sendsEmptyImpressions ? nullptr : std::make_shared<AdNetworkImpression>(ImpressionFor(info));
    After(0, nullptr, [this, rewarded, info, impression] {
        if (rewarded) {
            RewardedVideoOpened.Raise(info);
        } else {
            InterstitialOpened.Raise(info);
        }
        ImpressionDataReady.Raise(impression);
    });
}

void AdMediationService::ReportCountdownFinished() {
    // Only a rewarded video pays out, and only once per screen, however often the end of its
    // countdown is reported.
    if (!_onScreen || _onScreen->kind != AdNetworkScreen::Kind::Rewarded || _screenRewarded) return;
    _screenRewarded = true;
    const AdNetworkInfo info = InfoFor("rewarded_video", _onScreen->placement);
    const AdNetworkReward reward{_onScreen->placement, "Reward", 1};
    After(0, nullptr, [this, reward, info] { RewardedVideoRewarded.Raise(reward, info); });
}

void AdMediationService::ReportScreenClosed() {
    if (!_onScreen) return;
    const bool rewarded = _onScreen->kind == AdNetworkScreen::Kind::Rewarded;
    const AdNetworkInfo info = InfoFor(rewarded ? "rewarded_video" : "interstitial", _onScreen->placement);
    // The info was taken beforehand because it needs the placement held here. Once this is empty a
    // second close report is ignored, and the new serial voids any timed steps left over.
    _onScreen.reset();
    ++_screenSerial;
    After(0, nullptr, [this, rewarded, info] {
        if (rewarded) {
            RewardedVideoClosed.Raise(info);
        } else {
            InterstitialClosed.Raise(info);
        }
    });
    // Queued after the closed event, so listeners hear of the close before the next ad becomes
    // available.
    if (rewarded && !_manualRewardedLoad) StartLoad(LoadKind::Rewarded);
}

void AdMediationService::LoadBanner(const AdNetworkBannerSize& size, AdNetworkBannerPosition position,
                                    const std::string& placement) {
    // The fields are set before StartLoad, which captures the placement, and before DisplayBanner,
    // which does nothing without a size.
    _bannerSize = size;
    _bannerPosition = position;
    _bannerPlacement = placement;
    _bannerLoaded = false;
    _bannerCreative = _shownBanners;
    _shownBanners = (_shownBanners + 1) % 1'000'000;
    StartLoad(LoadKind::Banner);
    // A new banner shows at once, as the network's do.
    DisplayBanner();
}

void AdMediationService::HideBanner() {
    _bannerShown = false;
    // An empty position tells the screens to take the banner away. The size stays, so
    // DisplayBanner can bring the same banner back, and a load in progress goes on.
    if (Screens() != nullptr && _bannerSize) Screens()->SetBanner(std::nullopt, *_bannerSize, _bannerCreative);
}

void AdMediationService::DisplayBanner() {
    if (!_bannerSize) return;
    _bannerShown = true;
    if (Screens() != nullptr) Screens()->SetBanner(_bannerPosition, *_bannerSize, _bannerCreative);
}

void AdMediationService::DestroyBanner() {
    // Hiding comes first because it passes the size to the screens and would skip them once the
    // size is reset. The size also marks that a banner exists: after this, DisplayBanner has no
    // effect until the next LoadBanner.
    HideBanner();
    _bannerSize.reset();
    _bannerLoaded = false;
    ++_bannerSerial;
}

AdNetworkInfo AdMediationService::InfoFor(const std::string& adUnit, const std::string& placement) const {
    return {adUnit, kNetworkName, placement};
}

AdNetworkImpression AdMediationService::ImpressionFor(const AdNetworkInfo& info) const {
    AdNetworkImpression impression;
    // ReportScreenOpened raises the count before calling this, so the first impression is
    // "auction-1".
    impression.auctionId = Format("auction-{0}", _impressions);
    impression.adUnit = info.adUnit;
    impression.adNetwork = info.adNetwork;
    impression.instanceName = "house";
    impression.instanceId = "0";
    impression.country = "ZZ";
    impression.placement = info.placement;
    impression.revenue = info.adUnit == "rewarded_video" ? kRewardedRevenue
                         : info.adUnit == "interstitial" ? kInterstitialRevenue
                                                         : kBannerRevenue;
    impression.precision = "ESTIMATED";
    impression.segmentName = _segment ? "default" : "";
    // This impression's revenue times the number of impressions so far, of either full-screen
    // format: a third one that is an interstitial gives 0.006 * 3 = 0.018.
    impression.lifetimeRevenue = *impression.revenue * _impressions;
    impression.allData = "{\"adUnit\":\"" + info.adUnit + "\",\"placement\":\"" + info.placement + "\"}";
    return impression;
}

void AdMediationService::DeliverDueEvents() {
    if (_pending.empty()) return;
    const double now = Now();
    std::vector<std::function<void()>> batch;
    // What falls due while applying (a retry of no delay) waits for the next frame.
    std::vector<Pending> due;
    // Due entries leave the queue before any of them runs, because a state step may call After,
    // which adds to the queue and could move its storage during the walk.
    std::erase_if(_pending, [&](Pending& pending) {
        if (pending.due > now) return false;
        due.push_back(std::move(pending));
        return true;
    });
    // The order number settles equal times, which the sort alone would leave in no fixed order;
    // entries queued first run first.
    std::ranges::sort(
        due, [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    // All state steps run before the first event is raised, so a callback sees the state after the
    // whole batch, not just after its own step.
    for (Pending& pending : due) {
        if (pending.apply) pending.apply();
        if (pending.deliver) batch.push_back(std::move(pending.deliver));
    }
    if (!batch.empty()) RunOnCallbackThread(std::move(batch));
}

void AdMediationService::RunOnCallbackThread(std::vector<std::function<void()>> batch) {
    // The thread is created with the first batch, so a service that has raised no event has none.
    if (!_thread) _thread = std::make_unique<CallbackThread>();
    _thread->Deliver(std::move(batch));
}

}  // namespace Brantel
