// Accounts, their tokens and their links to the simulated sign-in services.

#include <nlohmann/json.hpp>

#include "libs/core/crypt/base64.h"
#include "libs/core/crypt/digests.h"
#include "platform/base/text.h"
#include "platform/sdk/sign_in_accounts.h"
#include "server/players.h"
#include "server/service.h"
#include "server/sign_in_provider.h"
#include "server/tokens.h"

namespace Brantel::Server {
namespace {

constexpr int kIdentityTokenSeconds = 3600;
/// Counted from the last use. The token is not replaced on use, so a lost answer cannot lock a player out.
constexpr TimeSpan kRefreshTokenLifetime = TimeSpan::FromDays(2 * 365);
constexpr size_t kRefreshTokenBytes = 32;
/// The latest sessions of a player that stay good, one for each device and room to spare. Every sign-in with a
/// provider starts one, so that without a bound a client that signed in again and again added a row each time, to be
/// kept for two years.
constexpr int kKeptSessionsPerPlayer = 32;
constexpr size_t kUserIdBytes = 16;
/// How far a device's clock may run ahead of the backend's when it dates its tickets.
constexpr TimeSpan kClockSkew = TimeSpan::FromMinutes(5);
/// One machine may register this many accounts at once, and one more each interval after. A game registers once,
/// and again only when its account is refused or deleted. Without a bound a client registered 500 accounts in 1.7 s,
/// and each may keep a cloud save of 1 MB and its own allowance of every other store.
constexpr int kRegistrationsAtOnce = 10;
constexpr TimeSpan kRegistrationInterval = TimeSpan::FromMinutes(1);

/// Where a provider's credentials carry their ticket.
struct ProviderRule {
    std::string_view id;
    const char* ticketPointer;
};

constexpr ProviderRule kProviders[] = {
    {"facebook", "/token"}, {"play", "/authcode"}, {"apple", "/token"}, {"gamecenter", "/verification/signature"},
    {"amazon", "/token"},
};

std::string HashOf(std::string_view secret) {
    return Strings::ToHex(Crypt::Sha256(secret));
}

const ProviderRule& ProviderOf(const Request& request) {
    for (const ProviderRule& provider : kProviders) {
        if (provider.id == request.arguments.front()) return provider;
    }
    throw Refusal(400, "There is no such provider");
}

/// The id of the provider's account that the body proves to be signed in. A ticket counts only if the service's own
/// side signed it, and only once and for a short time, so that one that was seen or kept cannot sign anybody in again.
std::string VerifyCredentials(const Request& request, const ProviderRule& provider) {
    const auto text = request.Json().at(nlohmann::json::json_pointer(provider.ticketPointer)).get<std::string>();
    const std::optional<SignInTicket> ticket = SignInTicket::Parse(text);
    if (!ticket || ticket->service != provider.id || ticket->expiresAt < request.now ||
        ticket->expiresAt > request.now + SignInTicket::kLongestLifetime + kClockSkew ||
        !request.signInKey->HasSigned(*ticket)) {
        throw Refusal(400, "The credentials are invalid or have expired");
    }
    request.database.Execute("DELETE FROM used_codes WHERE expires_at < ?", {request.now.ToUnixSeconds()});
    const int added = request.database.Execute("INSERT OR IGNORE INTO used_codes VALUES (?, ?)",
                                               {HashOf(ticket->ToString()), ticket->expiresAt.ToUnixSeconds()});
    if (added == 0) throw Refusal(400, "The code has been used");
    return std::string(ticket->account.id);
}

std::optional<std::string> OwnerOfLink(const Request& request, std::string_view provider, std::string_view accountId) {
    const std::optional<Row> row = request.database.QueryOne(
        "SELECT user_id FROM links WHERE provider = ? AND account_id = ?", {provider, accountId});
    if (!row) return std::nullopt;
    return row->front().Text();
}

nlohmann::json DescribeUser(const Request& request, const std::string& userId) {
    if (!request.database.QueryOne("SELECT 1 FROM users WHERE id = ?", {userId})) throw Refusal(404, "No such user");
    nlohmann::json user{{"id", userId}, {"links", nlohmann::json::array()}};
    for (const Row& link :
         request.database.Query("SELECT provider, account_id FROM links WHERE user_id = ? ORDER BY rowid", {userId})) {
        user["links"].push_back({{"type", link[0].Text()}, {"id", link[1].Text()}});
        const SignInAccount* account = SignInAccounts::Find(link[1].Text());
        if (link[0].Text() == Players::kFriendsProvider && account != nullptr) {
            user["name"] = account->name;
            user["picture"] = Players::PictureUrl(account->id);
        }
    }
    return user;
}

/// The user with a new identity token.
nlohmann::json StateOf(const Request& request, const std::string& userId) {
    const nlohmann::json user = DescribeUser(request, userId);
    const std::string token = Tokens::Issue(request.database, userId, request.now.AddSeconds(kIdentityTokenSeconds));
    return {{"user", user}, {"idToken", token}, {"idTokenTtl", kIdentityTokenSeconds}};
}

HttpResponse ReplyWithSession(const Request& request, const std::string& userId, const std::string& refreshToken) {
    nlohmann::json state = StateOf(request, userId);
    request.database.Execute("REPLACE INTO refresh_tokens VALUES (?, ?, ?)",
                             {HashOf(refreshToken), userId, (request.now + kRefreshTokenLifetime).ToUnixSeconds()});
    request.database.Execute(
        "DELETE FROM refresh_tokens WHERE user_id = ?1 AND rowid NOT IN (SELECT rowid FROM refresh_tokens WHERE "
        "user_id = ?1 ORDER BY rowid DESC LIMIT ?2)",
        {userId, kKeptSessionsPerPlayer});
    state["refreshToken"] = refreshToken;
    return JsonReply(state);
}

HttpResponse StartSession(const Request& request, const std::string& userId) {
    return ReplyWithSession(request, userId, Base64::EncodeUrl(Crypt::RandomBytes(kRefreshTokenBytes)));
}

/// Zero if the machine may register an account now, which it counts; else how long it must wait. The machine's row
/// holds when its allowance would be spent, were it to register at the pace of one an interval.
TimeSpan WaitToRegister(const Request& request) {
    if (request.peer.empty()) return TimeSpan::Zero();
    const std::optional<Row> row =
        request.database.QueryOne("SELECT spent_until FROM registrations WHERE peer = ?", {request.peer});
    const int64_t now = request.now.Ticks();
    const int64_t spentUntil = row ? std::max((*row)[0].Integer(), now) : now;
    const int64_t tolerance = kRegistrationInterval.Ticks() * (kRegistrationsAtOnce - 1);
    if (spentUntil - now > tolerance) return TimeSpan::FromTicks(spentUntil - now - tolerance);
    request.database.Execute("REPLACE INTO registrations VALUES (?, ?)",
                             {request.peer, spentUntil + kRegistrationInterval.Ticks()});
    return TimeSpan::Zero();
}

HttpResponse Register(const Request& request) {
    if (const TimeSpan wait = WaitToRegister(request); wait > TimeSpan::Zero()) {
        return RetryLaterReply(429, "Too many accounts were registered from here; try again later", wait);
    }
    const std::string userId = Strings::ToHex(Crypt::RandomBytes(kUserIdBytes));
    request.database.Execute("INSERT INTO users VALUES (?)", {userId});
    return StartSession(request, userId);
}

HttpResponse Refresh(const Request& request) {
    const auto token = request.Json().at("refreshToken").get<std::string>();
    const std::optional<Row> row =
        request.database.QueryOne("SELECT user_id FROM refresh_tokens WHERE hash = ? AND expires_at >= ?",
                                  {HashOf(token), request.now.ToUnixSeconds()});
    if (!row) throw Refusal(400, "The refresh token is unknown or has expired");
    return ReplyWithSession(request, row->front().Text(), token);
}

HttpResponse WhoAmI(const Request& request) {
    return JsonReply({{"user", DescribeUser(request, request.userId)}});
}

HttpResponse Login(const Request& request) {
    const ProviderRule& provider = ProviderOf(request);
    const std::optional<std::string> owner = OwnerOfLink(request, provider.id, VerifyCredentials(request, provider));
    if (!owner) throw Refusal(404, "The account is linked to no user");
    return StartSession(request, *owner);
}

HttpResponse Connect(const Request& request) {
    const ProviderRule& provider = ProviderOf(request);
    const std::string accountId = VerifyCredentials(request, provider);
    // These are replies and not refusals, so that a code stays used.
    const std::optional<std::string> owner = OwnerOfLink(request, provider.id, accountId);
    if (owner && *owner != request.userId) return ErrorReply(409, "The account is linked to another user");
    const int added = request.database.Execute("INSERT OR IGNORE INTO links VALUES (?, ?, ?)",
                                               {provider.id, accountId, request.userId});
    // Linking the same account again is how a player whose session on the device has ended signs back in.
    if (added == 0 && !owner) return ErrorReply(412, "The user already has an account of that provider");
    return JsonReply(StateOf(request, request.userId));
}

HttpResponse Disconnect(const Request& request) {
    const int removed = request.database.Execute("DELETE FROM links WHERE provider = ? AND user_id = ?",
                                                 {ProviderOf(request).id, request.userId});
    if (removed == 0) throw Refusal(400, "The user has no account of that provider");
    return JsonReply(StateOf(request, request.userId));
}

constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS refresh_tokens (
        hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, expires_at INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS refresh_tokens_by_user ON refresh_tokens (user_id);
    CREATE TABLE IF NOT EXISTS links (
        provider TEXT NOT NULL, account_id TEXT NOT NULL, user_id TEXT NOT NULL,
        UNIQUE (provider, account_id), UNIQUE (provider, user_id));
    CREATE TABLE IF NOT EXISTS used_codes (hash TEXT PRIMARY KEY, expires_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS registrations (peer TEXT PRIMARY KEY, spent_until INTEGER NOT NULL);
)";

const Service kAuth(kSchema, {{"POST", "/v2.0/auth/register", Access::Anyone, Register},
                              {"POST", "/v2.0/auth/refresh", Access::Anyone, Refresh},
                              {"POST", "/v2.0/auth/whoami", Access::Player, WhoAmI},
                              {"POST", "/v2.0/auth/*/login", Access::Anyone, Login},
                              {"POST", "/v2.0/auth/*/connect", Access::Player, Connect},
                              {"POST", "/v2.0/auth/*/disconnect", Access::Player, Disconnect}});

}  // namespace
}  // namespace Brantel::Server
