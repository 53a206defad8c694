// The analytics collection service: takes chunks of events from known players, checks their digest and keeps each
// event once.

#include <nlohmann/json.hpp>

#include "libs/core/crypt/base64.h"
#include "libs/core/crypt/digests.h"
#include "libs/core/gzip.h"
#include "server/service.h"

namespace Brantel::Server {
namespace {

constexpr std::size_t kMaxChunkBytes = 4 << 20;

/// The body as the client wrote it, before any compression.
std::string PlainBody(const Request& request) {
    const bool gzipped = request.headers.Find("Content-Encoding").value_or("") == "gzip";
    if (gzipped && request.body.starts_with("\x1f\x8b")) {
        try {
            return Gzip::Decompress(request.body, kMaxChunkBytes);
        } catch (const InvalidDataException&) {
            throw Refusal(400, "The body is no valid gzip data");
        }
    }
    return request.body;
}

HttpResponse Receive(const Request& request) {
    const std::string body = PlainBody(request);
    if (const std::optional<std::string> digest = request.headers.Find("Content-Md5")) {
        if (Base64::Encode(Crypt::Md5(body)) != *digest) throw Refusal(400, "The body does not match its digest");
    }
    const nlohmann::json chunk = ParseJsonObject(body);
    if (!chunk.contains("events") || !chunk["events"].is_array()) {
        throw Refusal(400, "The body must be an object with a list of events");
    }
    for (const nlohmann::json& event : chunk["events"]) {
        if (!event.is_object() || !event.value("event_id", nlohmann::json()).is_string() ||
            !event.value("event_name", nlohmann::json()).is_string()) {
            throw Refusal(400, "Every event needs an id and a name");
        }
        // A chunk that is sent again, after its answer was lost, adds nothing.
        request.database.Execute(
            "INSERT OR IGNORE INTO analytics_events (event_id, event_name, event_timestamp, body, received, user_id) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {event["event_id"].get<std::string>(), event["event_name"].get<std::string>(),
             event.value("event_timestamp", int64_t{0}), event.dump(), request.now.Ticks(), request.userId});
    }
    return JsonReply(nlohmann::json::object());
}

/// Each event names the player who sent it, so that a deletion of the player's data takes it too. A database of an
/// earlier build gains the column; its events name nobody.
void AddSender(Database& database, DateTime) {
    if (database.Query("SELECT 1 FROM pragma_table_info('analytics_events') WHERE name = 'user_id'").empty()) {
        database.ExecuteScript("ALTER TABLE analytics_events ADD COLUMN user_id TEXT");
    }
    database.ExecuteScript("CREATE INDEX IF NOT EXISTS analytics_events_by_user ON analytics_events (user_id)");
}

}  // namespace

const Service kAnalytics(
    "CREATE TABLE IF NOT EXISTS analytics_events (event_id TEXT PRIMARY KEY, event_name TEXT NOT NULL, "
    "event_timestamp INTEGER NOT NULL, body TEXT NOT NULL, received INTEGER NOT NULL, user_id TEXT)",
    {{"POST", "/v1.0/analytics/send", Access::Player, Receive},
     {"POST", "/v1.0/analytics/blob", Access::Player, Receive}},
    AddSender);

}  // namespace Brantel::Server
