#include <functional>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "libs/core/gzip.h"
#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "platform/device/http_transfer.h"
#include "server/service.h"
#include "tests/support/game/test_backend.h"

namespace Brantel::Testing {
namespace {

using namespace Server;
using Json = nlohmann::json;

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

constexpr size_t kLongestChunkBytes = 1 << 20;
constexpr int64_t kPlayerBytesPerHour = int64_t{16} << 20;
constexpr int64_t kStoreBytes = int64_t{128} << 20;

/// The analytics collector against one client that posts more than any game would.
class AnalyticsService : public ::testing::Test {
protected:
    /// A chunk of one event whose text is about `bytes` long, with an id of its own.
    std::string Chunk(size_t bytes) {
        const Json event{{"event_id", fmt::format("event-{}", ++_events)},
                         {"event_name", "run_end"},
                         {"padding", std::string(bytes > 100 ? bytes - 100 : 0, 'x')}};
        return Json{{"events", Json::array({event})}}.dump();
    }
    static HttpResponse Post(const std::string& chunk, std::string_view token) {
        return TestBackend::Send("POST", "/v1.0/analytics/send", chunk, token);
    }
    int64_t Stored(Sql sql) {
        int64_t value = 0;
        _backend.WithDatabase([&](Database& database) { value = database.QueryOne(sql)->at(0).Integer(); });
        return value;
    }
    /// The pages of the events' table and of its indexes, whatever they are named.
    int64_t TakenOnDisk() {
        return Stored(
            "SELECT SUM(pgsize) FROM dbstat WHERE name IN (SELECT name FROM sqlite_schema WHERE tbl_name = "
            "'analytics_events')");
    }
    int64_t StoredBytes() { return Stored("SELECT COALESCE(SUM(LENGTH(body)), 0) FROM analytics_events"); }
    static int RetryAfter(const HttpResponse& response) {
        return Strings::ParseInt(response.headers.Find("Retry-After").value_or("")).value_or(-1);
    }

