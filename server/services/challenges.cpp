// Challenges played against a small group. A player who asks for a group joins an open one of the same challenge,
// country and kind whose players started with a like score multiplier, or opens a new one. A group lasts one UTC day
// and is filled with made-up rivals, whose runs are drawn from the group's seed and add to their scores as the day
// goes by. Real players' scores are what they submit; a score only ever grows within a group.

#include <bit>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/assets/files.h"
#include "platform/base/text.h"
#include "platform/sdk/sign_in_accounts.h"
#include "server/players.h"
#include "server/publications.h"
#include "server/seeded_random.h"
#include "server/service.h"

namespace Brantel::Server {
namespace {

/// Every group's rivals come from this and the group's own number, so that a group looks the same to each of its
/// players at any one time.
constexpr uint64_t kRivalSeed = 0x5eed'c4a1'1e96'e500;
constexpr int kRivalCount = 9;
/// Real players in one group; the next to come opens another.
constexpr int kMaxPlayers = 5;
constexpr int kMinRivalRuns = 2;
constexpr int kMaxRivalRuns = 9;
/// What one rival run scores at a multiplier of 1.
constexpr int64_t kMinRunScore = 300;
constexpr int64_t kMaxRunScore = 2600;

constexpr size_t kMaxIdLength = 128;
constexpr size_t kMaxScoresPerRequest = 50;
constexpr size_t kMaxMetadataEntries = 16;
constexpr size_t kMaxMetadataText = 256;
constexpr int64_t kMaxMultiplier = 1'000'000;
// Each tournament id that a player names keeps a score row of up to 8 KB, and each challenge id a group of its own, so
// that without a bound one player who sent 50 made-up ids a request grew the database by megabytes a second. A game
// plays a handful of challenges and one country's tournament a day; a player may name this many new ones in a UTC day,
// and is told to come back the next day beyond it.
constexpr int64_t kMaxTournamentsPerDay = 64;
constexpr auto kScoreKey = "score";
/// The highest score taken when the game data says none.
constexpr int64_t kFallbackMaxScore = 100'000'000;

constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS challenge_groups (
        id INTEGER PRIMARY KEY, challenge_id TEXT NOT NULL, matchmaking_id TEXT NOT NULL, band INTEGER NOT NULL,
        multiplier INTEGER NOT NULL, start_ticks INTEGER NOT NULL, end_ticks INTEGER NOT NULL, seed INTEGER NOT NULL,
        gamedata_hash TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS challenge_groups_by_challenge ON challenge_groups (challenge_id, start_ticks);
    CREATE TABLE IF NOT EXISTS challenge_members (
        group_id INTEGER NOT NULL, user_id TEXT NOT NULL, matchmaking_value INTEGER NOT NULL, score INTEGER NOT NULL,
        metadata TEXT NOT NULL, PRIMARY KEY (group_id, user_id));
    CREATE TABLE IF NOT EXISTS challenge_scores (
        user_id TEXT NOT NULL, tournament_id TEXT NOT NULL, matchmaking_value INTEGER NOT NULL, score INTEGER NOT NULL,
        metadata TEXT NOT NULL, submitted_ticks INTEGER NOT NULL, PRIMARY KEY (user_id, tournament_id));
)";

/// Players whose multipliers lie within one doubling of each other meet.
int64_t BandOf(int64_t multiplier) {
    return std::bit_width(static_cast<uint64_t>(std::max<int64_t>(multiplier, 1)));
}

/// A challenge id, as it stands in a path or a body: not empty, not too long, and printable.
std::string CheckedId(const std::string& id, std::string_view what) {
    const bool printable = std::ranges::none_of(id, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (id.empty() || id.size() > kMaxIdLength || !printable) throw Refusal(400, "Invalid " + std::string(what));
    return id;
}

std::string CheckedText(const nlohmann::json& value, size_t maxLength) {
    if (!value.is_string() || value.get_ref<const std::string&>().size() > maxLength) {
        throw Refusal(400, "Invalid metadata");
    }
    return value.get<std::string>();
}

nlohmann::json ScoreMetadata(int64_t score) {
    return nlohmann::json::array({{{"key", kScoreKey}, {"value", std::to_string(score)}}});
}

/// The entries with the "score" entry set to `score`, added when missing.
nlohmann::json WithScore(nlohmann::json metadata, int64_t score) {
    for (nlohmann::json& entry : metadata) {
        if (entry["key"] == kScoreKey) {
            entry["value"] = std::to_string(score);
            return metadata;
        }
    }
    metadata.push_back({{"key", kScoreKey}, {"value", std::to_string(score)}});
    return metadata;
}

struct SubmittedScore {
    std::string tournamentId;
    int64_t matchmakingValue = 0;
    int64_t score = 0;
    nlohmann::json metadata;
};

/// The highest score that a run can reach, as the challenge section of the game data says: the largest that any
/// published set allows, so that no variant's players are refused.
int64_t MaxScore(const Request& request) {
    int64_t bound = 0;
    for (const Publication& publication : Publication::All(request.contentFolder)) {
        try {
            const nlohmann::json manifest = nlohmann::json::parse(publication.GamedataManifest());
            const std::string file = manifest.at("objects").at("challenges").at("filename").get<std::string>();
            if (!IsPlainName(file)) continue;
            const nlohmann::json section = nlohmann::json::parse(Files::Read(publication.folder / "gamedata" / file));
            bound = std::max(bound, section.at("common").value("maxSubmittedScore", int64_t{0}));
        } catch (const nlohmann::json::exception&) {
            // A set without the section, or with one that cannot be read, says nothing of the bound.
        } catch (const IOException&) {
        }
    }
    return bound > 0 ? bound : kFallbackMaxScore;
}

/// Refuses the whole request for one bad record, so that nothing of it is kept.
SubmittedScore ReadScore(const Request& request, const nlohmann::json& record, int64_t maxScore) {
    if (!record.is_object()) throw Refusal(400, "A score must be an object");
    // A record names no player, or the player of the token: nobody submits for another.
    if (record.contains("uid") && record["uid"] != request.userId) throw Refusal(403, "The score is another player's");
    SubmittedScore result{.tournamentId = CheckedId(record.at("tournamentId").get<std::string>(), "tournament id"),
                          .matchmakingValue = record.value("matchmakingValue", int64_t{0}),
                          .metadata = nlohmann::json::array()};
    const nlohmann::json metadata = record.value("metadata", nlohmann::json::array());
    if (!metadata.is_array() || metadata.size() > kMaxMetadataEntries) throw Refusal(400, "Invalid metadata");
    for (const nlohmann::json& entry : metadata) {
        if (!entry.is_object()) throw Refusal(400, "Invalid metadata");
        const std::string key = CheckedText(entry.at("key"), kMaxMetadataText);
        const std::string value = CheckedText(entry.at("value"), kMaxMetadataText);
        if (key == kScoreKey) {
            const std::optional<int64_t> score = Strings::ParseInt64(value);
            if (!score || *score < 0) throw Refusal(400, "The score is not a number");
            if (*score > maxScore) throw Refusal(400, "The score is beyond what a run can reach");
            result.score = *score;
        }
        result.metadata.push_back({{"key", key}, {"value", value}});
    }
    return result;
}

HttpResponse SubmitScores(const Request& request) {
    const nlohmann::json body = request.Json();
    const nlohmann::json& records = body.at("scores");
    if (!records.is_array() || records.size() > kMaxScoresPerRequest) throw Refusal(400, "Invalid scores");
    const int64_t maxScore = MaxScore(request);
    std::vector<SubmittedScore> scores;
    for (const nlohmann::json& record : records)
        scores.push_back(ReadScore(request, record, maxScore));

    const int64_t now = request.now.Ticks();
    const int64_t today = now - now % TimeSpan::kTicksPerDay;
    std::set<std::string> named;
    for (const SubmittedScore& score : scores) {
        if (!request.database.QueryOne(
                "SELECT 1 FROM challenge_scores WHERE user_id = ? AND tournament_id = ? AND submitted_ticks >= ?",
                {request.userId, score.tournamentId, today})) {
            named.insert(score.tournamentId);
        }
    }
    const int64_t held =
        request.database
            .QueryOne("SELECT COUNT(*) FROM challenge_scores WHERE user_id = ? AND submitted_ticks >= ?",
                      {request.userId, today})
            ->front()
            .Integer();
    if (held + static_cast<int64_t>(named.size()) > kMaxTournamentsPerDay) {
        return RetryLaterReply(429, "The player has named too many tournaments today",
                               TimeSpan::FromTicks(today + TimeSpan::kTicksPerDay - now));
    }
    for (const SubmittedScore& score : scores) {
        // A score resent or sent out of order today never lowers the one held.
        int64_t best = score.score;
        if (const std::optional<Row> held = request.database.QueryOne(
                "SELECT score FROM challenge_scores WHERE user_id = ? AND tournament_id = ? AND submitted_ticks >= ?",
                {request.userId, score.tournamentId, today})) {
            best = std::max(best, held->front().Integer());
        }
        request.database.Execute("REPLACE INTO challenge_scores VALUES (?, ?, ?, ?, ?, ?)",
                                 {request.userId, score.tournamentId, score.matchmakingValue, best,
                                  WithScore(score.metadata, best).dump(), now});
        // The running group, if the player is in one, shows the score at once.
        for (const Row& member : request.database.Query(
                 "SELECT m.group_id, m.score FROM challenge_members AS m JOIN challenge_groups AS g ON g.id = "
                 "m.group_id "
                 "WHERE m.user_id = ? AND g.challenge_id = ? AND g.start_ticks <= ? AND g.end_ticks > ?",
                 {request.userId, score.tournamentId, now, now})) {
            const int64_t kept = std::max(score.score, member[1].Integer());
            request.database.Execute(
                "UPDATE challenge_members SET score = ?, metadata = ? WHERE group_id = ? AND user_id = ?",
                {kept, WithScore(score.metadata, kept).dump(), member[0].Integer(), request.userId});
        }
    }
    return JsonReply(nlohmann::json::object());
}

/// A rival's score at `now`: the sum of the runs that it has made since the group began.
int64_t RivalScore(uint64_t groupSeed, int rival, int64_t multiplier, int64_t startTicks, int64_t endTicks,
                   int64_t nowTicks) {
    uint64_t state = groupSeed ^ (static_cast<uint64_t>(rival + 1) * 0xd1b5'4a32'd192'ed03);
    const int64_t runs = RandomBetween(state, kMinRivalRuns, kMaxRivalRuns);
    int64_t score = 0;
    for (int64_t run = 0; run < runs; ++run) {
        const int64_t at = startTicks + RandomBetween(state, 0, endTicks - startTicks - 1);
        const int64_t points = RandomBetween(state, kMinRunScore, kMaxRunScore) * std::max<int64_t>(multiplier, 1);
        if (at <= nowTicks) score += points;
    }
    return score;
}

nlohmann::json PlayerJson(std::string uid, int64_t matchmakingValue, nlohmann::json metadata) {
    return {{"uid", std::move(uid)}, {"matchmakingValue", matchmakingValue}, {"metadata", std::move(metadata)}};
}

int64_t ScoreOf(const nlohmann::json& player) {
    for (const nlohmann::json& entry : player["metadata"]) {
        if (entry["key"] == kScoreKey) return Strings::ParseInt64(entry["value"].get<std::string>()).value_or(0);
    }
    return 0;
}

/// The group as the game reads it, its players ranked by score.
HttpResponse GroupReply(const Request& request, int64_t groupId) {
    const Row group = *request.database.QueryOne(
        "SELECT multiplier, start_ticks, end_ticks, seed FROM challenge_groups WHERE id = ?", {groupId});
    const int64_t multiplier = group[0].Integer(), start = group[1].Integer(), end = group[2].Integer();
    const uint64_t seed = static_cast<uint64_t>(group[3].Integer());
    nlohmann::json players = nlohmann::json::array();
    for (int rival = 0; rival < kRivalCount; ++rival) {
        const int64_t score = RivalScore(seed, rival, multiplier, start, end, request.now.Ticks());
        players.push_back(PlayerJson(fmt::format("rival-{}-{}", groupId, rival), multiplier, ScoreMetadata(score)));
    }
    for (const Row& member : request.database.Query(
             "SELECT m.user_id, m.matchmaking_value, m.metadata, l.account_id FROM challenge_members "
             "AS m LEFT JOIN links AS l ON l.user_id = m.user_id AND l.provider = ? "
             "WHERE m.group_id = ? ORDER BY m.rowid",
             {Players::kFriendsProvider, groupId})) {
        nlohmann::json player =
            PlayerJson(member[0].Text(), member[1].Integer(), nlohmann::json::parse(member[2].Text()));
        if (!member[3].IsNull()) {
            if (const SignInAccount* account = SignInAccounts::Find(member[3].Text())) {
                player["name"] = account->name;
                player["picture"] = Players::PictureUrl(account->id);
            }
        }
        players.push_back(std::move(player));
    }
    std::stable_sort(players.begin(), players.end(),
                     [](const nlohmann::json& a, const nlohmann::json& b) { return ScoreOf(a) > ScoreOf(b); });
    return JsonReply({{"group",
                       {{"start", DateTime::FromTicks(start, DateTimeKind::Utc).ToString("o")},
                        {"end", DateTime::FromTicks(end, DateTimeKind::Utc).ToString("o")},
                        {"players", players}}}});
}

/// The player's group of the challenge that is still running, if any.
std::optional<int64_t> CurrentGroup(const Request& request, const std::string& challengeId) {
    const std::optional<Row> row = request.database.QueryOne(
        "SELECT g.id FROM challenge_groups AS g JOIN challenge_members AS m ON m.group_id = g.id "
        "WHERE m.user_id = ? AND g.challenge_id = ? AND g.end_ticks > ? ORDER BY g.start_ticks DESC LIMIT 1",
        {request.userId, challengeId, request.now.Ticks()});
    if (!row) return std::nullopt;
    return row->front().Integer();
}

/// The player's latest group of the challenge, ended or not: the game makes a new one when it has ended.
HttpResponse GetGroup(const Request& request) {
    const std::string challengeId = CheckedId(request.arguments.at(0), "challenge id");
    const std::optional<Row> row = request.database.QueryOne(
        "SELECT g.id FROM challenge_groups AS g JOIN challenge_members AS m ON m.group_id = g.id "
        "WHERE m.user_id = ? AND g.challenge_id = ? ORDER BY g.start_ticks DESC, g.id DESC LIMIT 1",
        {request.userId, challengeId});
    if (!row) throw Refusal(404, "The player is in no group of this challenge");
    return GroupReply(request, row->front().Integer());
}

/// Joins an open group of today that fits, or opens one. A player already in today's group stays in it.
HttpResponse CreateGroup(const Request& request) {
    const nlohmann::json body = request.Json();
    const std::string challengeId = CheckedId(body.at("challengeID").get<std::string>(), "challenge id");
    const std::string matchmakingId = CheckedId(body.at("matchmakingId").get<std::string>(), "matchmaking id");
    const int64_t multiplier = body.value("matchmakingStartValue", int64_t{0});
    if (multiplier < 0 || multiplier > kMaxMultiplier) throw Refusal(400, "Invalid multiplier");
    const std::string gamedataHash = body.value("gamedataHash", std::string());
    if (gamedataHash.size() > kMaxIdLength) throw Refusal(400, "Invalid game data hash");

    if (const std::optional<int64_t> group = CurrentGroup(request, challengeId)) return GroupReply(request, *group);

    const int64_t now = request.now.Ticks();
    const int64_t start = now - now % TimeSpan::kTicksPerDay;
    const int64_t end = start + TimeSpan::kTicksPerDay;
    const int64_t joined = request.database
                               .QueryOne(
                                   "SELECT COUNT(*) FROM challenge_members AS m JOIN challenge_groups AS g ON "
                                   "g.id = m.group_id WHERE m.user_id = ? AND g.start_ticks = ?",
                                   {request.userId, start})
                               ->front()
                               .Integer();
    if (joined >= kMaxTournamentsPerDay) {
        return RetryLaterReply(429, "The player has joined too many challenges today", TimeSpan::FromTicks(end - now));
    }
    const int64_t band = BandOf(multiplier);
    int64_t groupId = 0;
    if (const std::optional<Row> open = request.database.QueryOne(
            "SELECT g.id FROM challenge_groups AS g WHERE g.challenge_id = ? AND g.matchmaking_id = ? AND g.band = ? "
            "AND g.start_ticks = ? AND (SELECT COUNT(*) FROM challenge_members WHERE group_id = g.id) < ? "
            "ORDER BY g.id LIMIT 1",
            {challengeId, matchmakingId, band, start, kMaxPlayers})) {
        groupId = open->front().Integer();
    } else {
        request.database.Execute(
            "INSERT INTO challenge_groups (challenge_id, matchmaking_id, band, multiplier, start_ticks, end_ticks, "
            "seed, gamedata_hash) VALUES (?, ?, ?, ?, ?, ?, 0, ?)",
            {challengeId, matchmakingId, band, std::max<int64_t>(multiplier, 1), start, end, gamedataHash});
        groupId = request.database.QueryOne("SELECT last_insert_rowid()")->front().Integer();
        uint64_t state = kRivalSeed ^ static_cast<uint64_t>(groupId);
        const int64_t seed = static_cast<int64_t>(NextRandom(state) >> 1);
        request.database.Execute("UPDATE challenge_groups SET seed = ? WHERE id = ?", {seed, groupId});
    }

    // What the player submitted today counts in the new group.
    int64_t score = 0;
    nlohmann::json metadata = nlohmann::json::array();
    if (const std::optional<Row> held = request.database.QueryOne(
            "SELECT score, metadata FROM challenge_scores WHERE user_id = ? AND tournament_id = ? AND "
            "submitted_ticks >= ?",
            {request.userId, challengeId, start})) {
        score = (*held)[0].Integer();
        metadata = nlohmann::json::parse((*held)[1].Text());
    }
    request.database.Execute("INSERT INTO challenge_members VALUES (?, ?, ?, ?, ?)",
                             {groupId, request.userId, multiplier, score, WithScore(metadata, score).dump()});
    return GroupReply(request, groupId);
}

const Service kChallenges(kSchema, {{"POST", "/v2.0/challenge/score", Access::Player, SubmitScores},
                                    {"POST", "/v2.0/challenge/group", Access::Player, CreateGroup},
                                    {"GET", "/v2.0/challenge/*/group", Access::Player, GetGroup}});

}  // namespace
}  // namespace Brantel::Server
