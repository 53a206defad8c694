// The players' requests for a copy of their data and for its deletion. A job is queued and takes 30 s. A copy is
// finished when its status is next asked, and can then be fetched from its link. A deletion is finished by the
// backend itself once its time is up, whether or not anybody asks: before any request is answered and every second
// between requests. It removes everything that the backend keeps of the player, and the session's tokens with the
// rest, so that nobody can claim the account's one-off rewards again: from that moment the old token is refused with
// 401. A device that finds its session refused while it waits for a deletion takes it as done and starts afresh with
// a new account.

#include <nlohmann/json.hpp>

#include "libs/core/crypt/digests.h"
#include "platform/base/text.h"
#include "server/service.h"
#include "server/tokens.h"

namespace Brantel::Server {
namespace {

/// How long the backend takes over a job.
constexpr TimeSpan kJobDuration = TimeSpan::FromSeconds(30);
constexpr size_t kReportKeyBytes = 24;
constexpr int kNoJobKind = 5;

constexpr int kAssemble = 0;
constexpr int kDelete = 1;
constexpr int kQueued = 0;
constexpr int kDone = 1;

constexpr auto kReportPrefix = "https://api.brantel.localhost/v1.0/gdpr/reports/";

nlohmann::json JobOf(const Row& row) {
    nlohmann::json job{{"kind", row[0].Integer()}, {"state", row[1].Integer()}, {"CreatedAt", row[3].Text()}};
    job["url"] = row[2].IsNull() ? nlohmann::json() : nlohmann::json(row[2].Text());
    job["EndedAt"] = row[4].IsNull() ? nlohmann::json() : nlohmann::json(row[4].Text());
    return job;
}

std::optional<Row> LatestJob(const Request& request) {
    return request.database.QueryOne(
        "SELECT kind, state, url, created, ended, rowid, created_ticks FROM data_jobs WHERE user_id = ? "
        "ORDER BY rowid DESC LIMIT 1",
        {request.userId});
}

/// All that the backend keeps of one player, as one JSON object.
nlohmann::json CollectData(Database& database, const std::string& userId) {
    nlohmann::json data{{"userId", userId}, {"links", nlohmann::json::array()}, {"metrics", nlohmann::json::array()}};
    for (const Row& link : database.Query("SELECT provider, account_id FROM links WHERE user_id = ?", {userId})) {
        data["links"].push_back({{"provider", link[0].Text()}, {"account", link[1].Text()}});
    }
    if (const std::optional<Row> profile =
            database.QueryOne("SELECT profile, version, updated FROM profiles WHERE user_id = ?", {userId})) {
        data["profile"] = {
            {"data", (*profile)[0].Text()}, {"version", (*profile)[1].Integer()}, {"updated", (*profile)[2].Text()}};
    }
    for (const Row& metric : database.Query("SELECT metric, value FROM metrics WHERE user_id = ?", {userId})) {
        data["metrics"].push_back({{"metric", metric[0].Integer()}, {"value", metric[1].Integer()}});
    }
    data["challengeScores"] = nlohmann::json::array();
    for (const Row& score :
         database.Query("SELECT tournament_id, score FROM challenge_scores WHERE user_id = ?", {userId})) {
        data["challengeScores"].push_back({{"challenge", score[0].Text()}, {"score", score[1].Integer()}});
    }
    data["topRunScores"] = nlohmann::json::array();
    for (const Row& score : database.Query(
             "SELECT g.tournament_id, g.start_ticks, m.score FROM top_run_members AS m JOIN top_run_groups AS g "
             "ON g.id = m.group_id WHERE m.user_id = ?",
             {userId})) {
        data["topRunScores"].push_back(
            {{"country", score[0].Text()}, {"weekStart", score[1].Integer()}, {"score", score[2].Integer()}});
    }
    return data;
}

/// Every table that holds a player's rows, and the session's tokens.
void DeleteData(Database& database, const std::string& userId) {
    database.Execute("DELETE FROM profiles WHERE user_id = ?", {userId});
    database.Execute("DELETE FROM links WHERE user_id = ?", {userId});
    database.Execute("DELETE FROM metrics WHERE user_id = ?", {userId});
    database.Execute("DELETE FROM data_reports WHERE user_id = ?", {userId});
    database.Execute("DELETE FROM promo_redemptions WHERE user_id = ?", {userId});
    database.Execute("DELETE FROM promo_claim_ids WHERE user_id = ?", {userId});
    database.Execute("DELETE FROM promo_guesses WHERE guesser = 'player:' || ?", {userId});
    database.Execute("DELETE FROM challenge_members WHERE user_id = ?", {userId});
    database.Execute("DELETE FROM challenge_scores WHERE user_id = ?", {userId});
    database.Execute("DELETE FROM top_run_members WHERE user_id = ?", {userId});
    database.Execute("DELETE FROM mail_reads WHERE user_id = ?", {userId});
    database.Execute("DELETE FROM mail_claims WHERE user_id = ?", {userId});
    database.Execute("DELETE FROM mail_arrivals WHERE user_id = ?", {userId});
    database.Execute("DELETE FROM mail_claim_ids WHERE user_id = ?", {userId});
    database.Execute("DELETE FROM mails WHERE receiver = ?", {userId});
    database.Execute("DELETE FROM analytics_events WHERE user_id = ?", {userId});
    // What the player's events took is free again in the store's count.
    database.Execute(
        "UPDATE analytics_usage SET stored_bytes = MAX(0, stored_bytes - COALESCE((SELECT stored_bytes FROM "
        "analytics_usage WHERE user_id = ?1), 0)) WHERE user_id = ''",
        {userId});
    database.Execute("DELETE FROM analytics_usage WHERE user_id = ?", {userId});
    database.Execute("DELETE FROM refresh_tokens WHERE user_id = ?", {userId});
    Tokens::RevokeAll(database, userId);
}

/// Finishes a copy when its time has come. A deletion is finished by `FinishDueDeletions`.
void AdvanceCopy(const Request& request, const Row& job) {
    if (job[0].Integer() != kAssemble || job[1].Integer() != kQueued) return;
    if (request.now.Ticks() - job[6].Integer() < kJobDuration.Ticks()) return;
    const std::string key = Strings::ToHex(Crypt::RandomBytes(kReportKeyBytes));
    // A new copy replaces the one before: kept side by side, a copy of a profile of up to 1 MB every 30 s let one
    // player fill the disk.
    request.database.Execute("DELETE FROM data_reports WHERE user_id = ?", {request.userId});
    request.database.Execute("INSERT INTO data_reports VALUES (?, ?, ?)",
                             {key, request.userId, CollectData(request.database, request.userId).dump()});
    request.database.Execute("UPDATE data_jobs SET state = ?, url = ?, ended = ? WHERE rowid = ?",
                             {kDone, kReportPrefix + key, request.now.ToString(), job[5].Integer()});
}

/// Every deletion whose time is up, whoever it was asked by. It is dated by when it fell due, which is the same
/// whichever sweep finds it.
void FinishDueDeletions(Database& database, DateTime now) {
    const int64_t dueBefore = now.Ticks() - kJobDuration.Ticks();
    for (const Row& job :
         database.Query("SELECT rowid, user_id, created_ticks FROM data_jobs WHERE kind = ? AND state = ? AND "
                        "created_ticks <= ? ORDER BY rowid",
                        {kDelete, kQueued, dueBefore})) {
        DeleteData(database, job[1].Text());
        const DateTime ended = DateTime::FromTicks(job[2].Integer() + kJobDuration.Ticks(), DateTimeKind::Utc);
        database.Execute("UPDATE data_jobs SET state = ?, ended = ? WHERE rowid = ?",
                         {kDone, ended.ToString(), job[0].Integer()});
    }
}

HttpResponse Reply(const Request& request) {
    const std::optional<Row> job = LatestJob(request);
    if (!job) return JsonReply({{"job", nullptr}, {"kind", kNoJobKind}});
    return JsonReply({{"job", JobOf(*job)}});
}

/// One job at a time: a request while one is queued is a conflict, whatever its kind.
HttpResponse StartJob(const Request& request, int kind) {
    if (const std::optional<Row> job = LatestJob(request)) {
        AdvanceCopy(request, *job);
        if (const std::optional<Row> now = LatestJob(request); now && (*now)[1].Integer() == kQueued)
            return ErrorReply(409, "A data request is already running");
    }
    request.database.Execute("INSERT INTO data_jobs VALUES (?, ?, ?, NULL, ?, NULL, ?)",
                             {request.userId, kind, kQueued, request.now.ToString(), request.now.Ticks()});
    return Reply(request);
}

HttpResponse Assemble(const Request& request) {
    return StartJob(request, kAssemble);
}

HttpResponse Delete(const Request& request) {
    return StartJob(request, kDelete);
}

HttpResponse Status(const Request& request) {
    if (const std::optional<Row> job = LatestJob(request)) AdvanceCopy(request, *job);
    return Reply(request);
}

/// The link is the key: whoever has it may read the copy, as a mailed link would allow.
HttpResponse Report(const Request& request) {
    const std::optional<Row> row =
        request.database.QueryOne("SELECT data FROM data_reports WHERE key = ?", {request.arguments.at(0)});
    if (!row) throw Refusal(404, "There is no such report");
    return JsonReply(nlohmann::json::parse(row->front().Text()));
}

constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS data_jobs (
        user_id TEXT NOT NULL, kind INTEGER NOT NULL, state INTEGER NOT NULL, url TEXT, created TEXT NOT NULL,
        ended TEXT, created_ticks INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS data_reports (key TEXT PRIMARY KEY, user_id TEXT NOT NULL, data TEXT NOT NULL);
)";

const Service kDataProtection(kSchema,
                              {{"POST", "/v1.0/gdpr/assemble", Access::Player, Assemble},
                               {"POST", "/v1.0/gdpr/delete", Access::Player, Delete},
                               {"GET", "/v1.0/gdpr/status", Access::Player, Status},
                               {"GET", "/v1.0/gdpr/reports/*", Access::Anyone, Report}},
                              nullptr, FinishDueDeletions);

}  // namespace
}  // namespace Brantel::Server
