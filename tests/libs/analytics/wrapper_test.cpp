/*
 * Exercises the analytics code inside a simulated scene: events go in through the wrapper's static
 * calls, and the checks read them back from the persistent event log and from the SDK's own list.
 * Further fixtures take the periodic timer and session handler, the flush over loopback HTTP, deep
 * link attribution and the audience cache separately. Frames are stepped by hand, so elapsed time
 * is plain arithmetic on frame count and step. A second run of the program is imitated by
 * resetting the frame loop and setting the same data folder again, which leaves just the persisted
 * state to carry over.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "libs/analytics/analytics_event.h"
#include "libs/analytics/analytics_manager.h"
#include "libs/analytics/analytics_service.h"
#include "libs/analytics/analytics_settings.h"
#include "libs/analytics/attribution/user_attribution.h"
#include "libs/analytics/audience/audience_manager.h"
#include "libs/analytics/backends.h"
#include "libs/analytics/persistent_event_log.h"
#include "libs/analytics/session_handler.h"
#include "libs/analytics/wrapper/analytics_wrapper.h"
#include "libs/core/storage/file_storage.h"
#include "libs/http/http_requester.h"
#include "platform/assets/app_folders.h"
#include "platform/assets/preferences.h"
#include "platform/base/workers.h"
#include "platform/device/external_links.h"
#include "platform/scene/frame_loop.h"
#include "platform/sdk/attribution_service.h"
#include "platform/sdk/crash_service.h"
#include "platform/sdk/mobile_sdk_application.h"
#include "platform/sdk/sdk_analytics.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

#include "bench/allocation_count.h"

namespace Brantel::Testing {
namespace {

using namespace Analytics;
using namespace Analytics::Wrapper;
using testing::ElementsAre;
using testing::HasSubstr;

// Fails each request, so no event leaves the log over the network and the helpers below can read
// what the wrapper wrote there.
struct Offline : IHttpRequester {
    Task<HttpResponse> Request(HttpRequest, CancellationToken) override { throw OfflineException("down"); }
};

// Adds nothing to the interface; it exists because InitializeAnalytics takes a listener.
struct TestListener : IAppStateListener {};

/// The names of the events that wait in the log, in order.
std::vector<std::string> Logged() {
    // Pending appends have to be in the log before it is read, or an event posted just before the
    // call could be missing from the result.
    AnalyticsManager::Service()->WaitForAppends();
    std::vector<std::string> names;
    PersistentAnalyticsEventLog& log = *AnalyticsManager::Service()->EventLog();
    // Reading empties the log: each chunk is consumed once its names are copied. A second call
    // therefore returns just what was posted since the first, and the tests rely on this to check
    // one step at a time.
    while (auto chunk = log.GetDecoratedChunkForSending()) {
        // The search key is 14 characters long, so adding 14 moves from its start to the first
        // letter of the name. For "event_name":"bootstrap_end" found at 0, the name starts at 14,
        // the closing quote is at 27, and substr takes 27 - 14 = 13 characters. The next search
        // goes on from there.
        for (std::size_t at = 0; (at = chunk->first.find("\"event_name\":\"", at)) != std::string::npos;) {
            at += 14;
            names.push_back(chunk->first.substr(at, chunk->first.find('"', at) - at));
        }
        log.ConsumeChunk();
    }
    return names;
}

/// The custom block of every event that waits in the log, by name, in order.
std::vector<std::pair<std::string, nlohmann::ordered_json>> LoggedCustoms() {
    AnalyticsManager::Service()->WaitForAppends();
    std::vector<std::pair<std::string, nlohmann::ordered_json>> records;
    PersistentAnalyticsEventLog& log = *AnalyticsManager::Service()->EventLog();
    while (auto chunk = log.GetDecoratedChunkForSending()) {
        // The ordered variant keeps keys as they stand in the text. The tests compare dump() with
        // a literal string, which would fail on a reordering of the keys.
        const nlohmann::ordered_json decorated = nlohmann::ordered_json::parse(chunk->first);
        for (const auto& event : decorated["events"])
            records.emplace_back(event["event_name"], event["custom"]);
        // Consumed after parsing, so this helper drains the log just as Logged does; a test can
        // use one or the other for the same events, not both.
        log.ConsumeChunk();
    }
    return records;
}

// Unlike Logged, this takes nothing away. The SDK's list grows through a test, so expectations
// name the earlier events again.
std::vector<std::string> SdkNames() {
    std::vector<std::string> names;
    for (const auto& event : SdkAnalytics::Events())
        names.push_back(event.name);
    return names;
}

// Starts the analytics with the offline requester but leaves the SDK unstarted, so that a test can
// look at the time before the SDK's start and then call StartSdk itself.
class WrapperTest : public SceneFixture {
protected:
    WrapperTest() {
        auto project = MakeShared<AnalyticsProjectSettings>();
        project->BaseURL = "https://collector.test";
        // The settings go in before InitializeAnalytics, so that the start finds them in place.
        AnalyticsManager::SetSettingsForTesting(project, nullptr);
        AnalyticsManager::InitializeAnalytics(listener, {"com.test", "2.0", "Test", MakeShared<Offline>()});
        AnalyticsWrapper::Init();
        SdkAnalytics::SetCollectionEnabled(true);
        // Called for its side effect: it drops whatever the start has logged, so that a test
        // begins with an empty log.
        Logged();
    }
    // The frames belong to the start. The tests expect the SDK's copies and the crash reporter's
    // values to be there as soon as this returns.
    void StartSdk() {
        MobileSdkApplication::Init();
        RunFrames(3);
    }

    TestListener listener;
};

TEST_F(WrapperTest, SessionDataCollectsDuringTheBootAndThenPostsOnEveryChange) {
    // Nothing is posted before the bootstrap ends; these calls just gather values. The age of 14
    // given with the consent is replaced by the 15 that follows, and the missing language is later
    // logged as an empty text.
    AnalyticsWrapper::UpdateSessionLanguageRegion(std::nullopt, "DE");
    AnalyticsWrapper::UpdateConsentData(14, true);
    AnalyticsWrapper::UpdateSessionAge(15);
    AnalyticsWrapper::UpdateSessionAtt(99999);
    EXPECT_THAT(Logged(), ElementsAre());
    // The end of the bootstrap releases the gathered values as one session_data record, placed
    // after bootstrap_end itself.
    AnalyticsWrapper::PostBootstrapEnd("sequence_main", 1200, "");
    const auto records = LoggedCustoms();
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].first, "bootstrap_end");
    EXPECT_EQ(records[1].first, "session_data");
    EXPECT_EQ(records[1].second.dump(), R"({"age":15,"consent":"Given","lang":"","region_code":"DE"})");
    // The tracking status is no part of the session data: it changes nothing, and so posts nothing.
    AnalyticsWrapper::UpdateSessionAtt(3);
    AnalyticsWrapper::UpdateSessionAtt(99999);
    EXPECT_THAT(Logged(), ElementsAre());
    // Three calls, one record: the first withdraws the consent that was "Given", the second
    // repeats it, and the third sets a language and region equal to those held, since the missing
    // language already counts as empty.
    AnalyticsWrapper::UpdateSessionGDPR(false);
    AnalyticsWrapper::UpdateSessionGDPR(false);
    AnalyticsWrapper::UpdateSessionLanguageRegion("", "DE");
    EXPECT_THAT(Logged(), ElementsAre("session_data"));
    // Clearing values is a change as well: the age was 15 until here, so one more record follows.
    AnalyticsWrapper::UpdateConsentData(std::nullopt, std::nullopt);
    EXPECT_THAT(Logged(), ElementsAre("session_data"));
}

TEST_F(WrapperTest, TheSdkGetsItsCopyOnceItHasStartedAndSampledAsItsSettingsSay) {
    // 26 and 25 stand on both sides of the sampling limit for bootstrap_step: with 26 the SDK gets
    // no copy of it, with 25 it does. bootstrap_end reaches the SDK even with 26, so the limit
    // belongs to the single event.
    AnalyticsWrapper::ForceSetUserSampleValue(26);
    BootstrapStepData step{.Id = "sequence_main", .Item = "StorageCheck", .Status = "Finished"};
    AnalyticsWrapper::PostBootstrapStep(step);
    AnalyticsWrapper::PostBootstrapEnd("sequence_main", 10, "");
    EXPECT_THAT(SdkNames(), ElementsAre());
    // The copy of bootstrap_end was held back until now and is delivered by the start. The step
    // posted under 26 does not turn up, neither here nor after the value drops to 25.
    StartSdk();
    EXPECT_THAT(SdkNames(), ElementsAre("bootstrap_end"));
    AnalyticsWrapper::ForceSetUserSampleValue(25);
    AnalyticsWrapper::PostBootstrapStep(step);
    EXPECT_THAT(SdkNames(), ElementsAre("bootstrap_end", "bootstrap_step"));
    // Sampling concerns the SDK's copy alone: the own log has both steps, including the one posted
    // under 26.
    EXPECT_THAT(Logged(), ElementsAre("bootstrap_step", "bootstrap_end", "bootstrap_step"));
    // An empty error is no parameter on either side.
    const std::vector<SdkAnalytics::LoggedEvent> events = SdkAnalytics::Events();
    for (const auto& parameter : events[0].parameters)
        EXPECT_NE(parameter.name, "error");
}

TEST_F(WrapperTest, TheNetworksPingWaitsForTheSdkAndThenCostsNoAllocation) {
    // A ping reported before the start is kept, not lost: the property is absent at first and
    // reads "40" once the SDK runs.
    AnalyticsWrapper::UpdateNetworkPing(40);
    EXPECT_FALSE(CrashService::UserProperties().contains("net_ping"));
    StartSdk();
    EXPECT_EQ(CrashService::UserProperties().at("net_ping"), "40");

    // Only the update lies between the two readings of the counter. The property was already set
    // to "40", so what is measured is a replacement and not the first use.
    const std::int64_t before = allocationCount;
    AnalyticsWrapper::UpdateNetworkPing(16);
    EXPECT_EQ(allocationCount - before, 0);
    EXPECT_EQ(CrashService::UserProperties().at("net_ping"), "16");
}

// Needs nothing beyond the scene's frames; the analytics manager is not started for these tests.
class AutoCallerTest : public SceneFixture {};

// The engagement event and the log's flush run on this timer behind whatever screen rests, so its periods must cost
// nothing of their own; it still ends on a cancellation or a failing action.
TEST_F(AutoCallerTest, CallsEachPeriodWithoutAllocatingUntilCancelledOrFailing) {
    for (const bool callFirst : {false, true}) {
        SCOPED_TRACE(callFirst);
        const CancellationTokenSource source;
        int calls = 0;
        const Task<> timer = Utils::AutoCaller(2, [&calls] { ++calls; }, callFirst, source.Token());
        const int first = callFirst ? 1 : 0;
        EXPECT_EQ(calls, first);
        // Seven frames of 0.25 s make 1.75 s, just short of the period of 2 s; the eighth reaches
        // 2.0 s and brings the call. As 0.25 has an exact binary form, the sum carries no rounding
        // error that could shift the call by a frame.
        RunFrames(7, 0.25);
        EXPECT_EQ(calls, first);
        RunFrames(1, 0.25);
        EXPECT_EQ(calls, first + 1);

        // The count starts after one period has passed, so the cost of setting up the timer is
        // left out. 24 frames of 0.25 s are 6 s, or three periods: first + 1 becomes first + 4.
        const std::int64_t before = allocationCount;
        RunFrames(24, 0.25);
        EXPECT_EQ(allocationCount - before, 0);
        EXPECT_EQ(calls, first + 4);

        source.Cancel();
        // The timer takes note of the cancellation within one frame. The 16 frames after it cover
        // 4 s, enough for two more calls if it were still running.
        RunFrames(1);
        EXPECT_TRUE(timer.IsCompleted());
        RunFrames(16, 0.25);
        EXPECT_EQ(calls, first + 4);
    }

    int calls = 0;
    const Task<> failing = Utils::AutoCaller(1,
                                             [&calls] {
                                                 // The counter goes up before the throw, so the
                                                 // failing call is counted too. Twenty frames of 0.25
                                                 // s are 5 s, time for five periods of 1 s, yet the
                                                 // count stays at 2 because the failure ends the
                                                 // timer. The exception stays in the task and does
                                                 // not come out of RunFrames.
                                                 if (++calls == 2) throw std::runtime_error("gone");
                                             },
                                             false, {});
    RunFrames(20, 0.25);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(failing.IsCompleted());
}

// Keeps the session number in memory, so that the session handler can work without files. The user
// id and the sample value are fixed.
struct CountedStorage : IDataStorage {
    std::string UserID() const override { return "user-1"; }
    int32_t SessionNo() const override { return sessionNo; }
    void SetSessionNo(int32_t value) override { sessionNo = value; }
    int32_t SampleValue() const override { return 0; }
    int32_t sessionNo = 0;
};

// The engagement event comes due every few minutes behind whatever screen rests. Each period's event is made and
// posted on the session handler's own thread, in the same frame as before while the workers are deterministic, so
// that the period costs the main thread no allocation.
TEST_F(AutoCallerTest, TheEngagementOfEachPeriodIsPostedWithoutAllocatingOnTheMainThread) {
    auto settings = MakeShared<AnalyticsPackageSettings>();
    settings->EngagementTrackingIntervalInSeconds = 2;
    CountedStorage storage;
    std::mutex mutex;
    std::vector<std::pair<std::string, std::thread::id>> posted;
    // Recording an event must not make the vector grow during the measured frames; five events are
    // the most expected here, so eight places are enough.
    posted.reserve(8);
    // Declared after the storage, the mutex and the vector on purpose: locals are destroyed in
    // reverse order, so the handler goes first and its callback cannot meet a dead mutex or
    // vector.
    SessionHandler handler(
        nullptr, &storage, settings, [](const std::string&, ParameterValue) {},
        [&](std::shared_ptr<AnalyticsEvent> event) {
            // The callback runs on a thread other than the test's, hence the lock.
            const std::lock_guard lock(mutex);
            posted.emplace_back(event->EventName, std::this_thread::get_id());
        },
        Log());
    handler.Start();
    // Six frames make 1.5 s, less than the interval of 2 s, and two events are there already: one
    // from the start of the session and a first engagement.
    RunFrames(6, 0.25);
    ASSERT_EQ(posted.size(), 2U);
    EXPECT_EQ(posted[1].first, "user_engagement");

    const std::int64_t before = allocationCount;
    // Eight frames of 0.25 s are exactly one interval of 2 s, so one engagement is added, as the
    // third event.
    RunFrames(8, 0.25);
    EXPECT_EQ(allocationCount - before, 0);
    ASSERT_EQ(posted.size(), 3U);
    EXPECT_EQ(posted[2].first, "user_engagement");
    EXPECT_NE(posted[2].second, std::this_thread::get_id());

    // Leaving posts one event at once. The 2 s that follow would bring another if the timer ran
    // on, but the total stops at 4.
    handler.OnAppResumedEvent(false);
    RunFrames(8, 0.25);
    EXPECT_EQ(posted.size(), 4U) << "one on leaving, none while away";

    // In the game the post goes on beside the frames.
    Workers::SetDeterministic(false);
    handler.OnAppResumedEvent(true);
    RunFrames(8, 0.25);
    const auto count = [&] {
        const std::lock_guard lock(mutex);
        return posted.size();
    };
    // The workers no longer finish within the frame, so the fifth event may come after the frames
    // have run. The loop gives it up to about 5000 waits of 1 ms and ends early once it arrives.
    for (int wait = 0; wait < 5000 && count() < 5; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(count(), 5U);
}

/// The collection service on a free loopback port. It answers each chunk with the next status, 200 once they run out.
class Collector {
public:
    Collector() {
        _server.Post("/v1.0/analytics/send", [this](const httplib::Request& request, httplib::Response& response) {
            // Requests are handled on the server's threads while the test thread reads and sets
            // the same vectors, so each access takes this lock.
            const std::lock_guard lock(_mutex);
            _bodies.push_back(request.body);
            _tokens.push_back(request.get_header_value("Authorization"));
            // One status is used up per request, in order. Answer({503, 503, 503}) thus covers the
            // next three requests, and the fourth gets 200 again.
            response.status = _statuses.empty() ? 200 : _statuses.front();
            if (!_statuses.empty()) _statuses.erase(_statuses.begin());
        });
        // Binding comes before the thread starts, so the port is known when Url() is called, and
        // no fixed port can collide with another process.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        // Holds the constructor until the server listens, so that neither a first request nor an
        // early stop() can come before it is running.
        while (!_server.is_running())
            std::this_thread::yield();
    }
    // The thread sits in listen_after_bind and does not look at a stop token. Without stop() the
    // join in the jthread's destructor would wait without end.
    ~Collector() { _server.stop(); }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", _port); }
    void Answer(std::vector<int> statuses) {
        const std::lock_guard lock(_mutex);
        _statuses = std::move(statuses);
    }
    // Returns a copy made under the lock, since the server may add a body while the caller is
    // still looking at the result.
    std::vector<std::string> Bodies() const {
        const std::lock_guard lock(_mutex);
        return _bodies;
    }
    std::vector<std::string> Tokens() const {
        const std::lock_guard lock(_mutex);
        return _tokens;
    }

private:
    // Mutable because the const readers have to lock it.
    mutable std::mutex _mutex;
    std::vector<int> _statuses;
    std::vector<std::string> _bodies;
    std::vector<std::string> _tokens;
    int _port = 0;
    httplib::Server _server;
    // Stays the last member: members are destroyed in reverse order, so the thread is joined while
    // the server and the vectors that its handler uses still exist.
    std::jthread _thread;
};

// Joins the real service, log, file storage and HTTP requester to the collector above. The reports
// of a flush are kept in finished and failures, which the tests compare with what the collector
// received.
class FlushTest : public SceneFixture {
protected:
    FlushTest() {
        // The token source is static and outlives the fixture, so the destructor sets it back to
        // null. The source writes into the string it is handed, and the collector then sees the
        // text as "Bearer player-token".
        HttpBackend::SetIdentityTokenSource([](std::string& token) { token = "player-token"; });
        service.SetupBackend(
            std::make_shared<HttpBackend>(Log(), MakeShared<HttpRequester>(Log(), MakeShared<HttpClient>()),
                                          collector.Url(), false, false),
            false);
        service.OnSendEventsChunkToServerFinished.Add(
            [this](ProcessAnalyticsEventsResponse response) { finished.push_back(response); });
        service.OnFlushException.Add([this](const std::string&) { ++failures; });
    }
    ~FlushTest() override { HttpBackend::SetIdentityTokenSource(nullptr); }

    /// Appends events until the log holds that many closed chunks.
    void Fill(int chunks) {
        // The count is checked before an append, so chunks already waiting count towards the
        // number and a log that has enough gets nothing. The doubled braces are fmt's way to write
        // literal ones.
        while (log->EventsChunkCount() < chunks)
            log->Append(fmt::format(R"({{"event_name":"filler","text":"{}"}})", std::string(200, 'x')));
    }

    // The order of these members matters, as their initializers run from top to bottom: the log
    // needs the storage, and the service needs the log. The constructor's body then uses the
    // collector's port.
    Collector collector;
    Shared<FileStorage> storage = MakeShared<FileStorage>((DataFolder() / "events").string());
    std::shared_ptr<PersistentAnalyticsEventLog> log =
        PersistentAnalyticsEventLog::CreateAnalyticsEventLog("brantel_analytics/raw", 1, 64, storage, Log());
    DefaultAnalyticsService service{log, Log(), 60};
    std::vector<ProcessAnalyticsEventsResponse> finished;
    int failures = 0;
};

// The log's flush comes due every minute behind whatever screen rests. Over the game's own requester it is sent from a
// thread of the backend's own, chunk after chunk as before, and costs the main thread no allocation once it has sent
// a flush; a 5xx is tried once more, and a refusal keeps the chunk for the next flush.
TEST_F(FlushTest, AFlushOverTheGamesRequesterSendsEveryChunkWithoutAllocatingOnTheMainThread) {
    // The reports are appended to this vector during the measured frames, where its growth would
    // count as an allocation.
    finished.reserve(16);
    Fill(1);
    // A first flush outside the measurement, so that whatever is set up once does not count
    // against the next one.
    service.Flush();
    ASSERT_TRUE(RunUntil([&] { return !service.InFlush(); }));
    EXPECT_FALSE(log->HasData());
    const std::size_t first = collector.Bodies().size();

    Fill(3);
    // The measured stretch takes in the call and the frames up to the end of the flush, and so
    // also the delivery of the reports. Filling the log comes before it.
    const std::int64_t before = allocationCount;
    service.Flush();
    ASSERT_TRUE(RunUntil([&] { return !service.InFlush(); }));
    EXPECT_EQ(allocationCount - before, 0);
    EXPECT_FALSE(log->HasData());
    EXPECT_GE(collector.Bodies().size(), first + 3);
    // With no failure there is one report for each body sent, counted from the start of the test.
    EXPECT_EQ(finished.size(), collector.Bodies().size());
    EXPECT_THAT(collector.Tokens(), testing::Each(std::string("Bearer player-token")));
    EXPECT_EQ(service.LastFlushServerResponse, ProcessAnalyticsEventsResponse::AcceptedByServer);

    Fill(2);
    finished.clear();
    // The flush uses two of the three answers: the first attempt and its repeat both get 503,
    // which makes two reports and two failures. It then stops, and the chunks stay in the log. As
    // failures is not reset in between, the 2 also shows that the earlier flushes raised none.
    collector.Answer({503, 503, 503});
    service.Flush();
    ASSERT_TRUE(RunUntil([&] { return !service.InFlush(); }));
    EXPECT_THAT(finished, ElementsAre(ProcessAnalyticsEventsResponse::BackendUnavailable,
                                      ProcessAnalyticsEventsResponse::BackendUnavailable));
    EXPECT_EQ(failures, 2);
    EXPECT_GE(log->EventsChunkCount(), 2);

    // The 503 left over meets the first attempt of this flush; its repeat gets 200. One bad answer
    // therefore does not keep the flush from emptying the log.
    service.Flush();
    ASSERT_TRUE(RunUntil([&] { return !service.InFlush(); }));
    EXPECT_EQ(finished.back(), ProcessAnalyticsEventsResponse::AcceptedByServer);
    EXPECT_FALSE(log->HasData());

    // In the game the flush goes on beside the frames, which only deliver its reports.
    Workers::SetDeterministic(false);
    Fill(2);
    const std::size_t sent = collector.Bodies().size();
    service.Flush();
    ASSERT_TRUE(RunUntil(
        [&] {
            // Stepped frames pass without waiting for real time. The pause gives the sending
            // thread time to work, or the frames could run out before the server has answered.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return !service.InFlush();
        },
        5000));
    EXPECT_FALSE(log->HasData());
    EXPECT_GE(collector.Bodies().size(), sent + 2);
    EXPECT_EQ(finished.back(), ProcessAnalyticsEventsResponse::AcceptedByServer);
}

TEST_F(WrapperTest, TheDeviceIsDescribedOnceToEachSide) {
    // The device's description goes ahead of the first event, here to the own log alone. The SDK
    // has not had it yet, and that has to survive into the next run.
    AnalyticsWrapper::PostBootstrapStart("sequence_main", 5);
    EXPECT_THAT(Logged(), ElementsAre("device_info", "bootstrap_start"));
    // The SDK never started in that run.
    FrameLoop::Reset();
    // The same folder as before, so the second run finds what the first one stored, including that
    // the own log already has the device's description.
    AppFolders::SetDataFolder(DataFolder());
    AnalyticsManager::InitializeAnalytics(listener, {"com.test", "2.0", "Test", MakeShared<Offline>()});
    AnalyticsWrapper::Init();
    SdkAnalytics::SetCollectionEnabled(true);
    Logged();
    StartSdk();
    AnalyticsWrapper::PostBootstrapStart("sequence_main", 5);
    AnalyticsWrapper::PostBootstrapStart("sequence_main", 5);
    EXPECT_THAT(Logged(), ElementsAre("bootstrap_start", "bootstrap_start"));
    // Each side has its own mark: the own log gets no second device_info, while the SDK gets its
    // first one now, ahead of the first event, and none with the second.
    EXPECT_THAT(SdkNames(), ElementsAre("device_info", "bootstrap_start", "bootstrap_start"));
}

TEST_F(WrapperTest, TheBackendIdIsTheCrashReportersUserAndAUserPropertyOnceTheSdkHasStarted) {
    // Set before the SDK runs, the id is held back, and the start hands it to the crash reporter
    // in both places.
    AnalyticsWrapper::UpdateUserBackendID("5f3a");
    EXPECT_EQ(CrashService::UserId(), "");
    StartSdk();
    EXPECT_EQ(CrashService::UserId(), "5f3a");
    EXPECT_EQ(CrashService::UserProperties()["backend_id"], "5f3a");
}

/// The SDK's copy of each event that the wrapper sent, as "key=value" in order.
std::vector<std::vector<std::string>> SdkCopies() {
    std::vector<std::vector<std::string>> copies;
    for (const SdkAnalytics::LoggedEvent& event : SdkAnalytics::Events()) {
        // The reference stays valid while the parameters are added, because copies does not grow
        // again before the next event.
        std::vector<std::string>& copy = copies.emplace_back();
        for (const SdkAnalytics::Parameter& parameter : event.parameters)
            copy.push_back(parameter.name + "=" +
                           std::visit([](const auto& value) { return fmt::format("{}", value); }, parameter.value));
    }
    return copies;
}

TEST_F(WrapperTest, TheSdkCopyHasTheOwnPipelinesValuesInTheSdksOrderAndKinds) {
    // 0 lies below the 25 that lets a sampled event through, so sampling holds back none of the
    // events listed below.
    AnalyticsWrapper::ForceSetUserSampleValue(0);
    StartSdk();
    // The amounts 1.5 and 0.25 have exact binary forms, so a float widened to a double still
    // prints the same digits. The status is sent as a number, which is the 6 expected below.
    AnalyticsWrapper::PostTransaction({.IAPStatus = TransactionStatus::PurchaseDeferred,
                                       .ProductID = "coins_small",
                                       .ProductType = "consumable",
                                       .SalesID = "s1",
                                       .SalesType = "sale",
                                       .InternalErrorCode = 3,
                                       .LocalCurrencyValue = 1.5f,
                                       .CurrencyCode = "EUR",
                                       .TransactionID = "t9"});
    AnalyticsWrapper::PostTransactionClick({.ProductID = "coins_small",
                                            .ProductType = "consumable",
                                            .SalesID = "s1",
                                            .SalesType = "sale",
                                            .LocalCurrencyValue = 0.25f,
                                            .CurrencyCode = "EUR"});
    AnalyticsWrapper::PostXPromoClick(
        XPromoFactory::ForClickEvent("goToStore", "c", "cr", "imp", "menu", "app", 30, 12));
    // The flag is expected as "True", whereas fmt writes a bool as "true": the SDK is given a text
    // here and not a bool.
    AnalyticsWrapper::PostXPromoCampaign(XPromoFactory::ForCampaignEvent("c", "cr", "imp", "menu", "app", "yes", true));
    // No device type is passed in, yet the copy has source_device_type=gaid; it is filled in on
    // the way.
    AnalyticsWrapper::PostXPromoComplete(XPromoFactory::ForCompleteEvent("c", "imp", "src", "device"));
    // Both updates come before the end of the bootstrap, so they share the one session_data that
    // follows it.
    AnalyticsWrapper::UpdateSessionLanguageRegion("de", "DE");
    AnalyticsWrapper::UpdateConsentData(15, true);
    AnalyticsWrapper::PostBootstrapEnd("sequence_main", 10, "");
    EXPECT_THAT(SdkNames(), ElementsAre("transaction", "transaction_click", "xp_click", "xp_campaign", "xp_complete",
                                        "bootstrap_end", "session_data"));
    EXPECT_THAT(SdkCopies(),
                ElementsAre(ElementsAre("iap_status=6", "product_id=coins_small", "currency=EUR",
                                        "internal_error_code=3", "value_local=1.5", "product_type=consumable",
                                        "sales_id=s1", "sales_type=sale", "transaction_id=t9"),
                            ElementsAre("product_id=coins_small", "product_type=consumable", "sales_id=s1",
                                        "sales_type=sale", "value_local=0.25", "currency=EUR"),
                            // The click's trigger is null, so the SDK's copy leaves it out.
                            ElementsAre("campaign_id=c", "creative_id=cr", "placement=menu", "target_app_id=app",
                                        "impression_uuid=imp", "action=goToStore", "video_length=30", "watched=12"),
                            ElementsAre("campaign_id=c", "creative_id=cr", "placement=menu", "asset_loaded=yes",
                                        "target_app_id=app", "impression_uuid=imp", "control_group=True"),
                            ElementsAre("campaign_id=c", "impression_uuid=imp", "source_app_id=src",
                                        "source_device_type=gaid", "source_device_id=device"),
                            ElementsAre("id=sequence_main", "total_time_ms=10"),
                            ElementsAre("lang=de", "region_code=DE", "consent=Given", "age=15")));
}

TEST(EventDataTest, CutsLongTextsToTheirLast100CharactersAndLeavesOutNulls) {
    const std::string hundred(100, 'a');
    EventData::Parameters parameters;
    // "b" + hundred has 101 characters. Keeping the last 100 drops the leading b, so both texts
    // end up equal to hundred. The null entry is left out, which turns four parameters into three.
    parameters.Add("kept", hundred).Add("cut", "b" + hundred).Add("none", std::nullopt).Add("n", int64_t{3});
    const EventData event(Log(LogChannels::Engine("EventDataTest", LogLevel::Warning)), "xp_click", parameters);
    // Starts after the event is built, so the one warning expected comes from the conversion and
    // not from the constructor.
    const LogCapture log;
    const auto sdk = event.ToFirebaseParam();
    // One warning, which names the event, the key and the length it had.
    EXPECT_THAT(log.Messages(), ElementsAre(HasSubstr("Event xp_click has parameter cut value with a length of 101 "
                                                      "which exceeds Firebase Limit of 100. Trimming value")));
    ASSERT_EQ(sdk.size(), 3U);
    EXPECT_EQ(std::get<std::string>(sdk[0].value), hundred);
    EXPECT_EQ(std::get<std::string>(sdk[1].value), hundred);
    EXPECT_EQ(std::get<int64_t>(sdk[2].value), 3);
    EXPECT_THROW(EventData(Log::Null(), "", parameters), ArgumentException);
    // A key can be added once; a repeat throws and does not replace the value.
    EXPECT_THROW(parameters.Add("n", int64_t{4}), ArgumentException);

    const XPromoClickData click = XPromoFactory::ForClickEvent("goToStore", "c", "cr", "imp", "menu", "app", 30, 12);
    bool sdkHasTrigger = false;
    const EventData::Parameters sdkCopy = click.GetFBEventParameters();
    for (const auto& [key, value] : sdkCopy.Data()) {
        // The trigger may be missing or present as null; the flag is set only for one that has a
        // value. The own pipeline, checked last, keeps the key even though it is null.
        sdkHasTrigger |= key == "trigger" && !std::holds_alternative<std::monostate>(value);
    }
    EXPECT_FALSE(sdkHasTrigger);
    EXPECT_TRUE(click.GetSDKEventParameters()->Parameters()->Contains("trigger"));
}

class AttributionTest : public SceneFixture {};

TEST_F(AttributionTest, ResolvesDeepLinksIntoPairs) {
    // In the first link the name a comes twice: the first value, 1, stays, and the 3 is reported
    // as an error. The second has a piece without "=" and one with two, so the whole link is kept
    // under "attribution". In the third the "=" is in the path and there is no query, with the
    // same result.
    const std::tuple<const char*, std::map<std::string, std::string>> cases[] = {
        {"app://open?a=1&b=2&a=3", {{"a", "1"}, {"b", "2"}}},
        {"app://open?flag&x=1=2", {{"attribution", "app://open?flag&x=1=2"}}},
        {"app://open/a=b", {{"attribution", "app://open/a=b"}}},
    };
    UserAttribution::UserAttributionManager& manager = UserAttribution::UserAttributionManager::Instance();
    std::vector<std::map<std::string, std::string>> received;
    // Subscribed before Initialize, so that no link can be delivered unheard.
    manager.OnReceivedAttributionData.Add([&](const UserAttribution::TextMap& data) { received.push_back(data); });
    const ExpectError duplicate("Duplicate key a with value: 3");
    const LogCapture warnings;
    manager.Initialize(Log(LogChannels::Engine("UserAttribution", LogLevel::All)), {"player", true});
    for (const auto& [url, expected] : cases)
        ExternalLinks::Receive(url);
    ASSERT_EQ(received.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(received[i], std::get<1>(cases[i])) << std::get<0>(cases[i]);
}

TEST_F(AttributionTest, ALinkBeyondTheLinkBoundsIsReadAsOneWithoutAQueryAndARepeatedNameIsReportedOnce) {
    const auto repeating = [](int parameters, const std::string& value = "v") {
        std::string url = "app://open?";
        for (int index = 0; index < parameters; ++index)
            url += (index == 0 ? "a=" : "&a=") + value;
        return url;
    };
    const Log logger(LogChannels::Engine("UserAttribution", LogLevel::All));
    {
        // 64 parameters, the most that a link may carry: 63 repeats of one name, which cost one error line.
        const ExpectError duplicate("Duplicate key a with value: v found in attribution data");
        EXPECT_EQ(UserAttribution::Utils::GetAttributionDataFromUrl(repeating(64), logger),
                  (UserAttribution::TextMap{{"a", "v"}}));
        EXPECT_EQ(duplicate.Count(), 1);
    }
    // The first two go beyond the number of parameters, 65 by just one. The last has a single
    // parameter but a value of 40,000 characters, so it is the length that rules it out.
    for (const std::string& hostile : {repeating(65), repeating(200'000), repeating(1, std::string(40'000, 'v'))}) {
        EXPECT_EQ(UserAttribution::Utils::GetAttributionDataFromUrl(hostile, logger), std::nullopt);
    }
}

TEST_F(AttributionTest, ReportsOnlyWithConsentAndQueuesReportsOfOtherThreads) {
    UserAttribution::UserAttributionManager& manager = UserAttribution::UserAttributionManager::Instance();
    manager.TrackLogin();  // No provider yet: nothing happens.
    const LogCapture info;
    // Being initialized and being started are separate states: without consent the manager is
    // ready, but the service stays off until SetGDPRConsent(true) starts it.
    manager.Initialize(Log(LogChannels::Engine("UserAttribution", LogLevel::All)), {"player", false});
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_FALSE(AttributionService::IsStarted());
    manager.TrackLogin();
    EXPECT_THAT(AttributionService::Reports(), ElementsAre());

    manager.SetGDPRConsent(true);
    EXPECT_TRUE(AttributionService::IsStarted());
    manager.TrackIAP(1.99, "EUR");
    // Joined at once, so the three events are queued before the next frame runs and the frame
    // counts below are exact. Reports made on the test's own thread appear without a frame, while
    // those of the worker are still absent from the list that follows.
    std::thread([&] {
        for (int i = 0; i < 3; ++i)
            manager.TrackEvent("worker", static_cast<const UserAttribution::TextMap*>(nullptr));
    }).join();
    EXPECT_THAT(AttributionService::Reports(), ElementsAre("register", "revenue EUR 1.99"));
    // One queued report a frame.
    for (int frame = 1; frame <= 3; ++frame) {
        RunFrames(1);
        const std::vector<std::string> reports = AttributionService::Reports();
        EXPECT_EQ(std::count(reports.begin(), reports.end(), "event worker"), frame);
    }
    // This report was not in the list before the frames ran, so it came during them. Its place
    // among the worker's events is left open.
    EXPECT_THAT(AttributionService::Reports(), testing::Contains("event user_conversion ConversionValue=1"));
    // A second start is refused even with a valid player id.
    EXPECT_THROW(manager.Initialize(Log::Null(), {"player", true}), UserAttribution::UserAttributionInitException);
}

TEST_F(AttributionTest, AStartWithoutAPlayerIdFails) {
    const ExpectError error("User Id passed is empty. Abort!");
    UserAttribution::UserAttributionManager& manager = UserAttribution::UserAttributionManager::Instance();
    EXPECT_THROW(manager.Initialize(Log(LogChannels::Engine("UserAttribution", LogLevel::All)), {"", true}),
                 UserAttribution::UserAttributionInitException);
    EXPECT_FALSE(manager.IsInitialized());
    // The provider was found before the id was checked: the report goes to it, which has no consent to send it.
    const LogCapture info;
    manager.TrackFirstTimePurchase();
    // Consent was passed as true, but the start failed before it was handed to the provider, so
    // the report is dropped with this message.
    EXPECT_TRUE(info.Contains("Singular SDK can not send events because GDPR was not accepted. Ignoring!"));
    EXPECT_THAT(AttributionService::Reports(), ElementsAre());
}

class AudienceTest : public SceneFixture {};

TEST_F(AudienceTest, StartsWithThePlatformAndKeepsEveryChangeForTheNextRun) {
    EXPECT_THAT(Audience::AudienceManager::GetAudienceParams(),
                ElementsAre(std::pair<std::string, std::string>("platform", "android")));
    // The flag turns at 16: 15 gives "true" and 16 gives "false". A negative age counts as below
    // the limit.
    const std::pair<int, const char*> ages[] = {{15, "true"}, {16, "false"}, {-1, "true"}};
    for (const auto& [age, coppa] : ages) {
        Audience::AudienceManager::SetUserAge(age);
        EXPECT_EQ(Audience::AudienceManager::GetAudienceParams().back().second, coppa) << age;
    }
    Audience::AudienceManager::SetGameSpecificProperty("level", "4");
    FrameLoop::Reset();
    AppFolders::SetDataFolder(DataFolder());
    const auto params = Audience::AudienceManager::GetAudienceParams();
    // The platform, two entries for the age and the level make four. The three calls of SetUserAge
    // replaced their entries and did not add new ones.
    EXPECT_EQ(params.size(), 4U);
    EXPECT_EQ(params.back(), (std::pair<std::string, std::string>("level", "4")));
}

TEST_F(AudienceTest, ADamagedCacheGivesAnEmptyStartAndIsReplaced) {
    // Written before the manager is first asked, so that its first read meets the broken text.
    // That read alone is enough to replace the file.
    FileStorage((AppFolders::Persistent() / "audience").string()).Write("cache", "{not json");
    EXPECT_EQ(Audience::AudienceManager::GetAudienceParams().size(), 1U);
    EXPECT_EQ(FileStorage((AppFolders::Persistent() / "audience").string()).Read("cache"), R"({"platform":"android"})");
}

TEST_F(AudienceTest, ACacheOfManyPropertiesIsReadAndWrittenInTimeLinearInItsSize) {
    // Each key was looked for among all those before it, as it was read and as it was written again: 100,000 held the
    // start for most of a minute.
    std::string text = "{";
    // The separator depends on the first key, which gives {"p0":"v","p1":"v" and so on; the
    // closing brace comes with the write below.
    for (int key = 0; key < 100'000; ++key)
        text += (key == 0 ? "\"p" : ",\"p") + std::to_string(key) + "\":\"v\"";
    FileStorage cache((AppFolders::Persistent() / "audience").string());
    // p7 is repeated at the end with another value. The later value wins but the key keeps its
    // first place, so params[7] is expected to be "w".
    cache.Write("cache", text + ",\"p7\":\"w\"}");
    const auto start = std::chrono::steady_clock::now();
    Audience::AudienceManager::SetGameSpecificProperty("level", "4");
    const auto params = Audience::AudienceManager::GetAudienceParams();
    // Comparing each key with those before it would take about 100,000 × 100,000 / 2, or five
    // billion, comparisons. The limit is wide enough for a slow machine while still telling the
    // two apart.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // 100,000 keys from the file, the platform that it lacked, and the level. The repeated p7 adds
    // no entry.
    ASSERT_EQ(params.size(), 100'002U);
    EXPECT_EQ(params[7], (std::pair<std::string, std::string>("p7", "w")));
    EXPECT_EQ(params.back(), (std::pair<std::string, std::string>("level", "4")));
    EXPECT_TRUE(cache.Read("cache").ends_with(R"("p99999":"v","platform":"android","level":"4"})"));
}

TEST_F(AudienceTest, EverySetWritesTheCacheSoALostFileComesBack) {
    Audience::AudienceManager::SetUserLanguage("de");
    FrameLoop::Reset();
    AppFolders::SetDataFolder(DataFolder());
    FileStorage cache((AppFolders::Persistent() / "audience").string());
    ASSERT_EQ(cache.Read("cache"), R"({"platform":"android","language":"de"})");
    // The read has to come before the delete: the language is then held in memory while its file
    // is gone.
    ASSERT_EQ(Audience::AudienceManager::GetAudienceParams().size(), 2U);  // The next run has read it.
    cache.Delete("cache");
    // The next run learns the same again, and the lost file is written anew with it.
    Audience::AudienceManager::SetUserLanguage("de");
    // The value equals the one in memory. If a set without a change skipped the write, the file
    // would stay lost.
    EXPECT_EQ(cache.Read("cache"), R"({"platform":"android","language":"de"})");
    Audience::AudienceManager::SetUserLanguage("fr");
    // A new value takes the place of the old one, so the file keeps a single language entry in the
    // same position.
    EXPECT_EQ(cache.Read("cache"), R"({"platform":"android","language":"fr"})");
}

}  // namespace
}  // namespace Brantel::Testing
