// The analytics collection service: takes chunks of events from known players, checks their digest and keeps each
// event once. It bounds the length of a chunk (413) and what one player may send in an hour (429). What all events
// may take on disk is bounded too: once the store is full, the sender who holds the most gives up their oldest events,
// so that new events from anybody still find room.

#include <unordered_set>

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
/// What all players' events may take together in the database: their rows, the pages that their long texts spill
/// into and their index entries.
constexpr int64_t kStoreBytes = int64_t{128} << 20;
/// The row of `analytics_usage` that counts the whole store; no player has an empty id.
constexpr const char* kWholeStore = "";

// Anyone may register an account and post at once, so without these bounds one client filled the disk: ten chunks of
// 14 MB were all taken, and the database grew by 173 MB in 9 s. A refused chunk stays on the device, which sends it
// again later: the game keeps every chunk that is not answered with 200.
//
// The store once counted only the text of each event, while its id was kept three times over (in the text, in a
// column and in that column's index): a client that sent long ids filled 391 MB under a bound of 128 MB. So each row
// now keeps the id in its text alone, finds a copy sent again by a short digest of it, and counts what it takes as
// SQLite lays it out. And a full store once refused everybody until a player's data was deleted: one client with nine
// fresh accounts ended every other player's analytics for good.

/// SQLite's page, as the backend's database uses it.
constexpr int64_t kPageBytes = 4096;
/// A table row's cell beside its record: the cell's pointer, its length and its row id.
constexpr int64_t kCellFrameBytes = 2 + 3 + 9;
/// What a record spends on its header and its numbers: eight columns, the digest, the dates and the count.
constexpr int64_t kRecordFrameBytes = 9 + 3 * 5 + 8 + 8 + 8 + 8 + 4;
/// An index entry's record header, row id and cell frame; the sender's index holds the arrival as well.
constexpr int64_t kDigestEntryBytes = 3 + 8 + 9 + 2 + 3;
constexpr int64_t kSenderEntryFrameBytes = 3 + 9 + 9 + 2 + 3;
/// Rows arrive in order, but a leaf page starts anew at a cell that does not fit in what is left, which may waste
/// up to that cell's length: each cell counts twice. Index entries arrive out of order, and deletions leave their pages
/// down to a third full before SQLite joins them: each entry counts three times. So the store holds about half the
/// bound in events of a usual length, and never more than the bound, however the lengths are chosen.
constexpr int64_t kLeafCellShares = 2;
constexpr int64_t kIndexEntryShares = 3;

/// What a table cell with this much record takes: its share of a leaf page, and the whole pages that a long record
/// spills into (the rule of SQLite's file format).
int64_t TableCellBytes(int64_t record) {
    constexpr int64_t kMaxLocal = kPageBytes - 35;
    constexpr int64_t kMinLocal = (kPageBytes - 12) * 32 / 255 - 23;
    constexpr int64_t kOverflowPayload = kPageBytes - 4;
    if (record <= kMaxLocal) return kLeafCellShares * (kCellFrameBytes + record);
    const int64_t spilling = kMinLocal + (record - kMinLocal) % kOverflowPayload;
    const int64_t local = spilling <= kMaxLocal ? spilling : kMinLocal;
    const int64_t overflowPages = (record - local + kOverflowPayload - 1) / kOverflowPayload;
    return kLeafCellShares * (kCellFrameBytes + local) + overflowPages * kPageBytes;
}

/// What one event's row and its index entries take, in bytes and not characters.
int64_t RowBytes(std::string_view body, std::string_view name, std::string_view sender) {
    const auto length = [](std::string_view text) { return static_cast<int64_t>(text.size()); };
    const int64_t record = kRecordFrameBytes + length(body) + length(name) + length(sender);
    return TableCellBytes(record) + kIndexEntryShares * (kDigestEntryBytes + kSenderEntryFrameBytes + length(sender));
}

