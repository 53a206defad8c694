#include "server/tokens.h"

#include "libs/core/crypt/base64.h"
#include "libs/core/crypt/digests.h"
#include "platform/base/text.h"
#include "server/service.h"

namespace Brantel::Server::Tokens {
namespace {

constexpr size_t kTokenBytes = 32;
/// The latest tokens of a player that stay good: each of the player's devices holds one, and a token that it replaced
/// may still be in use for the rest of its hour. A refresh issues one each time, so that without a bound a client that
/// refreshed in a loop added a row for each until the backend's next start.
constexpr int kKeptTokensPerPlayer = 32;

const Service kTokens(R"(
    CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, expires_at INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS tokens_by_user ON tokens (user_id);
)",
                      {});

std::string HashOf(std::string_view token) {
    return Strings::ToHex(Crypt::Sha256(token));
}

}  // namespace

std::string Issue(Database& database, std::string_view userId, DateTime expiresAt) {
    std::string token = Base64::EncodeUrl(Crypt::RandomBytes(kTokenBytes));
    Store(database, token, userId, expiresAt);
    database.Execute(
        "DELETE FROM tokens WHERE user_id = ?1 AND rowid NOT IN (SELECT rowid FROM tokens WHERE user_id = ?1 ORDER BY "
        "rowid DESC LIMIT ?2)",
        {userId, kKeptTokensPerPlayer});
    return token;
}

void Store(Database& database, std::string_view token, std::string_view userId, DateTime expiresAt) {
    database.Execute("INSERT OR REPLACE INTO tokens VALUES (?, ?, ?)",
                     {HashOf(token), userId, expiresAt.ToUnixSeconds()});
}

std::optional<std::string> OwnerOf(Database& database, std::string_view token, DateTime now) {
    const std::optional<Row> row = database.QueryOne("SELECT user_id FROM tokens WHERE hash = ? AND expires_at >= ?",
                                                     {HashOf(token), now.ToUnixSeconds()});
    if (!row) return std::nullopt;
    return row->front().Text();
}

void RevokeAll(Database& database, std::string_view userId) {
    database.Execute("DELETE FROM tokens WHERE user_id = ?", {userId});
}

void DropExpired(Database& database, DateTime now) {
    database.Execute("DELETE FROM tokens WHERE expires_at < ?", {now.ToUnixSeconds()});
}

}  // namespace Brantel::Server::Tokens
