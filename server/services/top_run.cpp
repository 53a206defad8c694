// The weekly tournament. Players of one country meet in groups that last an ISO week (Monday to Monday, UTC), each
// filled with made-up rivals whose runs are drawn from the group's seed, so that their best scores grow through the
// week and look the same to every player of the group. A real player's score is the best that the challenge service
// took for the player's country within the week; it is read when the group is fetched.

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/base/text.h"
#include "platform/sdk/sign_in_accounts.h"
#include "server/players.h"
#include "server/seeded_random.h"
#include "server/service.h"

namespace Brantel::Server {
namespace {

constexpr uint64_t kRivalSeed = 0x70b5'7a11'c0de'9e33;
/// Last week's runs of the same rivals come from another seed; each rival's form stays, so last week's medals tell
/// who is strong.
constexpr uint64_t kPastWeekSeed = 0x0bad'5eed'1a57'3eec;
constexpr uint64_t kFormSeed = 0x5f07'3f0d'3a11'7e55;
constexpr int kRivalCount = 14;
/// Real players in one group; the next to come opens another.
constexpr int kMaxPlayers = 6;
constexpr int kMinRivalRuns = 3;
constexpr int kMaxRivalRuns = 16;
/// What one rival run scores. Most runs are short, so the draw leans towards the low end.
constexpr int64_t kMinRunScore = 400;
constexpr int64_t kMaxRunScore = 24000;
/// The weakest rival's best run can score this much.
constexpr int64_t kMinRivalCeiling = 3000;
constexpr size_t kMaxCountryLength = 16;
constexpr size_t kMaxHashLength = 128;
constexpr int64_t kTicksPerWeek = 7 * TimeSpan::kTicksPerDay;

/// The score that a bracket is given is the entry score of the one above it; the top bracket's must not be 0, and the
/// lowest takes anybody.
const nlohmann::json kBrackets = {
    {"matchmaking", {{"bracketMaxUsers", {{"champion", 1}, {"diamond", 3}, {"gold", 5}}}}},
    {"bounds", {{"none", 4000}, {"gold", 9000}, {"diamond", 16000}, {"champion", 1}}}};

constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS top_run_groups (
        id INTEGER PRIMARY KEY, tournament_id TEXT NOT NULL, start_ticks INTEGER NOT NULL, seed INTEGER NOT NULL,
        gamedata_hash TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS top_run_groups_by_week ON top_run_groups (tournament_id, start_ticks);
    CREATE TABLE IF NOT EXISTS top_run_members (
        group_id INTEGER NOT NULL, user_id TEXT NOT NULL, score INTEGER NOT NULL, metadata TEXT NOT NULL,
        PRIMARY KEY (group_id, user_id));
)";

/// Monday 00:00 UTC of the week that holds the time.
int64_t WeekStart(DateTime now) {
    const int64_t day = now.Ticks() - now.Ticks() % TimeSpan::kTicksPerDay;
    const int sinceMonday = (static_cast<int>(now.DayOfWeek()) + 6) % 7;
    return day - sinceMonday * TimeSpan::kTicksPerDay;
}

/// A country code as the game data writes one: a few lower-case letters, perhaps with a dash.
std::string CheckedCountry(const nlohmann::json& value) {
    if (!value.is_string()) throw Refusal(400, "Invalid tournament id");
    const std::string& country = value.get_ref<const std::string&>();
    const bool plain = std::ranges::all_of(country, [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
    if (country.empty() || country.size() > kMaxCountryLength || !plain) throw Refusal(400, "Invalid tournament id");
    return country;
}

/// The most that one of a rival's runs scores: the rival's form, the same in every week of the group.
int64_t RivalCeiling(uint64_t seed, int rival) {
    uint64_t state = seed ^ kFormSeed ^ (static_cast<uint64_t>(rival + 1) * 0x9e37'79b9'7f4a'7c15);
    return RandomBetween(state, kMinRivalCeiling, kMaxRunScore);
}

/// A rival's best run of the week up to `nowTicks`; with `nowTicks` at the week's end, its best of the week.
int64_t RivalBest(uint64_t seed, uint64_t weekSeed, int rival, int64_t startTicks, int64_t nowTicks) {
    uint64_t state = weekSeed ^ (static_cast<uint64_t>(rival + 1) * 0xd1b5'4a32'd192'ed03);
    const int64_t ceiling = RivalCeiling(seed, rival);
    const int64_t runs = RandomBetween(state, kMinRivalRuns, kMaxRivalRuns);
    int64_t best = 0;
    for (int64_t run = 0; run < runs; ++run) {
        const int64_t at = startTicks + RandomBetween(state, 0, kTicksPerWeek - 1);
        const int64_t a = RandomBetween(state, kMinRunScore, ceiling);
        const int64_t b = RandomBetween(state, kMinRunScore, ceiling);
        if (at <= nowTicks) best = std::max(best, std::min(a, b));
    }
    return best;
}

/// The player's best of the country that the challenge service took within the week.
std::optional<Row> SubmittedBest(const Request& request, const std::string& userId, const std::string& country,
                                 int64_t start) {
    return request.database.QueryOne(
        "SELECT score, metadata FROM challenge_scores WHERE user_id = ? AND tournament_id = ? AND submitted_ticks >= ? "
        "AND submitted_ticks < ?",
        {userId, country, start, start + kTicksPerWeek});
}

/// What the player made the week before, in whichever group.
int64_t PastScoreOf(const Request& request, const std::string& userId, int64_t start) {
    const std::optional<Row> row = request.database.QueryOne(
        "SELECT MAX(m.score) FROM top_run_members AS m JOIN top_run_groups AS g ON g.id = m.group_id "
        "WHERE m.user_id = ? AND g.start_ticks = ?",
        {userId, start - kTicksPerWeek});
    return row && !row->front().IsNull() ? row->front().Integer() : 0;
}

/// Raises the members' scores to what they submitted since, so that the group shows the week's best.
void TakeSubmittedScores(const Request& request, int64_t groupId, const std::string& country, int64_t start) {
    for (const Row& member :
         request.database.Query("SELECT user_id, score FROM top_run_members WHERE group_id = ?", {groupId})) {
        const std::optional<Row> best = SubmittedBest(request, member[0].Text(), country, start);
        if (!best || (*best)[0].Integer() <= member[1].Integer()) continue;
        request.database.Execute(
            "UPDATE top_run_members SET score = ?, metadata = ? WHERE group_id = ? AND user_id = ?",
            {(*best)[0].Integer(), (*best)[1].Text(), groupId, member[0].Text()});
    }
}

nlohmann::json Player(std::string uid, int64_t current, int64_t past, nlohmann::json metadata) {
    return {
        {"uid", std::move(uid)}, {"metadata", std::move(metadata)}, {"scores", {{"current", current}, {"past", past}}}};
}

HttpResponse GroupReply(const Request& request, int64_t groupId) {
    const Row group = *request.database.QueryOne(
        "SELECT tournament_id, start_ticks, seed FROM top_run_groups WHERE id = ?", {groupId});
    const std::string country = group[0].Text();
    const int64_t start = group[1].Integer();
    const int64_t end = start + kTicksPerWeek;
    const auto seed = static_cast<uint64_t>(group[2].Integer());
    TakeSubmittedScores(request, groupId, country, start);

    nlohmann::json players = nlohmann::json::array();
    const int64_t now = std::min(request.now.Ticks(), end);
    for (int rival = 0; rival < kRivalCount; ++rival) {
        players.push_back(Player(fmt::format("rival-{}-{}", groupId, rival), RivalBest(seed, seed, rival, start, now),
                                 RivalBest(seed, seed ^ kPastWeekSeed, rival, start - kTicksPerWeek, start),
                                 nlohmann::json::array()));
    }
    for (const Row& member : request.database.Query(
             "SELECT m.user_id, m.score, m.metadata, l.account_id FROM top_run_members AS m LEFT JOIN links AS l "
             "ON l.user_id = m.user_id AND l.provider = ? WHERE m.group_id = ? ORDER BY m.rowid",
             {Players::kFriendsProvider, groupId})) {
        nlohmann::json player =
            Player(member[0].Text(), member[1].Integer(), PastScoreOf(request, member[0].Text(), start),
                   nlohmann::json::parse(member[2].Text()));
        if (!member[3].IsNull()) {
            if (const SignInAccount* account = SignInAccounts::Find(member[3].Text())) {
                player["name"] = account->name;
                player["picture"] = Players::PictureUrl(account->id);
            }
        }
        players.push_back(std::move(player));
    }
    const DateTime startDate = DateTime::FromTicks(start, DateTimeKind::Utc);
    return JsonReply({{"group",
                       {{"week", startDate.IsoWeek()},
                        {"start", startDate.ToString("o")},
                        {"end", DateTime::FromTicks(end, DateTimeKind::Utc).ToString("o")},
                        {"tournamentId", country},
                        {"currentTournamentId", fmt::format("{}-{}", country, start / kTicksPerWeek)},
                        {"brackets", {{"past", kBrackets}, {"current", kBrackets}}},
                        {"players", players}}}});
}

/// The player's latest group, ended or not: after the week the game claims it and asks for a new one.
std::optional<int64_t> LatestGroup(const Request& request) {
    const std::optional<Row> row = request.database.QueryOne(
        "SELECT g.id FROM top_run_groups AS g JOIN top_run_members AS m ON m.group_id = g.id WHERE m.user_id = ? "
        "ORDER BY g.start_ticks DESC, g.id DESC LIMIT 1",
        {request.userId});
    if (!row) return std::nullopt;
    return row->front().Integer();
}

HttpResponse GetGroup(const Request& request) {
    const std::optional<int64_t> group = LatestGroup(request);
    if (!group) throw Refusal(404, "The player is in no tournament group");
    return GroupReply(request, *group);
}

/// Joins an open group of the country for this week, or opens one. A player who has this week's group already keeps
/// it: another country counts from the next week on.
HttpResponse CreateGroup(const Request& request) {
    const nlohmann::json body = request.Json();
    const std::string country = CheckedCountry(body.at("tournamentId"));
    const std::string hash = body.value("gamedataHash", std::string());
    if (hash.size() > kMaxHashLength) throw Refusal(400, "Invalid game data hash");

    const int64_t start = WeekStart(request.now);
    if (const std::optional<int64_t> latest = LatestGroup(request)) {
        const Row held = *request.database.QueryOne("SELECT start_ticks FROM top_run_groups WHERE id = ?", {*latest});
        if (held[0].Integer() == start) return GroupReply(request, *latest);
    }

    int64_t groupId = 0;
    if (const std::optional<Row> open = request.database.QueryOne(
            "SELECT g.id FROM top_run_groups AS g WHERE g.tournament_id = ? AND g.start_ticks = ? AND "
            "(SELECT COUNT(*) FROM top_run_members WHERE group_id = g.id) < ? ORDER BY g.id LIMIT 1",
            {country, start, kMaxPlayers})) {
        groupId = open->front().Integer();
    } else {
        request.database.Execute(
            "INSERT INTO top_run_groups (tournament_id, start_ticks, seed, gamedata_hash) VALUES (?, ?, 0, ?)",
            {country, start, hash});
        groupId = request.database.QueryOne("SELECT last_insert_rowid()")->front().Integer();
        uint64_t state = kRivalSeed ^ static_cast<uint64_t>(groupId);
        request.database.Execute("UPDATE top_run_groups SET seed = ? WHERE id = ?",
                                 {static_cast<int64_t>(NextRandom(state) >> 1), groupId});
    }
    int64_t score = 0;
    std::string metadata = "[]";
    if (const std::optional<Row> best = SubmittedBest(request, request.userId, country, start)) {
        score = (*best)[0].Integer();
        metadata = (*best)[1].Text();
    }
    request.database.Execute("INSERT INTO top_run_members VALUES (?, ?, ?, ?)",
                             {groupId, request.userId, score, metadata});
    return GroupReply(request, groupId);
}

const Service kTopRun(kSchema, {{"GET", "/v3.0/tournament/group", Access::Player, GetGroup},
                                {"POST", "/v3.0/tournament/group", Access::Player, CreateGroup}});

}  // namespace
}  // namespace Brantel::Server
