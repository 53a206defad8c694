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

TEST_F(AnalyticsService, AFullStoreTakesNothingUntilADeletionMakesRoom) {
    const std::string bob = _backend.IssueToken("bob", TimeSpan::FromDays(3));
    ASSERT_EQ(Post(Chunk(5000), bob).status, 200);
    const int64_t bobsBytes = StoredBytes();
    // As though other players had filled it.
    _backend.WithDatabase([](Database& database) {
        database.Execute("UPDATE analytics_usage SET stored_bytes = ? WHERE user_id = ''", {kStoreBytes - 1});
    });
    EXPECT_EQ(Post(Chunk(500), _ada).status, 200) << "the last chunk that finds room";
    const HttpResponse full = Post(Chunk(500), _ada);
    EXPECT_EQ(full.status, 507);
    EXPECT_GT(RetryAfter(full), 0);

    ASSERT_EQ(TestBackend::Send("POST", "/v1.0/gdpr/delete", "{}", bob).status, 200);
    _clock.AdvanceSeconds(31);
    EXPECT_EQ(Post(Chunk(500), _ada).status, 200);
    EXPECT_LE(Stored("SELECT stored_bytes FROM analytics_usage WHERE user_id = ''"), kStoreBytes - bobsBytes + 2000);
}

}  // namespace
}  // namespace Brantel::Testing