/// The first eight bytes of the id's digest, which finds a copy sent again without a second copy of the id.
int64_t IdKey(std::string_view eventId) {
    const std::string digest = Crypt::Sha256(eventId);
    uint64_t key = 0;
    for (int i = 0; i < 8; ++i)
        key = key << 8 | static_cast<uint8_t>(digest[i]);
    return static_cast<int64_t>(key);
}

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
    /// What the player sent in the window, as they wrote it.
    int64_t windowBytes = 0;
};

Usage UsageOf(Database& database, DateTime now, const std::string& userId) {
    const std::optional<Row> row = database.QueryOne(
        "SELECT stored_bytes, window_start, window_bytes FROM analytics_usage WHERE user_id = ?", {userId});
    if (!row) return {.windowStart = now.Ticks()};
    Usage usage{(*row)[0].Integer(), (*row)[1].Integer(), (*row)[2].Integer()};
    if (now.Ticks() - usage.windowStart >= kPlayerWindow.Ticks() || now.Ticks() < usage.windowStart) {
        usage.windowStart = now.Ticks();
        usage.windowBytes = 0;
    }
    return usage;
}

void Save(Database& database, const std::string& userId, const Usage& usage) {
    database.Execute("REPLACE INTO analytics_usage VALUES (?, ?, ?, ?)",
                     {userId, std::max<int64_t>(usage.storedBytes, 0), usage.windowStart, usage.windowBytes});
}

void AddStored(Database& database, DateTime now, const std::string& userId, int64_t bytes) {
    Usage usage = UsageOf(database, now, userId);
    usage.storedBytes += bytes;
    Save(database, userId, usage);
}

/// Removes the sender's oldest events until at least `bytes` are free, or none is left; returns what was freed. A null
/// sender stands for the events of an earlier build, which name nobody.
int64_t DropOldest(Database& database, const std::optional<std::string>& sender, int64_t bytes) {
    constexpr int kBatch = 256;
    int64_t freed = 0;
    while (freed < bytes) {
        const std::vector<Row> rows =
            sender ? database.Query(
                         "SELECT seq, stored_bytes FROM analytics_events WHERE user_id = ? ORDER BY seq LIMIT ?",
                         {*sender, kBatch})
                   : database.Query(
                         "SELECT seq, stored_bytes FROM analytics_events WHERE user_id IS NULL ORDER BY seq LIMIT ?",
                         {kBatch});
        if (rows.empty()) break;
        int64_t lastSeq = 0;
        for (const Row& row : rows) {
            lastSeq = row[0].Integer();
            freed += row[1].Integer();
            if (freed >= bytes) break;
        }
        if (sender) {
            database.Execute("DELETE FROM analytics_events WHERE user_id = ? AND seq <= ?", {*sender, lastSeq});
        } else {
            database.Execute("DELETE FROM analytics_events WHERE user_id IS NULL AND seq <= ?", {lastSeq});
        }
    }
    return freed;
}

/// Frees room for `needed` more bytes. The events that name nobody go first; then the senders who hold the most give
/// up their oldest events, each down to one level that frees enough, so that a client with many accounts loses its own
/// events before any player who sends as a game does loses one.
void MakeRoom(Database& database, DateTime now, int64_t needed) {
    int64_t excess = UsageOf(database, now, kWholeStore).storedBytes + needed - kStoreBytes;
    if (excess <= 0) return;
    const int64_t unnamed = DropOldest(database, std::nullopt, excess);
    AddStored(database, now, kWholeStore, -unnamed);
    excess -= unnamed;
    if (excess <= 0) return;

    const std::vector<Row> shares = database.Query(
        "SELECT user_id, stored_bytes FROM analytics_usage WHERE user_id != '' AND stored_bytes > 0 ORDER BY "
        "stored_bytes DESC, user_id");
    // The level: the largest shares, cut down to it, give up `excess` between them.
    size_t cut = 0;
    int64_t above = 0;
    int64_t level = 0;
    while (cut < shares.size()) {
        above += shares[cut][1].Integer();
        ++cut;
        level = std::max<int64_t>(0, (above - excess) / static_cast<int64_t>(cut));
        if (cut == shares.size() || level >= shares[cut][1].Integer()) break;
    }
    int64_t freedInAll = 0;
    for (size_t i = 0; i < cut; ++i) {
        const std::string sender = shares[i][0].Text();
        const int64_t share = shares[i][1].Integer();
        const int64_t freed = DropOldest(database, sender, std::max<int64_t>(share - level, 1));
        // A share that names more than the sender's events take, as when none was left to drop, is spent.
        AddStored(database, now, sender, freed == 0 ? -share : -freed);
        freedInAll += freed;
    }
    AddStored(database, now, kWholeStore, -freedInAll);
    if (freedInAll < excess) {
        // The whole store's count names more than its senders hold; what the rows take is the truth.
        database.Execute(
            "UPDATE analytics_usage SET stored_bytes = (SELECT COALESCE(SUM(stored_bytes), 0) FROM "
            "analytics_events) WHERE user_id = ''");
    }
}

