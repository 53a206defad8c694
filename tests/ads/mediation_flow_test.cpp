/*
 * Runs the ad manager against a simulated mediation network, from user data and configuration
 * through request, play and close. Start subscribes to the manager's events and initializes it;
 * Request then waits for an ad to be there, and Watch creates and plays it. Results come back by
 * two routes, the listener for one ad and the manager's events for any ad, and the tests compare
 * the two. The network calls back from a thread of its own, so what runs on the main thread is
 * checked too. Manager, network and dispatcher queue are shared by the whole process, so teardown
 * order matters.
 */
#include <gtest/gtest.h>

#include <ranges>
#include <thread>

#include "ads/ad_manager.h"
#include "ads/configuration/ad_configuration.h"
#include "ads/services/ad_dispatcher.h"
#include "ads/utility/ad_exceptions.h"
#include "platform/assets/catalog.h"
#include "platform/base/describe.h"
#include "platform/scene/frame_time.h"
#include "platform/sdk/ad_mediation_service.h"
#include "platform/sdk/ad_verification_service.h"
#include "tests/support/expect_log.h"
#include "tests/support/pump.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Ads {
namespace {

using namespace Testing;

// Two different app keys let a test see which configuration a user was given. The limit of three
// seconds applies to rewarded ads and interstitials alike, so a request without fill is answered
// soon.
constexpr const char* kConfiguration = R"({ "type": "MediationAdConfiguration",
    "adultAndroidAppKey": "house-adult", "childAndroidAppKey": "house-child", "banner": true,
    "rewardedAdRequestConfig": { "requestTimeout": 3 }, "interstitialRequestConfig": { "requestTimeout": 3 } })";

/// Hears an ad's end, and where and when it heard it.
class RecordingListener final : public Component, public IRewardedAdListener, public IInterstitialListener {
    DESCRIBED(RecordingListener);

public:
    // Every call is kept rather than just the last, so that a second payment for the same ad would
    // show up as a second entry.
    void OnRewardedAdClosed(RewardedAdStatus status, const std::optional<Placement>& placement) override {
        closes.emplace_back(status, placement);
        Heard();
    }
    void OnRewardedAdWatchFailure() override {
        // Rewarded ads and interstitials share this counter.
        ++failures;
        Heard();
    }
    void OnInterstitialClosed(InterstitialStatus status) override {
        interstitialCloses.push_back(status);
        Heard();
    }
    void OnInterstitialWatchFailure() override {
        ++failures;
        Heard();
    }

    std::vector<std::pair<RewardedAdStatus, std::optional<Placement>>> closes;
    std::vector<InterstitialStatus> interstitialCloses;
    int failures = 0;
    // Until a first call this equals no running thread, so comparing it with the main thread also
    // fails if nothing was heard.
    std::thread::id thread;
    double heardAt = 0;

private:
    // Keeps the thread and time of the latest call only; a test that reads them should expect a
    // single one.
    void Heard() {
        thread = std::this_thread::get_id();
        heardAt = Clock::MonotonicSeconds();
    }
};

DESCRIBE(RecordingListener) {}

class MediationFlowTest : public SceneFixture {
protected:
    // The configuration has to be in the catalog before the manager is initialized, and the
    // constructor runs ahead of any test body.
    MediationFlowTest() { Catalog::AddInline("GeneratedBuildResources/AdConfiguration", "asset", kConfiguration); }

    void TearDown() override {
        // The manager goes first, because its event handlers hold a pointer to this fixture. Then
        // the dispatcher drops calls still waiting for the listener, and only after that does the
        // scene with the listener in it go. The catalog entry is removed last, since it would
        // otherwise stay for other tests.
        AdManager::ResetInstance();
        AdDispatcher::Clear();
        SceneFixture::TearDown();
        Catalog::Remove("GeneratedBuildResources/AdConfiguration");
    }

