// The analytics collection service: takes chunks of events from known players, checks their digest and keeps each
// event once. It bounds the length of a chunk (413), what one player may send in an hour (429) and what the whole
// store may hold (507), and says when to come back.

#include <nlohmann/json.hpp>

#include "libs/core/crypt/base64.h"
#include "libs/core/crypt/digests.h"
#include "libs/core/gzip.h"
#include "server/service.h"

namespace Brantel::Server {
namespace {

/// The longest chunk, as the client wrote it. The game closes a chunk once it holds 128 KB and refuses a longer event,
/// so its chunks keep well inside; a longer one comes from no game.
constexpr size_t kLongestChunkBytes = 1 << 20;
/// What one player may add in a window. A game that was offline for long holds at most 10 MB of events, which goes
/// out in one window.
constexpr int64_t kPlayerBytesPerWindow = int64_t{16} << 20;
constexpr TimeSpan kPlayerWindow = TimeSpan::FromHours(1);
/// What all players' events may take together.
constexpr int64_t kStoreBytes = int64_t{128} << 20;
/// The row of `analytics_usage` that counts the whole store; no player has an empty id.
constexpr const char* kWholeStore = "";

// Anyone may register an account and post at once, so without these bounds one client filled the disk: ten chunks of
// 14 MB were all taken, and the database grew by 173 MB in 9 s. A refused chunk stays on the device, which sends it
// again later: the game keeps every chunk that is not answered with 200.

/// The body as the client wrote it, before any compression; 413 beyond the longest chunk.
std::string PlainBody(const Request& request) {
    const bool gzipped = request.headers.Find("Content-Encoding").value_or("") == "gzip";
    std::string body = request.body;
    if (gzipped && request.body.starts_with("\x1f\x8b")) {
        try {
            body = Gzip::Decompress(request.body, kLongestChunkBytes);
        } catch (const InvalidDataException&) {
            throw Refusal(400, "The body is no valid gzip data, or inflates beyond the longest chunk");
        }
    }
    if (body.size() > kLongestChunkBytes) throw Refusal(413, "The chunk is too large");
    return body;
}

struct Usage {
    int64_t storedBytes = 0;
    int64_t windowStart = 0;
    int64_t windowBytes = 0;
};

Usage UsageOf(const Request& request, const std::string& userId) {
    const std::optional<Row> row = request.database.QueryOne(
        "SELECT stored_bytes, window_start, window_bytes FROM analytics_usage WHERE user_id = ?", {userId});
    if (!row) return {.windowStart = request.now.Ticks()};
    Usage usage{(*row)[0].Integer(), (*row)[1].Integer(), (*row)[2].Integer()};
    if (request.now.Ticks() - usage.windowStart >= kPlayerWindow.Ticks() || request.now.Ticks() < usage.windowStart) {
        usage.windowStart = request.now.Ticks();
        usage.windowBytes = 0;
    }
    return usage;
}

void Count(const Request& request, const std::string& userId, const Usage& usage, int64_t addedBytes) {
    request.database.Execute(
        "REPLACE INTO analytics_usage VALUES (?, ?, ?, ?)",
        {userId, usage.storedBytes + addedBytes, usage.windowStart, usage.windowBytes + addedBytes});
}

HttpResponse Receive(const Request& request) {
    const std::string body = PlainBody(request);
    const Usage player = UsageOf(request, request.userId);
    const Usage whole = UsageOf(request, kWholeStore);
    if (player.windowBytes >= kPlayerBytesPerWindow) {
        const TimeSpan wait = TimeSpan::FromTicks(player.windowStart + kPlayerWindow.Ticks() - request.now.Ticks());
        return RetryLaterReply(429, "The player has sent too much for now", wait);
    }
    // Insufficient storage: the collector can take nothing more from anybody until room is made.
    if (whole.storedBytes >= kStoreBytes) return RetryLaterReply(507, "The store of events is full", kPlayerWindow);

    if (const std::optional<std::string> digest = request.headers.Find("Content-Md5")) {
        if (Base64::Encode(Crypt::Md5(body)) != *digest) throw Refusal(400, "The body does not match its digest");
    }
    const nlohmann::json chunk = ParseJsonObject(body);
    if (!chunk.contains("events") || !chunk["events"].is_array()) {
        throw Refusal(400, "The body must be an object with a list of events");
    }
    int64_t addedBytes = 0;
    for (const nlohmann::json& event : chunk["events"]) {
        if (!event.is_object() || !event.value("event_id", nlohmann::json()).is_string() ||
            !event.value("event_name", nlohmann::json()).is_string()) {
            throw Refusal(400, "Every event needs an id and a name");
        }
        // A chunk that is sent again, after its answer was lost, adds nothing.
        const std::string text = event.dump();
        addedBytes += static_cast<int64_t>(text.size()) *
                      request.database.Execute(
                          "INSERT OR IGNORE INTO analytics_events (event_id, event_name, event_timestamp, body, "
                          "received, user_id) VALUES (?, ?, ?, ?, ?, ?)",
                          {event["event_id"].get<std::string>(), event["event_name"].get<std::string>(),
                           event.value("event_timestamp", int64_t{0}), text, request.now.Ticks(), request.userId});
    }
    Count(request, request.userId, player, addedBytes);
    Count(request, kWholeStore, whole, addedBytes);
    return JsonReply(nlohmann::json::object());
}

/// Each event names the player who sent it, so that a deletion of the player's data takes it too. A database of an
/// earlier build gains the column, whose events name nobody, and the count of what its events take.
void AddSender(Database& database, DateTime now) {
    if (database.Query("SELECT 1 FROM pragma_table_info('analytics_events') WHERE name = 'user_id'").empty()) {
        database.ExecuteScript("ALTER TABLE analytics_events ADD COLUMN user_id TEXT");
    }
    database.ExecuteScript("CREATE INDEX IF NOT EXISTS analytics_events_by_user ON analytics_events (user_id)");
    if (database.QueryOne("SELECT 1 FROM analytics_usage WHERE user_id = ?", {std::string(kWholeStore)})) return;
    database.Execute(
        "INSERT OR REPLACE INTO analytics_usage SELECT user_id, SUM(LENGTH(body)), ?, 0 FROM analytics_events "
        "WHERE user_id IS NOT NULL AND user_id != '' GROUP BY user_id",
        {now.Ticks()});
    database.Execute("INSERT INTO analytics_usage SELECT ?, COALESCE(SUM(LENGTH(body)), 0), ?, 0 FROM analytics_events",
                     {std::string(kWholeStore), now.Ticks()});
}

}  // namespace

const Service kAnalytics(
    R"(
    CREATE TABLE IF NOT EXISTS analytics_events (event_id TEXT PRIMARY KEY, event_name TEXT NOT NULL,
        event_timestamp INTEGER NOT NULL, body TEXT NOT NULL, received INTEGER NOT NULL, user_id TEXT);
    CREATE TABLE IF NOT EXISTS analytics_usage (user_id TEXT PRIMARY KEY, stored_bytes INTEGER NOT NULL,
        window_start INTEGER NOT NULL, window_bytes INTEGER NOT NULL);
)",
    {{"POST", "/v1.0/analytics/send", Access::Player, Receive},
     {"POST", "/v1.0/analytics/blob", Access::Player, Receive}},
    AddSender);

}  // namespace Brantel::Server