    ManualClock _clock{DateTime::Utc(2025, 1, 15, 12)};
    TestBackend _backend;
    std::string _ada = _backend.IssueToken("ada", TimeSpan::FromDays(3));
    int _events = 0;
};

TEST_F(AnalyticsService, RefusesAChunkLongerThanAnyGameSendsHoweverItIsCoded) {
    ASSERT_EQ(Post(Chunk(kLongestChunkBytes - 200), _ada).status, 200);
    const int64_t before = StoredBytes();

    const std::string tooLong = Chunk(kLongestChunkBytes + 100);
    ASSERT_GT(tooLong.size(), kLongestChunkBytes);
    EXPECT_EQ(Post(tooLong, _ada).status, 413);
    HttpRequest zipped{.method = "POST",
                       .url = std::string(TestBackend::kApiUrl) + "/v1.0/analytics/blob",
                       .headers = {{"Content-Encoding", "gzip"}, {"Authorization", "Bearer " + _ada}},
                       .body = Gzip::Compress(Chunk(14 << 20))};
    ASSERT_LT(zipped.body.size(), kLongestChunkBytes);
    EXPECT_EQ(TransferBlocking(zipped, {}).status, 413) << "a small body that inflates past the bound";
    EXPECT_EQ(StoredBytes(), before);
}

// One player may add 16 MB an hour: a game that was offline for long holds 10 MB at most, which goes out at once.
TEST_F(AnalyticsService, SlowsAPlayerWhoSendsMoreThanAGameCanHoldAndNoOtherPlayer) {
    int accepted = 0;
    HttpResponse answer;
    while ((answer = Post(Chunk(kLongestChunkBytes - 200), _ada)).status == 200) {
        ++accepted;
        ASSERT_LT(accepted, 40);
    }
    EXPECT_EQ(answer.status, 429);
    EXPECT_GE(StoredBytes(), kPlayerBytesPerHour);
    EXPECT_LT(StoredBytes(), kPlayerBytesPerHour + int64_t{kLongestChunkBytes});
    EXPECT_EQ(RetryAfter(answer), 3600);

    EXPECT_EQ(Post(Chunk(500), _backend.IssueToken("bob")).status, 200) << "another player is not slowed";
    _clock.AdvanceSeconds(1800);
    EXPECT_EQ(RetryAfter(Post(Chunk(500), _ada)), 1800);
    _clock.AdvanceSeconds(1800);
    EXPECT_EQ(Post(Chunk(500), _ada).status, 200) << "the next hour takes the player's chunks again";
}

// The store counts what its events take in the database, however a client shapes them: a long id, which an earlier
// build kept three times over while counting it once; text outside ASCII; a record that just spills into a page of its
// own; and lengths that alternate so that no leaf page fills.
TEST_F(AnalyticsService, CountsWhatItsEventsTakeInTheDatabaseHoweverTheyAreShaped) {
    const auto chunkOf = [this](int count, const std::function<Json(int)>& shape) {
        Json events = Json::array();
        for (int i = 0; i < count; ++i) {
            Json event = shape(i);
            event["event_name"] = "run_end";
            if (!event.contains("event_id")) event["event_id"] = fmt::format("event-{}", ++_events);
            events.push_back(event);
        }
        return Json{{"events", events}}.dump();
    };
    const std::string longIds = _ada;
    const std::string bob = _backend.IssueToken("bob");
    const std::string cyd = _backend.IssueToken("cyd");
    const std::string dee = _backend.IssueToken("dee");
    for (int round = 0; round < 4; ++round) {
        ASSERT_EQ(
            Post(chunkOf(300, [&](int) { return Json{{"event_id", fmt::format("{:x>2000}", ++_events)}}; }), longIds)
                .status,
            200);
        ASSERT_EQ(Post(chunkOf(300, [](int) { return Json{{"text", Repeated("\u00fc\u00df", 400)}}; }), bob).status,
                  200);
        ASSERT_EQ(Post(chunkOf(200, [](int) { return Json{{"padding", std::string(4040, 'p')}}; }), cyd).status, 200);
        ASSERT_EQ(
            Post(chunkOf(300, [](int i) { return Json{{"padding", std::string(i % 2 == 0 ? 3850 : 120, 'q')}}; }), dee)
                .status,
            200);
    }
    const int64_t taken = TakenOnDisk();
    const int64_t counted = Stored("SELECT stored_bytes FROM analytics_usage WHERE user_id = ''");
    EXPECT_LE(taken, counted);
    EXPECT_EQ(counted, Stored("SELECT SUM(stored_bytes) FROM analytics_usage WHERE user_id != ''"));
}

// A full store makes room for whoever sends: the sender who holds the most gives up their oldest events first, so that
// a client with nine fresh accounts loses its own and shuts nobody else out.
TEST_F(AnalyticsService, AFullStoreDropsTheLargestSendersOldestEventsAndTakesEveryonesNew) {
    const std::string bob = _backend.IssueToken("bob", TimeSpan::FromDays(3));
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(Post(Chunk(400), bob).status, 200);
    // As though nine accounts of one client had filled the rest, each event taking about a megabyte.
    constexpr int64_t kFloodersEvents = 9 * 14;
    const int64_t eventBytes =
        (kStoreBytes - Stored("SELECT stored_bytes FROM analytics_usage WHERE user_id = 'bob'")) / kFloodersEvents;
    _backend.WithDatabase([&](Database& database) {
        database.Execute(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO analytics_events (user_id, id_key, event_name, event_timestamp, received, stored_bytes, body) "
            "SELECT 'flooder-' || (i % 9), random(), 'run_end', 0, 0, ?, "
            "json_object('event_id', 'flood-' || i, 'event_name', 'run_end') FROM n",
            {kFloodersEvents, eventBytes});
        database.Execute(
            "REPLACE INTO analytics_usage SELECT user_id, SUM(stored_bytes), 0, 0 FROM analytics_events GROUP BY "
            "user_id");
        database.Execute("REPLACE INTO analytics_usage SELECT '', SUM(stored_bytes), 0, 0 FROM analytics_events");
    });
    const auto whole = [this] { return Stored("SELECT stored_bytes FROM analytics_usage WHERE user_id = ''"); };
    const auto kept = [this](std::string_view eventId) {
        bool found = false;
        _backend.WithDatabase([&](Database& database) {
            found =
                database
                    .QueryOne("SELECT 1 FROM analytics_events WHERE json_extract(body, '$.event_id') = ?", {eventId})
                    .has_value();
        });
        return found;
    };
    ASSERT_GT(whole() + 2000, kStoreBytes) << "the store is full";

    EXPECT_EQ(Post(Chunk(500), _ada).status, 200) << "a full store still takes a new player's events";
    EXPECT_LE(whole(), kStoreBytes);
    EXPECT_TRUE(kept(fmt::format("event-{}", _events)));
    EXPECT_FALSE(kept("flood-0")) << "the oldest of the largest shares went first";
    EXPECT_TRUE(kept(fmt::format("flood-{}", kFloodersEvents - 1)));

    // The client that fills it only drops its own.
    const std::string flooder = _backend.IssueToken("flooder-0");
    for (int i = 0; i < 12; ++i)
        ASSERT_EQ(Post(Chunk(kLongestChunkBytes - 200), flooder).status, 200);
    EXPECT_LE(whole(), kStoreBytes);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM analytics_events WHERE user_id = 'bob'"), 20) << "a small share stays";
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM analytics_events WHERE user_id = 'ada'"), 1);
    EXPECT_EQ(whole(), Stored("SELECT SUM(stored_bytes) FROM analytics_events"));

    // A deletion of a player's data gives their share back to the store's count.
    const int64_t before = whole();
    const int64_t bobs = Stored("SELECT stored_bytes FROM analytics_usage WHERE user_id = 'bob'");
    ASSERT_EQ(TestBackend::Send("POST", "/v1.0/gdpr/delete", "{}", bob).status, 200);
    _clock.AdvanceSeconds(31);
    ASSERT_EQ(Post(Chunk(500), _ada).status, 200);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM analytics_events WHERE user_id = 'bob'"), 0);
    EXPECT_EQ(whole(), Stored("SELECT SUM(stored_bytes) FROM analytics_events"));
    EXPECT_LT(whole(), before - bobs + 5000);
}

// A chunk that is sent again, after its answer was lost, adds nothing, and neither does an event sent twice in one.
TEST_F(AnalyticsService, KeepsEachEventOnce) {
    const Json event{{"event_id", "same"}, {"event_name", "run_end"}};
    const std::string chunk = Json{{"events", Json::array({event, event})}}.dump();
    ASSERT_EQ(Post(chunk, _ada).status, 200);
    const int64_t counted = Stored("SELECT stored_bytes FROM analytics_usage WHERE user_id = 'ada'");
    ASSERT_EQ(Post(chunk, _ada).status, 200);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM analytics_events"), 1);
    EXPECT_EQ(Stored("SELECT stored_bytes FROM analytics_usage WHERE user_id = 'ada'"), counted);
}

}  // namespace
}  // namespace Brantel::Testing