    // Sets up a user of the given age and consent and initializes the manager. Handlers are added
    // before Initialize so that nothing raised during the start is missed. Call it once for each
    // manager instance: a second call would add the handlers again, and every event would be
    // recorded twice.
    AdManager& Start(int age = 30, bool consent = true, bool forceChild = false) {
        auto user = MakeShared<AdUserData>("player-1", 40, age, 0, consent, DateTime::Utc(2024, 1, 1));
        user->ForceCOPPAOnlyConfiguration = forceChild;
        AdManager& ads = AdManager::Instance();
        ads.OnAnyAdOpened.Add(&ads, [this] { events.push_back("opened"); });
        ads.OnAnyAdClosed.Add(&ads, [this] {
            events.push_back("closed");
            // Once false it stays false, so one close on another thread is enough to fail the
            // check, whatever follows.
            closedOnMainThread = closedOnMainThread && std::this_thread::get_id() == _mainThread;
        });
        ads.OnRewardedAdError.Add(&ads, [this](const std::string& type, int) { events.push_back("error " + type); });
        ads.OnAdImpressionSuccess.Add(&ads, [this](const ImpressionData& data) { impressions.push_back(data); });
        ads.Initialize(Log(LogChannels::Engine("AdManagerTest", LogLevel::Error)), user, false);
        return ads;
    }

    AdMediationService& Network() { return AdMediationService::Instance(); }

    /// Requests a rewarded ad and waits for the answer.
    std::optional<AdResponse> Request(const std::string& placement, RequestType type = RequestType::Single) {
        std::optional<AdResponse> answer;
        AdManager::Instance().RequestRewardedAd(placement, type, std::nullopt,
                                                AdResponseCallback([&answer](const AdResponse& r) { answer = r; }));
        // The outcome of the wait is not needed: if no answer comes, the optional is still empty
        // and is returned that way.
        static_cast<void>(RunUntil([&] { return answer.has_value(); }, 60 * 60));
        return answer;
    }

    // Expects an ad to be loaded already, usually through Request. That Play returns true means
    // only that the show was begun; a show that fails afterwards is reported to the listener.
    Shared<AbstractRewardedAd> Watch(const std::string& placement) {
        const Shared<AbstractRewardedAd> ad = AdManager::Instance().CreateRewardedAd(placement, _listener.Get());
        EXPECT_TRUE(AdManager::Instance().Play(ad));
        return ad;
    }

    Ref<RecordingListener> _listener = Spawn<RecordingListener>("listener");
    // Taken while the fixture is being built, which happens on the thread that runs the test.
    std::thread::id _mainThread = std::this_thread::get_id();
    std::vector<std::string> events;
    std::vector<ImpressionData> impressions;
    bool closedOnMainThread = true;
};

TEST_F(MediationFlowTest, ARewardedAdWatchedToItsEndPaysOnceOnTheMainThread) {
    AdManager& ads = Start();
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(Network().AppKey(), "house-adult");
    const std::optional<AdResponse> answer = Request("ReviveWithAd");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Status, ResponseStatus::Success);

    const Shared<AbstractRewardedAd> ad = Watch("ReviveWithAd");
    EXPECT_TRUE(ads.IsAdPlaying());
    EXPECT_TRUE(ads.IsRewardedAdPlaying());
    ASSERT_TRUE(RunUntil([&] { return !_listener->closes.empty(); }, 60 * 10));
    // Sixty more frames give a second close or payment time to arrive before the entries are
    // counted.
    RunFrames(60);
    ASSERT_EQ(_listener->closes.size(), 1u);
    EXPECT_EQ(_listener->closes[0].first, RewardedAdStatus::Success);
    ASSERT_TRUE(_listener->closes[0].second);
    EXPECT_EQ(_listener->closes[0].second->getPlacementName(), "ReviveWithAd");
    EXPECT_EQ(_listener->thread, _mainThread);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_TRUE(closedOnMainThread);
    EXPECT_FALSE(ads.IsAdPlaying());
    EXPECT_FALSE(ads.IsRewardedAdPlaying());
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].AdUnit, "rewarded_video");
    EXPECT_GE(impressions[0].AdDisplayTimeMS, 0);
    EXPECT_EQ(Network().UncaughtCallbackExceptions(), 0);
}

