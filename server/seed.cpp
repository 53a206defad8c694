/*
 * Writes a fixed set of players, with their links, scores and one cloud save, into a database that
 * lacks them. It creates no tables, so the schemas behind `users`, `links`, `metrics` and
 * `profiles` must have run before `SeedPlayers`.
 */
#include "server/seed.h"

#include <nlohmann/json.hpp>

#include "platform/sdk/sign_in_accounts.h"
#include "server/players.h"

namespace Brantel::Server {
namespace {

struct SeededPlayer {
    std::string_view accountId;
    int highScore;
    int runs;
};

constexpr SeededPlayer kVeteran{SignInAccounts::kVeteran.id, 184'250, 212};
constexpr SeededPlayer kPlayers[] = {
    kVeteran, {"brisa", 96'400, 131}, {"hamlo", 41'730, 58}, {"yevi", 12'980, 24}, {"corwe", 3'150, 7},
};

constexpr const char* kSavedAt = "2024-03-09T18:20:00.0000000Z";
constexpr int kProfileVersion = 2;

nlohmann::json StoredModel(int version, const nlohmann::json& fields) {
    // `data` is a text that holds JSON, not a nested object: {"version": 1, "data":
    // "{\"lastSync\":\"seeded\"}"}.
    return {{"version", version}, {"data", fields.dump()}};
}

void SeedCloudSave(Database& database, const std::string& userId) {
    nlohmann::json profile;
    profile["identity"] = StoredModel(
        1, {{"profileID", "5f0c9a52-7d1e-4b63-9a08-2c4e6b1d3f77"}, {"creationDate", "2023-11-02T09:00:00.0000000Z"}});
    // The same constants fill the veteran's `metrics` rows, so the save and the table agree on
    // 184250 and 212.
    profile["stats"] = StoredModel(2, {{"highScoreCollection", {{"default", kVeteran.highScore}}},
                                       {"userStatCollection", {{"1", kVeteran.runs}}}});
    profile["cloudSync"] = StoredModel(1, {{"lastSync", "seeded"}});
    database.Execute("INSERT INTO profiles (user_id, profile, version, updated) VALUES (?, ?, ?, ?)",
                     {userId, profile.dump(), kProfileVersion, kSavedAt});
}

}  // namespace

void SeedPlayers(Database& database) {
    const std::string veteranId = Players::SeededUserId(kVeteran.accountId);
    // The veteran's row stands for the whole set: once it exists, a later start inserts nothing.
    if (database.QueryOne("SELECT 1 FROM users WHERE id = ?", {veteranId})) return;

    for (const SeededPlayer& player : kPlayers) {
        const std::string userId = Players::SeededUserId(player.accountId);
        database.Execute("INSERT INTO users VALUES (?)", {userId});
        database.Execute("INSERT INTO links VALUES (?, ?, ?)", {Players::kFriendsProvider, player.accountId, userId});
        // ?1 serves both rows: brisa gets ("seed-brisa", 0, 96400) and ("seed-brisa", 1, 131).
        database.Execute("INSERT INTO metrics VALUES (?1, 0, ?2), (?1, 1, ?3)",
                         {userId, player.highScore, player.runs});
    }
    // A second link to the same user, so either provider's account leads to the one save.
    database.Execute("INSERT INTO links VALUES ('play', ?, ?)", {kVeteran.accountId, veteranId});
    SeedCloudSave(database, veteranId);
}

}  // namespace Brantel::Server
