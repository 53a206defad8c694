// The simulated sign-in services' own side. The player's consent in the service's dialog opens a session, and the
// session then gives the short-lived codes that the game hands to the backend. Only this side signs: the game asks it
// for every ticket. As a real service asks for a password, the consent asks for the account's secret: the player's
// own, or one made at the account's first consent and kept on the device that gave it.

#include <nlohmann/json.hpp>

#include "libs/core/crypt/base64.h"
#include "libs/core/crypt/digests.h"
#include "platform/base/guid.h"
#include "server/service.h"
#include "server/sign_in_provider.h"

namespace Brantel::Server {
namespace {

constexpr TimeSpan kSessionLifetime = TimeSpan::FromDays(60);
/// The latest sessions of an account at a service that are kept as proof of the devices that they were opened on: more
/// than one player has devices.
constexpr int kKeptSessionsPerAccount = 64;
constexpr size_t kLongestSecret = 256;
constexpr size_t kMadeSecretBytes = 32;
constexpr size_t kSaltBytes = 16;
/// The header of a consent's answer that carries a secret that this side made; the device keeps it.
constexpr const char* kSecretHeader = "Account-Secret";
/// A seeded player's secret holds for every service.
constexpr const char* kEveryService = "";

// Without a bound on wrong secrets, a bare client could try one password after another for any account at loopback
// speed, each refused at once, until the player's own was found: the consent's secret could be found by trying. An
// account's consent may miss its secret a few times, as a player who mistypes does; beyond that, each wrong secret
// makes the account's wrong secrets wait twice as long as the one before, and meanwhile every wrong secret is refused
// with the time that is left. The secret is checked first, and the right one is always taken: every device of this
// machine reaches the service from one address, so that a wait that refused the right secret too let a client that
// guessed once a second keep the owner's own devices out for as long as it went on.
constexpr int kFreeWrongSecrets = 5;
constexpr TimeSpan kFirstSecretWait = TimeSpan::FromSeconds(2);
constexpr TimeSpan kLongestSecretWait = TimeSpan::FromMinutes(15);
/// A day without a wrong secret starts the count anew.
constexpr TimeSpan kWrongSecretsForgottenAfter = TimeSpan::FromDays(1);

/// The services that the game signs in with. Each keeps a secret for each account that consents, so that any name
/// at all would let a client add a row with every consent.
constexpr std::string_view kServices[] = {"facebook", "play", "apple", "gamecenter", "amazon", "google"};

bool IsServiceName(std::string_view name) {
    return std::ranges::find(kServices, name) != std::end(kServices);
}

/// The ticket as plain text, which the game takes without parsing anything.
HttpResponse Issue(const Request& request, SignInTicket ticket) {
    request.signIn->Sign(ticket);
    return {.status = 200, .headers = {{"Content-Type", "text/plain"}}, .body = ticket.ToString()};
}

std::vector<SqlValue> SecretRow(std::string_view service, std::string_view account, std::string_view secret) {
    const std::string salt = Crypt::RandomBytes(kSaltBytes);
    return {std::string(service), std::string(account), Base64::Encode(salt),
            Base64::Encode(SignInProvider::SecretDigest(secret, salt))};
}

void KeepSecret(Database& database, std::string_view service, std::string_view account, std::string_view secret) {
    database.Execute("INSERT OR IGNORE INTO account_secrets VALUES (?, ?, ?, ?)", SecretRow(service, account, secret));
}

/// How long the account's wrong secrets are still refused as too many; zero when they are not.
TimeSpan SecretWaitOf(const Request& request, std::string_view service, std::string_view account) {
    const std::optional<Row> row =
        request.database.QueryOne("SELECT blocked_until FROM secret_guesses WHERE service = ? AND account = ?",
                                  {std::string(service), std::string(account)});
    const int64_t until = row ? (*row)[0].Integer() : 0;
    return TimeSpan::FromTicks(std::max<int64_t>(0, until - request.now.Ticks()));
}

void CountWrongSecret(const Request& request, std::string_view service, std::string_view account) {
    const std::optional<Row> row =
        request.database.QueryOne("SELECT failures, last_ticks FROM secret_guesses WHERE service = ? AND account = ?",
                                  {std::string(service), std::string(account)});
    const bool forgotten = !row || request.now.Ticks() - (*row)[1].Integer() >= kWrongSecretsForgottenAfter.Ticks();
    const int failures = (forgotten ? 0 : static_cast<int>((*row)[0].Integer())) + 1;
    int64_t blockedUntil = 0;
    if (failures > kFreeWrongSecrets) {
        const int doublings = std::min(failures - kFreeWrongSecrets - 1, 20);
        blockedUntil =
            request.now.Ticks() + std::min(kFirstSecretWait.Ticks() << doublings, kLongestSecretWait.Ticks());
    }
    request.database.Execute("REPLACE INTO secret_guesses VALUES (?, ?, ?, ?, ?)",
                             {std::string(service), std::string(account), failures, request.now.Ticks(), blockedUntil});
}

/// Whether the text is a session that a consent here opened for the account, expired or not. A code of a session is no
/// such proof: the backend sees every code, and whoever saw one must not take the account.
bool IsSessionOpenedHere(const Request& request, std::string_view text, std::string_view service,
                         std::string_view account) {
    const std::optional<SignInTicket> session = SignInTicket::Parse(text);
    if (!session || !request.signIn->HasSigned(*session)) return false;
    if (session->service != service || session->account.id != account) return false;
    return request.database
        .QueryOne("SELECT 1 FROM consent_sessions WHERE serial = ? AND service = ? AND account = ?",
                  {session->serial, std::string(service), std::string(account)})
        .has_value();
}

/// The player has picked their account in the service's dialog, proved that it is theirs, and allowed the game in. An
/// account that has no secret yet takes the one given, or one made here that the answer carries to the device. A device
/// that gives no secret but a session that a consent here opened for the account, however long ago, has proved it
/// before, and is given a new secret in place of the old: a device that had lost the one that it was given could
/// otherwise never reach the account, nor the player's cloud save, again.
HttpResponse Consent(const Request& request) {
    const nlohmann::json body = request.Json();
    const auto service = body.at("service").get<std::string>();
    const SignInAccount* account = SignInAccounts::Find(body.at("account").get<std::string>());
    const auto secret = body.value("secret", std::string());
    const auto session = body.value("session", std::string());
    if (!IsServiceName(service)) throw Refusal(400, "There is no such service");
    if (account == nullptr) throw Refusal(404, "There is no such account");
    if (secret.size() > kLongestSecret) throw Refusal(400, "The secret is too long");

    const std::string id(account->id);
    const std::optional<Row> kept = request.database.QueryOne(
        "SELECT salt, digest FROM account_secrets WHERE account = ? AND service IN (?, ?) ORDER BY service DESC",
        {id, service, std::string(kEveryService)});
    std::string made;
    if (kept) {
        const std::string salt = Base64::Decode((*kept)[0].Text());
        if (secret.empty() && IsSessionOpenedHere(request, session, service, id)) {
            made = Base64::EncodeUrl(Crypt::RandomBytes(kMadeSecretBytes));
            request.database.Execute("INSERT OR REPLACE INTO account_secrets VALUES (?, ?, ?, ?)",
                                     SecretRow(service, id, made));
        } else if (secret.empty()) {
            throw Refusal(403, "The account's secret does not match");
        } else if (const TimeSpan wait = SecretWaitOf(request, service, id); !Crypt::SecretsEqual(
                       SignInProvider::SecretDigest(secret, salt), Base64::Decode((*kept)[1].Text()))) {
            // Replies and not refusals, so that the count stays.
            CountWrongSecret(request, service, id);
            if (wait > TimeSpan::Zero()) {
                return RetryLaterReply(429, "Too many wrong secrets for this account; try again later",
                                       SecretWaitOf(request, service, id));
            }
            return ErrorReply(403, "The account's secret does not match");
        } else if (wait == TimeSpan::Zero()) {
            // The right secret forgives the mistakes before it, but not a guesser's wait that it came in during.
            request.database.Execute("DELETE FROM secret_guesses WHERE service = ? AND account = ?", {service, id});
        }
    } else {
        if (secret.empty()) made = Base64::EncodeUrl(Crypt::RandomBytes(kMadeSecretBytes));
        KeepSecret(request.database, service, id, secret.empty() ? made : secret);
    }
    const std::string serial = Guid::NewGuid().ToString("N");
    request.database.Execute("INSERT INTO consent_sessions VALUES (?, ?, ?)", {serial, service, id});
    // Kept for as long as they may prove a device, and every consent opens one: without a bound, a client that
    // consented again and again with its own account's secret grew the database by a row each time, for good.
    request.database.Execute(
        "DELETE FROM consent_sessions WHERE service = ?1 AND account = ?2 AND rowid NOT IN (SELECT rowid FROM "
        "consent_sessions WHERE service = ?1 AND account = ?2 ORDER BY rowid DESC LIMIT ?3)",
        {service, id, kKeptSessionsPerAccount});
    HttpResponse answer = Issue(request, {service, *account, request.now + kSessionLifetime, serial});
    if (!made.empty()) answer.headers.Set(kSecretHeader, made);
    return answer;
}

/// Every account but the newcomer's belongs to a seeded player, whose secret is made here and given to nobody, so that
/// no device can claim it. An account left without one would be taken by whoever consents as it first, and with it
/// the player whom the backend links to it: their cloud save and their scores. A database of an earlier build gains
/// the secrets that it lacks; one that a player gave or was given stays.
void SeedSecrets(Database& database, DateTime) {
    for (const SignInAccount& account : SignInAccounts::All()) {
        if (account.id == SignInAccounts::kNewcomer.id) continue;
        // Looked up first: a secret's digest takes its rounds whether or not its row is kept, so that every start
        // spent them on each seeded account only for the row to be ignored, some 55 ms before the game's window.
        if (database.QueryOne("SELECT 1 FROM account_secrets WHERE service = ? AND account = ?",
                              {std::string(kEveryService), std::string(account.id)})) {
            continue;
        }
        KeepSecret(database, kEveryService, account.id, Base64::EncodeUrl(Crypt::RandomBytes(kMadeSecretBytes)));
    }
}

/// A code of the session for the backend to take once, which lasts no longer than the session.
HttpResponse Code(const Request& request) {
    const std::optional<SignInTicket> session = SignInTicket::Parse(request.Json().at("session").get<std::string>());
    if (!session || !request.signIn->HasSigned(*session) || session->expiresAt <= request.now) {
        throw Refusal(401, "The session is unknown or has expired");
    }
    const DateTime expiresAt = std::min(session->expiresAt, request.now + SignInTicket::kLongestLifetime);
    return Issue(request, {session->service, session->account, expiresAt, Guid::NewGuid().ToString("N")});
}

/// What anyone may check a ticket with.
HttpResponse PublicKey(const Request& request) {
    return JsonReply({{"algorithm", "Ed25519"}, {"key", Base64::Encode(request.signIn->PublicKey())}});
}

constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS account_secrets (
        service TEXT NOT NULL, account TEXT NOT NULL, salt TEXT NOT NULL, digest TEXT NOT NULL,
        PRIMARY KEY (service, account));
    CREATE TABLE IF NOT EXISTS consent_sessions (
        serial TEXT PRIMARY KEY, service TEXT NOT NULL, account TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS secret_guesses (
        service TEXT NOT NULL, account TEXT NOT NULL, failures INTEGER NOT NULL, last_ticks INTEGER NOT NULL,
        blocked_until INTEGER NOT NULL, PRIMARY KEY (service, account));
)";

const Service kSignIn(kSchema,
                      {
                          {"POST", "/v1/consent", Access::Anyone, Consent, kSignInHost},
                          {"POST", "/v1/codes", Access::Anyone, Code, kSignInHost},
                          {"GET", "/key", Access::Anyone, PublicKey, kSignInHost},
                      },
                      SeedSecrets);

}  // namespace
}  // namespace Brantel::Server
