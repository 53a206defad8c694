/*
 * Runs the analytics path from posting to upload, with a fake collector in place of the server.
 * Start installs settings, storage and a token source and then initialises the manager, which
 * begins a session. Posted events are queued, appended to the log and sent by a flush that
 * advances with the frames, so cases call Settle or Flush before they look at the collector. The
 * listener plays the app losing focus, pausing and quitting, and the test clock supplies the time.
 */
#include <thread>

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "libs/analytics/analytics_event.h"
#include "libs/analytics/analytics_manager.h"
#include "libs/analytics/analytics_service.h"
#include "libs/analytics/analytics_settings.h"
#include "libs/analytics/backends.h"
#include "libs/analytics/generated/app_events.h"
#include "libs/analytics/generated/project_common_group_parameters.h"
#include "libs/analytics/persistent_event_log.h"
#include "libs/analytics/session_handler.h"
#include "libs/core/gzip.h"
#include "libs/http/http_requester.h"
#include "platform/assets/app_folders.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using namespace Analytics;
using testing::ElementsAre;

/// Answers each upload with the next status of its list, 200 when the list is empty.
struct FakeCollector : IHttpRequester {
    Task<HttpResponse> Request(HttpRequest request, CancellationToken) override {
        // Recorded before the outcome is decided, so refused and failed attempts are counted as
        // well.
        requests.push_back(request);
        if (down) throw OfflineException("down");
        int status = 200;
        if (!statuses.empty()) {
            status = statuses.front();
            statuses.erase(statuses.begin());
        }
        co_return HttpResponse{.status = status};
    }

    /// The names of the events of every upload, in order.
    std::vector<std::string> Names(bool acceptedOnly = true) const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < requests.size(); ++i) {
            if (acceptedOnly && i < answered.size() && answered[i] != 200) continue;
            const HttpRequest& request = requests[i];
            // A compressed body is told by its header alone, so both kinds of upload can be read
            // here.
            const std::string body =
                request.headers.Find("Content-Encoding") ? Gzip::Decompress(request.body) : request.body;
            const nlohmann::json chunk = nlohmann::json::parse(body);
            for (const auto& event : chunk["events"])
                names.push_back(event["event_name"]);
        }
        return names;
    }

    bool down = false;
    std::vector<int> statuses;
    std::vector<int> answered;
    std::vector<HttpRequest> requests;
};

struct FixedStorage : IDataStorage {
    std::string UserID() const override { return "user-1"; }
    int32_t SessionNo() const override { return sessionNo; }
    void SetSessionNo(int32_t value) override { sessionNo = value; }
    int32_t SampleValue() const override { return sampleValue; }
    int32_t sessionNo = 0;
    int32_t sampleValue = 30;
};

struct TestListener : IAppStateListener {};

class PipelineTest : public SceneFixture {
protected:
    void Start(bool compression = false) {
        auto project = MakeShared<AnalyticsProjectSettings>();
        // Settings, storage and token source have to be in place before InitializeAnalytics, whose
        // session start is uploaded without a further call. The slash that ends the address is not
        // doubled in the final one.
        project->BaseURL = "https://collector.test/";
        project->SampledEvents.Add("rare", 25);
        AnalyticsManager::SetSettingsForTesting(project, storage);
        // Assigned for false as well, so that the choice of an earlier test cannot carry over.
        Settings::Fetch<AnalyticsPackageSettings>()->UseCompressionForFlush = compression;
        HttpBackend::SetIdentityTokenSource([](std::string& token) { token = "player-token"; });
        AnalyticsManager::InitializeAnalytics(listener, {"com.test", "2.0", "Test", collector});
    }
    /// Appends what was queued and lets a flush run to its end.
    void Settle() {
        // Appends come first: a flush can send only what has reached the log, and it needs frames
        // to go on.
        AnalyticsManager::Service()->WaitForAppends();
        RunFrames(20, 0);
    }
    /// Uploads what has been posted.
    void Flush() {
        // Lets the posted events reach the log and a running flush end, so that the next call
        // starts one of its own. The second Settle sees that one through, as the call does not
        // wait for it.
        Settle();
        AnalyticsManager::FlushEventsToServer();
        Settle();
    }
    // Static, so that a thread can post without holding the fixture.
    static void Post(const std::string& name) {
        Generated::UiTooltipParameters parameters;
        parameters.SetName(name);
        AnalyticsManager::PostEvent(name, parameters);
    }
    PersistentAnalyticsEventLog& Log() { return *AnalyticsManager::Service()->EventLog(); }

    TestListener listener;
    std::shared_ptr<FixedStorage> storage = std::make_shared<FixedStorage>();
    Shared<FakeCollector> collector = MakeShared<FakeCollector>();
};

