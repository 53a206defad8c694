// The simulated sign-in services' own side. The player's consent in the service's dialog opens a session, and the
// session then gives the short-lived codes that the game hands to the backend. Only this side signs: the game asks it
// for every ticket.

#include <nlohmann/json.hpp>

#include "libs/core/crypt/base64.h"
#include "platform/base/guid.h"
#include "server/service.h"
#include "server/sign_in_provider.h"

namespace Brantel::Server {
namespace {

constexpr TimeSpan kSessionLifetime = TimeSpan::FromDays(60);
constexpr size_t kLongestServiceName = 32;

bool IsServiceName(std::string_view name) {
    return !name.empty() && name.size() <= kLongestServiceName &&
           std::ranges::all_of(name, [](char c) { return c >= 'a' && c <= 'z'; });
}

/// The ticket as plain text, which the game takes without parsing anything.
HttpResponse Issue(const Request& request, SignInTicket ticket) {
    request.signIn->Sign(ticket);
    return {.status = 200, .headers = {{"Content-Type", "text/plain"}}, .body = ticket.ToString()};
}

/// The player has picked their account in the service's dialog and allowed the game in.
HttpResponse Consent(const Request& request) {
    const nlohmann::json body = request.Json();
    const auto service = body.at("service").get<std::string>();
    const SignInAccount* account = SignInAccounts::Find(body.at("account").get<std::string>());
    if (!IsServiceName(service)) throw Refusal(400, "There is no such service");
    if (account == nullptr) throw Refusal(404, "There is no such account");
    return Issue(request, {service, *account, request.now + kSessionLifetime, Guid::NewGuid().ToString("N")});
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

const Service kSignIn({
    {"POST", "/v1/consent", Access::Anyone, Consent, kSignInHost},
    {"POST", "/v1/codes", Access::Anyone, Code, kSignInHost},
    {"GET", "/key", Access::Anyone, PublicKey, kSignInHost},
});

}  // namespace
}  // namespace Brantel::Server
