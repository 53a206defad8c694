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
constexpr size_t kLongestSecret = 256;
constexpr size_t kMadeSecretBytes = 32;
constexpr size_t kSaltBytes = 16;
/// The header of a consent's answer that carries a secret that this side made; the device keeps it.
constexpr const char* kSecretHeader = "Account-Secret";
/// A seeded player's secret holds for every service.
constexpr const char* kEveryService = "";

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
        } else if (secret.empty() || !Crypt::SecretsEqual(SignInProvider::SecretDigest(secret, salt),
                                                          Base64::Decode((*kept)[1].Text()))) {
            throw Refusal(403, "The account's secret does not match");
        }
    } else {
        if (secret.empty()) made = Base64::EncodeUrl(Crypt::RandomBytes(kMadeSecretBytes));
        KeepSecret(request.database, service, id, secret.empty() ? made : secret);
    }
    const std::string serial = Guid::NewGuid().ToString("N");
    request.database.Execute("INSERT INTO consent_sessions VALUES (?, ?, ?)", {serial, service, id});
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