struct NewEvent {
    std::string id;
    std::string name;
    int64_t timestamp = 0;
    std::string body;
    int64_t bytes = 0;
};

bool IsKept(Database& database, std::string_view eventId) {
    return database
        .QueryOne("SELECT 1 FROM analytics_events WHERE id_key = ? AND json_extract(body, '$.event_id') = ?",
                  {IdKey(eventId), eventId})
        .has_value();
}

void Keep(Database& database, const NewEvent& event, DateTime now, const std::string& sender) {
    database.Execute(
        "INSERT INTO analytics_events (user_id, id_key, event_name, event_timestamp, received, stored_bytes, body) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {sender, IdKey(event.id), event.name, event.timestamp, now.Ticks(), event.bytes, event.body});
}

HttpResponse Receive(const Request& request) {
    const std::string body = PlainBody(request);
    Usage player = UsageOf(request.database, request.now, request.userId);
    if (player.windowBytes >= kPlayerBytesPerWindow) {
        const TimeSpan wait = TimeSpan::FromTicks(player.windowStart + kPlayerWindow.Ticks() - request.now.Ticks());
        return RetryLaterReply(429, "The player has sent too much for now", wait);
    }

    if (const std::optional<std::string> digest = request.headers.Find("Content-Md5")) {
        if (Base64::Encode(Crypt::Md5(body)) != *digest) throw Refusal(400, "The body does not match its digest");
    }
    const nlohmann::json chunk = ParseJsonObject(body);
    if (!chunk.contains("events") || !chunk["events"].is_array()) {
        throw Refusal(400, "The body must be an object with a list of events");
    }
    std::vector<NewEvent> events;
    std::unordered_set<std::string> ids;
    int64_t sentBytes = 0;
    int64_t storedBytes = 0;
    for (const nlohmann::json& event : chunk["events"]) {
        if (!event.is_object() || !event.value("event_id", nlohmann::json()).is_string() ||
            !event.value("event_name", nlohmann::json()).is_string()) {
            throw Refusal(400, "Every event needs an id and a name");
        }
        // A chunk that is sent again, after its answer was lost, adds nothing.
        auto id = event["event_id"].get<std::string>();
        if (!ids.insert(id).second || IsKept(request.database, id)) continue;
        NewEvent added{std::move(id), event["event_name"].get<std::string>(),
                       event.value("event_timestamp", int64_t{0}), event.dump()};
        added.bytes = RowBytes(added.body, added.name, request.userId);
        sentBytes += static_cast<int64_t>(added.body.size());
        storedBytes += added.bytes;
        events.push_back(std::move(added));
    }
    MakeRoom(request.database, request.now, storedBytes);
    for (const NewEvent& event : events) {
        Keep(request.database, event, request.now, request.userId);
    }
    // Read again, as making room may have taken from this player's share; the window stays the one judged above.
    player.storedBytes = UsageOf(request.database, request.now, request.userId).storedBytes + storedBytes;
    player.windowBytes += sentBytes;
    Save(request.database, request.userId, player);
    AddStored(request.database, request.now, kWholeStore, storedBytes);
    return JsonReply(nlohmann::json::object());
}

constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS analytics_events (seq INTEGER PRIMARY KEY, user_id TEXT, id_key INTEGER NOT NULL,
        event_name TEXT NOT NULL, event_timestamp INTEGER NOT NULL, received INTEGER NOT NULL,
        stored_bytes INTEGER NOT NULL, body TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS analytics_usage (user_id TEXT PRIMARY KEY, stored_bytes INTEGER NOT NULL,
        window_start INTEGER NOT NULL, window_bytes INTEGER NOT NULL);
)";

/// Counts each sender's share, and the whole store's, from what the rows say they take.
void Recount(Database& database, DateTime now) {
    database.Execute("DELETE FROM analytics_usage");
    database.Execute(
        "INSERT INTO analytics_usage SELECT user_id, SUM(stored_bytes), ?, 0 FROM analytics_events "
        "WHERE user_id IS NOT NULL AND user_id != '' GROUP BY user_id",
        {now.Ticks()});
    database.Execute("INSERT INTO analytics_usage SELECT ?, COALESCE(SUM(stored_bytes), 0), ?, 0 FROM analytics_events",
                     {std::string(kWholeStore), now.Ticks()});
}

/// Moves the events of an earlier build's table, which kept each id in a column of its own as well, into this one's.
void MoveEarlierEvents(Database& database) {
    database.ExecuteScript(R"(
        DROP INDEX IF EXISTS analytics_events_by_user;
        ALTER TABLE analytics_events RENAME TO analytics_events_earlier;
    )");
    database.ExecuteScript(kSchema);
    const bool namesSender =
        !database.Query("SELECT 1 FROM pragma_table_info('analytics_events_earlier') WHERE name = 'user_id'").empty();
    constexpr int kBatch = 1000;
    int64_t after = -1;
    while (true) {
        const std::vector<Row> rows =
            namesSender ? database.Query(
                              "SELECT rowid, event_id, event_name, event_timestamp, body, received, user_id "
                              "FROM analytics_events_earlier WHERE rowid > ? ORDER BY rowid LIMIT ?",
                              {after, kBatch})
                        : database.Query(
                              "SELECT rowid, event_id, event_name, event_timestamp, body, received, NULL "
                              "FROM analytics_events_earlier WHERE rowid > ? ORDER BY rowid LIMIT ?",
                              {after, kBatch});
        if (rows.empty()) break;
        for (const Row& row : rows) {
            after = row[0].Integer();
            const std::string sender = row[6].IsNull() ? std::string() : row[6].Text();
            database.Execute(
                "INSERT INTO analytics_events (user_id, id_key, event_name, event_timestamp, received, stored_bytes, "
                "body) VALUES (?, ?, ?, ?, ?, ?, ?)",
                {row[6].IsNull() ? SqlValue(nullptr) : SqlValue(sender), IdKey(row[1].Text()), row[2].Text(),
                 row[3].Integer(), row[5].Integer(), RowBytes(row[4].Text(), row[2].Text(), sender), row[4].Text()});
        }
    }
    database.ExecuteScript("DROP TABLE analytics_events_earlier");
}

/// Each event names the player who sent it, so that a deletion of the player's data takes it too. A database of an
/// earlier build gains this build's table and the count of what its events take, and sheds what lies beyond the bound.
void AddSender(Database& database, DateTime now) {
    const bool isEarlier =
        !database.Query("SELECT 1 FROM pragma_table_info('analytics_events') WHERE name = 'event_id'").empty();
    if (isEarlier) MoveEarlierEvents(database);
    database.ExecuteScript(R"(
        CREATE INDEX IF NOT EXISTS analytics_events_by_key ON analytics_events (id_key);
        CREATE INDEX IF NOT EXISTS analytics_events_by_sender ON analytics_events (user_id, seq);
    )");
    if (isEarlier ||
        !database.QueryOne("SELECT 1 FROM analytics_usage WHERE user_id = ?", {std::string(kWholeStore)})) {
        Recount(database, now);
    }
    MakeRoom(database, now, 0);
}

}  // namespace

const Service kAnalytics(kSchema,
                         {{"POST", "/v1.0/analytics/send", Access::Player, Receive},
                          {"POST", "/v1.0/analytics/blob", Access::Player, Receive}},
                         AddSender);

}  // namespace Brantel::Server