TEST_F(PipelineTest, UploadsAtOnceAndAfterEveryTriggeringEventToTheConfiguredAddress) {
    Start();
    Settle();
    ASSERT_EQ(collector->requests.size(), 1U);
    EXPECT_EQ(collector->requests[0].url, "https://collector.test/v1.0/analytics/send");
    EXPECT_FALSE(collector->requests[0].headers.Find("Content-Md5"));
    EXPECT_THAT(collector->Names(), ElementsAre("session_start"));

    // An ordinary event waits in the log. The engagement event sets off an upload, and the waiting
    // one goes with it.
    Post("plain");
    Settle();
    EXPECT_EQ(collector->requests.size(), 1U);
    AnalyticsManager::Sessions()->PostUserEngagementEvent();
    Settle();
    EXPECT_THAT(collector->Names(), ElementsAre("session_start", "plain", "user_engagement"));
    EXPECT_FALSE(Log().HasData());
}

TEST_F(PipelineTest, ACompressedUploadCarriesTheDigestOfWhatItHolds) {
    Start(true);
    Settle();
    ASSERT_EQ(collector->requests.size(), 1U);
    const HttpRequest& request = collector->requests[0];
    EXPECT_EQ(request.headers.Find("Content-Encoding"), "gzip");
    // The digest is that of the text before compression, not of the bytes sent.
    EXPECT_EQ(request.headers.Find("Content-Md5"), Utils::GetMD5Hash(Gzip::Decompress(request.body)));
}

TEST_F(PipelineTest, KeepsTheOldestChunkUntilItIsAcceptedAndTriesOnceMoreAfterA5xx) {
    Start();
    // Every status but 200 keeps the chunk; a 503 is tried again at once.
    const std::pair<std::vector<int>, std::size_t> cases[] = {{{503, 200}, 2}, {{503, 503}, 2}, {{404}, 1},
                                                              {{201}, 1},      {{302}, 1},      {{0}, 1}};
    // Each pair holds the answers to give and the number of posts expected. With 503 and then 200
    // there are two posts and one reported failure; with 503 twice there are two of each and no
    // third try.
    for (const auto& [statuses, posts] : cases) {
        collector->requests.clear();
        collector->statuses = statuses;
        std::vector<std::string> failures;
        AnalyticsManager::OnEventsFlushException().Add(
            [&](const std::string& message) { failures.push_back(message); });
        Post("step");
        Flush();
        EXPECT_EQ(collector->requests.size(), posts) << statuses[0];
        const bool accepted = statuses.back() == 200;
        // 201 and 302 keep the chunk just as 404 does; only 200 lets it go.
        EXPECT_EQ(Log().HasData(), !accepted) << statuses[0];
        EXPECT_EQ(failures.size(), accepted ? 1U : posts) << statuses[0];
        EXPECT_FALSE(AnalyticsManager::Service()->InFlush()) << "a failed flush must not stop later ones";
        // The handler refers to failures, which ends with this round.
        AnalyticsManager::OnEventsFlushException().Clear();
        // With no answers left the collector gives 200, so this flush sends the kept chunk and the
        // next round starts with an empty log.
        collector->statuses.clear();
        Flush();
        EXPECT_FALSE(Log().HasData()) << statuses[0];
    }
}

TEST_F(PipelineTest, WithoutThePlayersTokenAPostGoesOutBareIsRefusedAndReportedAndItsChunkWaits) {
    Start();
    Settle();
    // Replaces the source that Start installed. An empty token leaves the header out, but the post
    // is still made.
    HttpBackend::SetIdentityTokenSource([](std::string& token) { token.clear(); });
    collector->requests.clear();
    collector->statuses = {401};
    std::vector<std::string> failures;
    AnalyticsManager::OnEventsFlushException().Add([&](const std::string& message) { failures.push_back(message); });
    Post("early");
    Flush();
    ASSERT_EQ(collector->requests.size(), 1U);
    EXPECT_FALSE(collector->requests[0].headers.Find("Authorization"));
    // Nothing follows the colon because the fake answer has no body.
    EXPECT_THAT(failures, ElementsAre("Failed to send to server with response code: 401 and content: "));
    EXPECT_TRUE(Log().HasData());

    HttpBackend::SetIdentityTokenSource([](std::string& token) { token = "player-token"; });
    Flush();
    EXPECT_EQ(collector->requests.back().headers.Find("Authorization"), "Bearer player-token");
    EXPECT_FALSE(Log().HasData());
}

TEST_F(PipelineTest, AppendsInPostingOrderAndDropsSampledEvents) {
    Start();
    Settle();
    collector->requests.clear();
    for (int i = 0; i < 10; ++i)
        Post("e" + std::to_string(i));
    Post("rare");  // Threshold 25, sample value 30.
    Flush();
    EXPECT_THAT(collector->Names(), ElementsAre("e0", "e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8", "e9"));
    // An event passes when the sample value is not above its threshold: 30 against 25 was dropped,
    // 25 against 25 is sent.
    storage->sampleValue = 25;
    Post("rare");
    Flush();
    EXPECT_EQ(collector->Names().back(), "rare");

    // A post of another thread takes its place behind the appends queued before it.
    collector->requests.clear();
    Post("first");
    Post("second");
    // The join fixes the order: the thread has posted before the last event is queued.
    std::thread([] { Post("from_a_thread"); }).join();
    Post("last");
    Flush();
    EXPECT_THAT(collector->Names(), ElementsAre("first", "second", "from_a_thread", "last"));
}