TEST_F(MediationFlowTest, AnAdClosedEarlyReportsFailureTwoSecondsAfterTheClose) {
    Start();
    Network().SetBehaviour(AdNetworkBehaviour::EarlyClose);
    ASSERT_EQ(Request("ReviveWithAd")->Status, ResponseStatus::Success);
    // Read before the ad is played, so the measured span covers the whole show and the wait after
    // it.
    const double playedAt = Clock::MonotonicSeconds();
    Watch("ReviveWithAd");
    ASSERT_TRUE(RunUntil([&] { return !_listener->closes.empty(); }, 60 * 10));
    EXPECT_EQ(_listener->closes[0].first, RewardedAdStatus::Failure);
    // A placement comes only with a reward, so a failed watch has none.
    EXPECT_FALSE(_listener->closes[0].second);
    // Unseen, the network closes it halfway through its five seconds; the close then waits for a late reward.
    EXPECT_NEAR(_listener->heardAt - playedAt, 2.5 + 2.0, 0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(MediationFlowTest, NoFillAnswersTimeOutAndAFailedShowTellsTheListener) {
    AdManager& ads = Start();
    Network().SetBehaviour(AdNetworkBehaviour::NoFill);
    RunSeconds(2);  // The load that the network began by itself fails.
    // The network has nothing to give, so the request runs into the configured three seconds. The
    // caller hears Timeout, while the network's own failure shows only as an error event.
    EXPECT_EQ(Request("DoubleCoins")->Status, ResponseStatus::Timeout);
    EXPECT_EQ(events.front(), "error load_fail");

    // Loading works again from here and only the show fails, which is why the request succeeds and
    // Play still returns true.
    Network().SetBehaviour(AdNetworkBehaviour::ShowFailure);
    ASSERT_EQ(Request("DoubleCoins", RequestType::Multiple)->Status, ResponseStatus::Success);
    const ExpectError logged("rewarded video ad show failed");
    Watch("DoubleCoins");
    ASSERT_TRUE(RunUntil([&] { return _listener->failures == 1; }, 60 * 5));
    RunFrames(10);
    // A show that fails counts as a watch failure and not as a close for the listener. The manager
    // still raises its closed event, so code that waits for the end of the ad is not left hanging.
    EXPECT_TRUE(_listener->closes.empty());
    EXPECT_EQ(events.back(), "closed");
    EXPECT_EQ(std::count(events.begin(), events.end(), "error show_fail"), 1);
    EXPECT_FALSE(ads.IsAdPlaying());
}

TEST_F(MediationFlowTest, AMissingImpressionReportIsCaughtWhereTheNetworkCallsAndTheAdStillPays) {
    Start();
    Network().Simulate.sendsEmptyImpressions = true;
    ASSERT_EQ(Request("ReviveWithAd")->Status, ResponseStatus::Success);
    const ExpectError logged("impression event received with null data");
    Watch("ReviveWithAd");
    ASSERT_TRUE(RunUntil([&] { return !_listener->closes.empty(); }, 60 * 10));
    // The exception is logged inside the callback and does not reach the network, whose count of
    // uncaught ones stays at zero. The loss of the impression therefore does not stop the reward.
    EXPECT_EQ(logged.Count(), 1);
    EXPECT_EQ(_listener->closes[0].first, RewardedAdStatus::Success);
    EXPECT_EQ(Network().UncaughtCallbackExceptions(), 0);
}

TEST_F(MediationFlowTest, AFullDispatcherCostsTheListenerCallButNotTheEndOfTheAd) {
    AdManager& ads = Start();
    ASSERT_EQ(Request("ReviveWithAd")->Status, ResponseStatus::Success);
    Watch("ReviveWithAd");
    // The reward comes before the close, so the close is handled on the network's thread at once.
    ASSERT_TRUE(RunUntil([&] { return Network().OnScreen() && Clock::MonotonicSeconds() > 0; }, 10));
    // The ad should still be open at this point. A close handled before the slots are filled would
    // get its listener call into the queue.
    RunSeconds(5.2);
    AdDispatcher dispatcher;
    const ExpectError logged("queue is at capacity");
    // The main thread takes one a frame, after the network's callbacks of that frame; keep all four slots taken.
    for (int frame = 0; frame < 60 && logged.Count() == 0; ++frame) {
        // Topped up before every frame, because each frame frees one slot. The loop stops at the
        // capacity, as one more Enqueue would throw here instead of in the code that handles the
        // close.
        while (AdDispatcher::QueuedCount() < AdDispatcher::kCapacity)
            dispatcher.Enqueue([] {});
        RunFrames(1);
    }
    ASSERT_EQ(logged.Count(), 1);
    // Ten frames are more than enough to run the four fillers and anything behind them, so an
    // empty list of closes means that the listener call was dropped and not merely late.
    RunFrames(10);
    EXPECT_EQ(Network().UncaughtCallbackExceptions(), 0);
    EXPECT_TRUE(_listener->closes.empty());
    EXPECT_FALSE(ads.IsAdPlaying()) << "the game would stay muted";
    EXPECT_EQ(events.back(), "closed");
}

TEST_F(MediationFlowTest, ChildrenAndMissingConsentGetTheChildAndOptOutFlags) {
    // The flags follow from three inputs. The child flag, the second consent argument and coppa go
    // together, and are true at 12 and 14 but not at 17. The first consent argument is false
    // without consent, and also at 12 although consent was given; do_not_sell is its opposite. The
    // device id is opted out for a child or without consent. Forcing changes only the key: the
    // user of 30 gets the child key with every child flag false.
    struct Case {
        int age;
        bool consent;
        bool force;
        const char* key;
        const char* child;
        const char* optOut;
        const char* doNotSell;
        std::vector<std::string> consentCall;
        bool coppa;
    };
    const std::vector<Case> cases{
        {12, true, false, "house-child", "true", "true", "true", {"false", "true"}, true},
        {14, true, false, "house-child", "true", "true", "false", {"true", "true"}, true},
        {30, true, true, "house-child", "false", "false", "false", {"true", "false"}, false},
        {17, false, false, "house-adult", "false", "true", "true", {"false", "false"}, false},
    };
    for (const Case& c : cases) {
        // An initialized manager ignores further user data, so each case needs a fresh instance.
        AdManager::ResetInstance();
        Start(c.age, c.consent, c.force);
        AdMediationService& network = Network();
        EXPECT_EQ(network.AppKey(), c.key) << c.age;
        EXPECT_EQ(network.MetaData().at("is_child_directed"), c.child) << c.age;
        EXPECT_EQ(network.MetaData().at("network_a_child_directed_treatment"), c.child) << c.age;
        EXPECT_EQ(network.MetaData().at("is_deviceid_optout"), c.optOut) << c.age;
        EXPECT_EQ(network.MetaData().at("do_not_sell"), c.doNotSell) << c.age;
        // Searched from the end, so that the call found is the latest and not one that an earlier
        // case may have left in the list.
        const auto call = std::ranges::find_if(network.NativeCalls() | std::views::reverse, [](const auto& each) {
            return each.className == "com.network_c.ConsentApi";
        });
        ASSERT_NE(call, (network.NativeCalls() | std::views::reverse).end());
        // The settings patch has to be the last native call, after consent has been passed on.
        EXPECT_EQ(network.NativeCalls().back().className, "com.network_i.SettingsPatch");
        EXPECT_EQ(call->arguments, c.consentCall) << c.age;
        EXPECT_EQ(AdVerificationService::Instance().Config().coppa, c.coppa) << c.age;
        EXPECT_EQ(AdVerificationService::Instance().AppKey(), c.key) << c.age;
    }
}

TEST_F(MediationFlowTest, RefusesToStartWithoutValidUserDataAndOnlyOnce) {
    AdManager& ads = AdManager::Instance();
    const Log log(LogChannels::Engine("AdManagerTest", LogLevel::Error));
    // Before the start every question has a cautious answer: the placement counts as capped, and a
    // request throws at once.
    EXPECT_TRUE(ads.IsRewardedAdCapped("ReviveWithAd"));
    EXPECT_THROW(ads.RequestRewardedAd("ReviveWithAd", RequestType::Single, std::nullopt, nullptr),
                 AdManagerNotInitialized);
    // LoadBanner does not throw itself; the exception is kept in the task and comes out when that
    // is awaited.
    const Task<BannerData> banner = ads.LoadBanner("Menu", BannerSize::STANDARD(), BannerPosition::Bottom);
    EXPECT_THROW(Await(banner), AdManagerNotInitialized);
    {
        const ExpectError noUser("You must pass user data when initializing the ad manager.");
        ads.Initialize(log, nullptr, false);
        const ExpectError idError("UserId cannot be empty or null");
        const ExpectError ageError("Age must be between 0 and 200");
        const ExpectError invalid("Invalid user data given. Check logs for more info.");
        ads.Initialize(log, MakeShared<AdUserData>("", 1, 250, 0, true, DateTime::Utc(2024, 1, 1)), false);
        // The missing user logs one error. The second user logs three: one for the empty id, one
        // for the age of 250 and one that sums them up. Both mistakes are reported together
        // instead of stopping at the first.
        EXPECT_EQ(noUser.Count() + idError.Count() + ageError.Count() + invalid.Count(), 4);
    }
    EXPECT_FALSE(ads.IsInitialized());
    Start();
    EXPECT_TRUE(ads.IsInitialized());
    // Valid data this time, but the manager is already running, so the user of the first start
    // stays.
    ads.Initialize(log, MakeShared<AdUserData>("other", 1, 30, 0, true, DateTime::Utc(2024, 1, 1)), false);
    EXPECT_EQ(Network().UserId(), "player-1");
}

TEST_F(MediationFlowTest, OnlyTheLatestAdOfAPlacementWaitsReady) {
    AdManager& ads = Start();
    const Shared<AbstractRewardedAd> first = ads.CreateRewardedAd("Coins", _listener.Get());
    // The second ad takes the place of the first, as the ready list holds one ad for a placement.
    const Shared<AbstractRewardedAd> second = ads.CreateRewardedAd("Coins", _listener.Get());
    ASSERT_EQ(ads.ReadyRewardedVideos().size(), 1u);
    EXPECT_EQ(ads.ReadyRewardedVideos().front(), second);
    // The waiting ad is a rewarded one, and interstitials are looked up separately even under the
    // same placement name.
    EXPECT_FALSE(ads.PlayLoadedInterstitial("Coins"));
    // Nothing was requested here; the two seconds leave time for the load that the network begins
    // by itself.
    RunSeconds(2);
    EXPECT_TRUE(ads.PlayLoadedRewardedVideo("Coins"));
    EXPECT_TRUE(ads.ReadyRewardedVideos().empty());
    ASSERT_TRUE(RunUntil([&] { return !_listener->closes.empty(); }, 60 * 10));
    const ExpectError stale("Cannot play rewarded ad when it isn't ready");
    // An ad can be played once. Trying again logs an error and must leave the playing flags and
    // the events untouched, so the list below still has a single pair.
    EXPECT_FALSE(ads.Play(second));
    RunFrames(2);
    EXPECT_FALSE(ads.IsAdPlaying());
    EXPECT_FALSE(ads.IsRewardedAdPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(MediationFlowTest, AnInterstitialPlaysAndClosesWithSuccess) {
    AdManager& ads = Start();
    std::optional<AdResponse> answer;
    ads.RequestInterstitial("ReturnFromRun", RequestType::Single, std::nullopt,
                            AdResponseCallback([&answer](const AdResponse& r) { answer = r; }));
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 60 * 10));
    ASSERT_EQ(answer->Status, ResponseStatus::Success);
    // The result is not kept, since the manager itself holds the ad until it is played by its
    // placement name.
    ads.CreateInterstitial("ReturnFromRun", _listener.Get());
    EXPECT_TRUE(ads.HasInterstitialReady("ReturnFromRun"));
    EXPECT_TRUE(ads.PlayLoadedInterstitial("ReturnFromRun"));
    ASSERT_TRUE(RunUntil([&] { return !_listener->interstitialCloses.empty(); }, 60 * 10));
    EXPECT_EQ(_listener->interstitialCloses[0], InterstitialStatus::Success);
    // Interstitials raise the same opened and closed events as rewarded ads; only the ad unit of
    // the impression tells them apart.
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].AdUnit, "interstitial");
}

