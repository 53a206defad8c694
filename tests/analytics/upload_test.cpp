/*
 * Runs the analytics library end to end: events go through the generated helper into a log on
 * disk, from there over HTTP to a backend inside the test, and are read back from that backend's
 * database. Start puts the settings and the token source in place before it initializes the
 * manager. Restart ends the run and calls Start again on the same data folder, so unsent events
 * can be picked up from the log. The backend belongs to the fixture and outlives a Restart, so
 * Received sees what several runs have delivered.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "libs/analytics/analytics_manager.h"
#include "libs/analytics/analytics_service.h"
#include "libs/analytics/analytics_settings.h"
#include "libs/analytics/backends.h"
#include "libs/analytics/generated/feature_events.h"
#include "libs/analytics/persistent_event_log.h"
#include "libs/core/crypt/base64.h"
#include "libs/core/crypt/digests.h"
#include "libs/core/gzip.h"
#include "platform/assets/app_folders.h"
#include "platform/device/app_status.h"
#include "platform/scene/frame_loop.h"
#include "server/database.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/test_backend.h"
#include "tests/support/pump.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using namespace Analytics;

/// The library against the local backend, over real HTTP.
class UploadTest : public SceneFixture {
protected:
    // The default limit is small enough to overflow: 400 events carry 400 * 40 = 16,000 characters
    // of location alone, about twice 8 KB. A test that must lose nothing passes a larger limit.
    void Start(int32_t storageLimitKB = 8) {
        auto project = MakeShared<AnalyticsProjectSettings>();
        project->BaseURL = TestBackend::kApiUrl;
        AnalyticsManager::SetSettingsForTesting(project, nullptr);
        const Shared<AnalyticsPackageSettings> package = Settings::Fetch<AnalyticsPackageSettings>();
        package->ChunkSizeThresholdKB = 1;
        package->StorageLimitKB = storageLimitKB;
        package->UseCompressionForFlush = true;
        // One token is issued here and copied into the lambda, so the source hands out the same
        // string on each call; a Restart issues another.
        HttpBackend::SetIdentityTokenSource(
            [issued = backend.IssueToken("ada")](std::string& token) { token = issued; });
        AnalyticsManager::InitializeAnalytics(AnalyticsManager::GetOrCreateAppStateListener(),
                                              {"com.test", "2.0", "Test", TestBackend::MakeRequester()});
    }
    /// Like a quit and a new launch on the same data.
    void Restart(int32_t storageLimitKB = 8) {
        AppStatus::AnnounceQuit();
        FrameLoop::Reset();
        // The same folder is named again before Start, or the new run would not find the log the
        // last one left.
        AppFolders::SetDataFolder(DataFolder());
        Start(storageLimitKB);
    }
    static void Post(int number) {
        Generated::LevelUpParameters parameters;
        parameters.SetLocation(std::string(40, 'x'));
        parameters.SetLevel(number);
        Generated::AnalyticsPostEventHelper::PostLevelUpEvent(parameters);
    }
    /// The levels of the "level_up" events that the backend holds, in the order they happened.
    std::vector<int> Received() {
        std::vector<int> levels;
        backend.WithDatabase([&](Server::Database& database) {
            // Events can share a timestamp; rowid then settles the tie by the order in which the
            // rows were stored.
            for (const Server::Row& row : database.Query("SELECT body FROM analytics_events WHERE event_name = "
                                                         "'level_up' ORDER BY event_timestamp, rowid")) {
                const std::string body = row[0].Text();
                // The search text is eight characters long, so adding 8 lands on the number: in
                // {"level":12} it is found at 1, stoi starts at 9 and stops at the brace, giving
                // 12. The closing quote keeps "level_up" from matching.
                const std::size_t at = body.find("\"level\":") + 8;
                levels.push_back(std::stoi(body.substr(at)));
            }
        });
        return levels;
    }
    std::uintmax_t LogBytes() const {
        std::uintmax_t total = 0;
        // The iterator throws when the folder does not exist, so call this only after a run has
        // created it.
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(AppFolders::Persistent() / "brantel_analytics")) {
            if (entry.is_regular_file()) total += entry.file_size();
        }
        return total;
    }

    TestBackend backend;
};

TEST_F(UploadTest, EventsLoggedWhileTheBackendIsDownArriveInOrderAfterARestart) {
    constexpr int32_t kRoomyKB = 256;
    backend.SetDown(true);
    Start(kRoomyKB);
    for (int level = 0; level < 40; ++level)
        Post(level);
    AnalyticsManager::Service()->WaitForAppends();
    ASSERT_TRUE(RunUntil([] { return !AnalyticsManager::Service()->InFlush(); }));
    EXPECT_TRUE(Received().empty());

    backend.SetDown(false);
    Restart(kRoomyKB);
    ASSERT_TRUE(RunUntil([] { return !AnalyticsManager::Service()->EventLog()->HasData(); }, 3000));
    std::vector<int> expected(40);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(Received(), expected);
}

TEST_F(UploadTest, TheLogStaysWithinItsLimitWhileNothingCanBeSent) {
    backend.SetDown(true);
    Start();
    const LogCapture warnings;
    for (int level = 0; level < 400; ++level)
        Post(level);
    AnalyticsManager::Service()->WaitForAppends();
    RunFrames(10);
    // With Start's defaults, 8 KB of storage and 1 KB chunks, the check below allows 8 + 2 * 1 =
    // 10 KB.
    const PersistentAnalyticsEventLog& log = *AnalyticsManager::Service()->EventLog();
    // The limit, and at most one open buffer of a chunk's size beside it.
    EXPECT_LE(LogBytes(), static_cast<std::uintmax_t>(log.StorageLimitBytes() + 2 * log.ChunkSizeThresholdBytes()));
    EXPECT_TRUE(warnings.Contains("Discarding a chunk"));

    backend.SetDown(false);
    Restart();
    ASSERT_TRUE(RunUntil([] { return !AnalyticsManager::Service()->EventLog()->HasData(); }, 3000));
    const std::vector<int> received = Received();
    ASSERT_FALSE(received.empty());
    // The newest survive, in order and without gaps.
    EXPECT_EQ(received.back(), 399);
    // Only an unbroken run up to the last event passes: 350 to 399 would do, while 350, 352 would
    // show an event dropped from the middle.
    for (std::size_t i = 1; i < received.size(); ++i)
        EXPECT_EQ(received[i], received[i - 1] + 1);
}

TEST_F(UploadTest, TheBackendTakesOnlyChunksWhoseDigestMatchesFromAKnownPlayer) {
    const std::string body = R"({"events":[{"event_id":"a","event_name":"b"}]})";
    const auto send = [token = backend.IssueToken("ada")](std::string content, std::string digest,
                                                          bool withToken = true) {
        HttpRequest request{.method = "POST", .url = std::string(TestBackend::kApiUrl) + "/v1.0/analytics/send"};
        if (withToken) request.headers.Set("Authorization", "Bearer " + token);
        request.headers.Set("Content-Encoding", "gzip");
        // The digest covers the plain content, while the body carries it compressed, so the
        // backend has to unpack before it can compare.
        request.headers.Set("Content-Md5", std::move(digest));
        request.body = Gzip::Compress(content);
        return Await(TestBackend::MakeRequester()->Request(request)).status;
    };
    EXPECT_EQ(send(body, Base64::Encode(Crypt::Md5(body)), false), 401);
    EXPECT_EQ(send(body, Base64::Encode(Crypt::Md5(body))), 200);
    EXPECT_EQ(send(body, Base64::Encode(Crypt::Md5("other"))), 400);
    // The digest is right here, so the refusal comes from the content: events is a number and not
    // a list.
    EXPECT_EQ(send("{\"events\":3}", Base64::Encode(Crypt::Md5("{\"events\":3}"))), 400);
    // Sent again, the same events are kept once.
    EXPECT_EQ(send(body, Base64::Encode(Crypt::Md5(body))), 200);
    backend.WithDatabase([](Server::Database& database) {
        EXPECT_EQ(database.QueryOne("SELECT COUNT(*) FROM analytics_events")->at(0).Integer(), 1);
    });
}

TEST_F(UploadTest, QuittingDuringAnUploadNeitherHangsNorCrashes) {
    Workers::SetDeterministic(false);
    // The delay is far beyond the ten seconds allowed for quitting below, so a quit that waited
    // for the answer would fail the check.
    backend.Switches().Add({.where = "analytics/send", .delay = std::chrono::seconds(60)});
    Start();
    for (int level = 0; level < 5; ++level)
        Post(level);
    // The upload runs on a thread of its own, which quick frames do not wait for: give it real time to get there.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!backend.Switches().Recorded("analytics/send").empty()) return true;
            // One millisecond a try gives the upload thread at least twelve seconds over 12000
            // tries.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return false;
        },
        12000));
    ASSERT_TRUE(AnalyticsManager::Service()->InFlush());

    const auto started = std::chrono::steady_clock::now();
    AppStatus::AnnounceQuit();
    FrameLoop::Reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    backend.Switches().Clear();

    // What was being sent is still there for the next run.
    AppFolders::SetDataFolder(DataFolder());
    Workers::SetDeterministic(true);
    Start();
    ASSERT_TRUE(RunUntil([] { return !AnalyticsManager::Service()->EventLog()->HasData(); }, 3000));
    // The match is exact: neither an event lost with the cut-off upload nor one stored twice by
    // the second try would pass.
    EXPECT_EQ(Received(), (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace Brantel::Testing