TEST_F(PipelineTest, BlocksTakeTheValuesOfTheMomentOfPosting) {
    Start();
    Settle();
    collector->requests.clear();
    Post("before");
    AnalyticsManager::SetCommonProperty("mood", std::string("happy"));
    Post("after");
    Flush();
    const auto body = nlohmann::json::parse(collector->requests.at(0).body);
    // Both events travel in the same upload, so the difference shows that the common block is
    // filled when an event is posted and not when it is sent.
    EXPECT_FALSE(body["events"][0]["common"].contains("mood"));
    EXPECT_EQ(body["events"][1]["common"]["mood"], "happy");
    EXPECT_EQ(body["events"][1]["core"]["user_id"], "user-1");
    EXPECT_EQ(body["events"][1]["core"]["session_no"], 1);

    Generated::ProjectCommonGroupParameters common;
    Generated::AnalyticsPostEventHelper::SetEventsCommonParams(common);
    // The common parameters can be set once; a second call throws.
    EXPECT_THROW(Generated::AnalyticsPostEventHelper::SetEventsCommonParams(common), Exception);
}

TEST_F(PipelineTest, AStorageFailureCostsOnlyTheEventThatMetIt) {
    Start();
    Settle();
    // A folder where the buffer file should be: every write of it fails.
    std::filesystem::create_directories(AppFolders::Persistent() / "brantel_analytics" / "raw" /
                                        "Brantel_Analytics_Buffer.log");
    const ExpectError error("Analytics could not log an event");
    DataRequestParameters request;
    request.SetType(std::string("age_gate"));
    // The failed write is logged and does not reach the caller, so a full or broken disk cannot
    // stop the code that posts.
    EXPECT_NO_THROW(AnalyticsManager::PostDataRequest(request));
}

TEST_F(PipelineTest, ASessionEndsOnlyAfterMoreThanTheTimeOutInTheBackground) {
    Start();
    Settle();
    // Leaves and returns in the order of the notifications, with the time passing on the test
    // clock while the app is paused.
    const auto away = [&](double seconds) {
        listener.OnAppFocus(false);
        listener.OnAppPaused(true);
        TestClock().AdvanceSeconds(seconds);
        listener.OnAppPaused(false);
        listener.OnAppFocus(true);
    };
    // Exactly the time-out of 1800 seconds keeps session 1; a hundredth more starts session 2,
    // whose own time begins again near zero.
    away(1800);
    EXPECT_EQ(storage->sessionNo, 1);
    away(1800.01);
    EXPECT_EQ(storage->sessionNo, 2);
    EXPECT_LT(AnalyticsManager::Sessions()->GetCurrentSessionTimeInMillis(), 10);
}

TEST_F(PipelineTest, LeavingPostsOneEngagementHoweverManyNotificationsItTakes) {
    Start();
    Settle();
    collector->requests.clear();
    // Losing focus and pausing both tell of leaving, yet each of the two rounds may give only one
    // event.
    for (int time = 0; time < 2; ++time) {
        listener.OnAppFocus(false);
        listener.OnAppPaused(true);
        listener.OnAppPaused(false);
        listener.OnAppFocus(true);
    }
    Flush();
    EXPECT_THAT(collector->Names(), ElementsAre("user_engagement", "user_engagement"));
}

TEST_F(PipelineTest, TheEngagementTrackerPostsOnlyWhileTheAppIsInFront) {
    Start();
    Settle();
    collector->requests.clear();
    RunSeconds(1.5);
    Flush();
    EXPECT_THAT(collector->Names(), ElementsAre("user_engagement"));
    listener.OnAppFocus(false);
    // Sends what leaving itself posted. The requests are cleared after it, so the 400 seconds that
    // follow are judged on their own.
    Flush();
    collector->requests.clear();
    RunSeconds(400);
    Flush();
    EXPECT_THAT(collector->Names(), ElementsAre());
    listener.OnAppFocus(true);
    // Back in front the tracker runs again and posts once in these 300 seconds.
    RunSeconds(300);
    Flush();
    EXPECT_THAT(collector->Names(), ElementsAre("user_engagement"));
}

TEST_F(PipelineTest, QuittingStopsTheTimersAndTheUploads) {
    Start();
    Settle();
    collector->requests.clear();
    listener.OnAppQuit();
    Post("late");
    // Asking for a flush after quitting sends nothing. The 120 seconds go past the default
    // auto-flush delay of 60, so a timer still running would show up as a request.
    AnalyticsManager::FlushEventsToServer();
    RunSeconds(120);
    Settle();
    EXPECT_TRUE(collector->requests.empty());
    EXPECT_TRUE(Log().HasData());  // Kept for the next run.
}

}  // namespace
}  // namespace Brantel::Testing