TEST_F(MediationFlowTest, BannersLoadTimeOutOrFailThroughTheirTask) {
    AdManager& ads = Start();
    int64_t loadedMs = -1;
    std::vector<std::pair<std::string, int>> errors;
    ads.OnBannerAdLoaded.Add(&ads, [&](int64_t ms) { loadedMs = ms; });
    ads.OnBannerAdError.Add(&ads, [&](const std::string& type, int code) { errors.emplace_back(type, code); });

    Task<BannerData> load = ads.LoadBanner("Menu", BannerSize::STANDARD(), BannerPosition::Bottom);
    // Only one banner load may run at a time. The refusal comes through the second task and leaves
    // the first load to finish.
    Task<BannerData> overlapping = ads.LoadBanner("Menu", BannerSize::STANDARD(), BannerPosition::Top);
    EXPECT_THROW(Await(overlapping), BannerLoadOperationInProgressException);
    ASSERT_TRUE(RunUntil([&] { return load.IsCompleted(); }, 60 * 5));
    EXPECT_NEAR(load.Result().LoadTimeMS, 1000, 100);
    EXPECT_EQ(loadedMs, load.Result().LoadTimeMS);
    // Loading and showing are separate steps, so a loaded banner stays hidden until ShowBanner is
    // called.
    EXPECT_FALSE(Network().IsBannerShown());
    ads.ShowBanner();
    EXPECT_TRUE(Network().IsBannerShown());

    Network().SetBehaviour(AdNetworkBehaviour::NoFill);
    const ExpectError failed("Banner Ad load fail");
    load = ads.LoadBanner("Menu", BannerSize::STANDARD(), BannerPosition::Bottom);
    ASSERT_TRUE(RunUntil([&] { return load.IsCompleted(); }, 60 * 5));
    // The failed load has also given up the banner that was loaded and shown before.
    EXPECT_FALSE(ads.GetLoadedBanner());
    try {
        static_cast<void>(load.Result());
        ADD_FAILURE() << "loaded";
    } catch (const BannerLoadErrorException& error) {
        // The message joins the code and the text of the network's error, which the error event
        // passes on separately.
        EXPECT_EQ(error.Message(), "509 : No ads to show");
    }

    Network().SetBehaviour(AdNetworkBehaviour::Slow);
    // The last argument limits the load to three seconds, and the slow network does not make it in
    // that time.
    load = ads.LoadBanner("Menu", BannerSize::STANDARD(), BannerPosition::Bottom, 3);
    ASSERT_TRUE(RunUntil([&] { return load.IsCompleted(); }, 60 * 5));
    EXPECT_THROW(static_cast<void>(load.Result()), BannerLoadTimeoutException);
    // Two entries for three failed loads: the overlapping load was refused without an error event,
    // and a timeout has code 0.
    EXPECT_EQ(errors,
              (std::vector<std::pair<std::string, int>>{{"No ads to show", 509}, {"Timeout loading banner", 0}}));
    EXPECT_THROW(ads.ShowBanner(), NoBannerLoadedException);
}

}  // namespace
}  // namespace Brantel::Ads
