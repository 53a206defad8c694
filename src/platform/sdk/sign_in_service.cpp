#include "platform/sdk/sign_in_service.h"

#include <openssl/sha.h>

#include <array>
#include <nlohmann/json.hpp>

#include "platform/base/clock.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "platform/device/http_client.h"
#include "platform/device/network.h"
#include "platform/scene/frame_loop.h"
#include "platform/sdk/credential_store.h"

namespace Brantel {
namespace {

std::map<std::string, Shared<SignInService>> services;
SignInService::Dialog currentDialog;

const ResetStep kReset([] {
    services.clear();
    currentDialog = nullptr;
});

std::string SessionKey(const std::string& service) {
    return "SignInSession-" + service;
}

/// The proof that an account of the service is the player's, as a device's keychain keeps a password.
std::string SecretKey(const std::string& service, const SignInAccount& account) {
    return "SignInSecret-" + service + "-" + std::string(account.id);
}

// A secret is kept as the hexadecimal SHA-256 of the secret, a line break and the secret, and again under a second
// name: a copy that is lost or fails its check gives way to the other, as the identity's key does. Kept once, with no
// copy, a secret whose file was damaged or lost left the account out of reach for good once its session ended.
constexpr std::size_t kCheckLength = 2 * SHA256_DIGEST_LENGTH;

std::string PreviousKey(const std::string& key) {
    return key + ".previous";
}

std::string CheckOf(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return Strings::ToHex(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

std::string WithCheck(std::string_view secret) {
    return CheckOf(secret) + "\n" + std::string(secret);
}

/// The secret of a kept copy, or nothing if it does not fit its check.
std::optional<std::string> Checked(const std::optional<std::string>& copy) {
    if (!copy || copy->size() <= kCheckLength || (*copy)[kCheckLength] != '\n') return std::nullopt;
    std::string secret = copy->substr(kCheckLength + 1);
    if (CheckOf(secret) != std::string_view(*copy).substr(0, kCheckLength)) return std::nullopt;
    return secret;
}

/// Writes both copies; a failure is logged, and the secret is still at hand.
void KeepSecret(const std::string& key, std::string_view secret) {
    try {
        CredentialStore::Set(key, WithCheck(secret));
        CredentialStore::Set(PreviousKey(key), WithCheck(secret));
    } catch (const IOException& error) {
        Diagnostics::Warning("A sign-in secret could not be kept: " + error.Message());
    }
}

/// A copy that cannot be read counts as lost, so that the other one serves.
std::optional<std::string> FindCopy(const std::string& key) {
    try {
        return CredentialStore::Find(key);
    } catch (const IOException& error) {
        Diagnostics::Warning("A copy of a sign-in secret cannot be read: " + error.Message());
        return std::nullopt;
    }
}

/// Writes one copy anew from the other. A failure is logged: the secret is at hand, and the next start tries again.
void RepairCopy(const std::string& key, const std::string& bytes) {
    try {
        CredentialStore::Set(key, bytes);
    } catch (const IOException& error) {
        Diagnostics::Warning("A copy of a sign-in secret could not be repaired: " + error.Message());
    }
}

std::optional<std::string> KeptSecret(const std::string& key) {
    const std::optional<std::string> current = FindCopy(key);
    const std::optional<std::string> previous = FindCopy(PreviousKey(key));
    if (std::optional<std::string> secret = Checked(current)) {
        if (previous != current) RepairCopy(PreviousKey(key), *current);
        return secret;
    }
    if (current && !current->empty() && !previous) {
        // Kept by an earlier build, with neither check nor copy: from now on it has both.
        KeepSecret(key, *current);
        return current;
    }
    if (std::optional<std::string> secret = Checked(previous)) {
        Diagnostics::Warning("A sign-in secret is lost or damaged; it is restored from its copy");
        RepairCopy(key, *previous);
        return secret;
    }
    if (current || previous) Diagnostics::Warning("A sign-in secret and its copy are damaged");
    return std::nullopt;
}

SignInResult ResultOf(SignInOutcome outcome) {
    if (outcome == SignInOutcome::NetworkFailure) {
        // The cause goes with the code, so that a sign-in tried offline reads as the device being offline. Nothing came
        // back, so there are no details and no answer to pass on.
        return {outcome, Network::IsOffline() ? "CONNECTION_FAILURE: the device is offline" : "CONNECTION_FAILURE"};
    }
    if (outcome == SignInOutcome::Failed) {
        const std::string error = "The service refused the request";
        const nlohmann::json answer = {{"error", {{"code", "REQUEST_REFUSED"}, {"message", error}}}};
        return {outcome, error, answer["error"].get<std::map<std::string, std::string>>(), answer.dump()};
    }
    return {outcome};
}

}  // namespace

Shared<SignInService> SignInService::Named(const std::string& name) {
    Shared<SignInService>& service = services[name];
    if (!service) service = MakeShared<SignInService>(name);
    return service;
}

void SignInService::SetDialog(Dialog dialog) {
    currentDialog = std::move(dialog);
}

SignInService::SignInService(std::string name) : _name(std::move(name)) {
    RestoreSession();
}

Task<> SignInService::Initialize() {
    co_await Delay(Simulate.delay);
    _isInitialized = !Simulate.refusesToInitialize;
}

Task<SignInResult> SignInService::SignIn(std::vector<std::string> permissions) {
    const SignInResult contact = co_await Contact();
    if (contact.outcome != SignInOutcome::Success) co_return contact;

    std::optional<SignInChoice> chosen = SignInChoice{Simulate.account, Simulate.secret};
    if (currentDialog) chosen = co_await currentDialog({_name, permissions});
    if (!chosen) co_return ResultOf(SignInOutcome::Cancelled);
    co_return ResultOf(co_await OpenSession(chosen->account, std::move(permissions), std::move(chosen->secret)));
}

void SignInService::SignOut() {
    _account.reset();
    _accessToken.reset();
    SaveSession();
}

Task<SignInResult> SignInService::RefreshAccessToken() {
    const SignInResult contact = co_await Contact();
    if (contact.outcome != SignInOutcome::Success) co_return contact;
    if (!IsSignedIn()) co_return ResultOf(SignInOutcome::Failed);
    // The service remembers the player's consent.
    co_return ResultOf(co_await OpenSession(*_account, {}));
}

Task<std::optional<SignInTicket>> SignInService::RequestTicket() {
    if (!_accessToken) co_return std::nullopt;
    Answer answer = co_await Ask("codes", nlohmann::json{{"session", _accessToken->ToString()}}.dump());
    // A session that the service no longer takes, such as one of an earlier build, is opened anew on the consent that
    // the service remembers.
    if (answer.outcome == SignInOutcome::Failed && _account &&
        co_await OpenSession(*_account, {}) == SignInOutcome::Success) {
        answer = co_await Ask("codes", nlohmann::json{{"session", _accessToken->ToString()}}.dump());
    }
    co_return answer.ticket;
}

Task<std::string> SignInService::RequestAuthCode() {
    const SignInResult contact = co_await Contact();
    if (contact.outcome != SignInOutcome::Success || !IsSignedIn()) co_return {};
    const std::optional<SignInTicket> ticket = co_await RequestTicket();
    co_return ticket ? ticket->ToString() : std::string();
}

Task<bool> SignInService::ReportProgress(std::string achievementId, double progress) {
    co_await Delay(Simulate.delay);
    if (IsSignedIn()) _progress[achievementId] = progress;
    co_return IsSignedIn();
}

Task<bool> SignInService::LoadFriends() {
    co_await Delay(Simulate.delay);
    co_return IsSignedIn();
}

Task<std::vector<SignInAccount>> SignInService::LoadUsers(std::vector<std::string> ids) {
    co_await Delay(Simulate.delay);
    std::vector<SignInAccount> users;
    for (const std::string& id : ids) {
        if (const SignInAccount* account = SignInAccounts::Find(id)) users.push_back(*account);
    }
    co_return users;
}

void SignInService::ExpireAccessToken() {
    if (!_accessToken) return;
    _accessToken->expiresAt = Clock::UtcNow().AddSeconds(-1);
    SaveSession();
}

Task<SignInResult> SignInService::Contact() {
    co_await Delay(Simulate.delay);
    SignInResult result = ResultOf(std::exchange(Simulate.nextOutcome, std::nullopt).value_or(SignInOutcome::Success));
    result.status = std::exchange(Simulate.nextStatus, std::nullopt);
    co_return result;
}

Task<SignInService::Answer> SignInService::Ask(std::string path, std::string body) const {
    HttpRequest request{.method = "POST",
                        .url = std::string(kProviderUrl) + path,
                        .headers = {{"Content-Type", "application/json"}},
                        .body = std::move(body)};
    try {
        const HttpResponse response = co_await HttpClient().Send(std::move(request));
        if (!response.IsSuccess()) co_return Answer{SignInOutcome::Failed};
        std::optional<SignInTicket> ticket = SignInTicket::Parse(response.body);
        if (!ticket || ticket->service != _name) co_return Answer{SignInOutcome::Failed};
        co_return Answer{SignInOutcome::Success, std::move(ticket),
                         response.headers.Find("Account-Secret").value_or("")};
    } catch (const HttpTransportError& error) {
        Diagnostics::Warning("The sign-in service " + _name + " cannot be reached: " + error.Message());
        co_return Answer{SignInOutcome::NetworkFailure};
    }
}

Task<SignInOutcome> SignInService::OpenSession(SignInAccount account, std::vector<std::string> permissions,
                                               std::string typedSecret) {
    const std::string secretKey = SecretKey(_name, account);
    const std::optional<std::string> kept = KeptSecret(secretKey);
    const std::string secret = typedSecret.empty() ? kept.value_or("") : typedSecret;
    nlohmann::json consent{{"service", _name}, {"account", account.id}, {"permissions", permissions}};
    if (!secret.empty()) consent["secret"] = secret;
    // With both copies of its secret lost, or one that the service no longer takes, the device proves the account by
    // the session that the service opened for it, however long ago, and the service gives it a new secret. A secret
    // that the player typed is theirs to type again.
    const bool holdsSession =
        typedSecret.empty() && _accessToken && _accessToken->service == _name && _accessToken->account.id == account.id;
    if (holdsSession && secret.empty()) consent["session"] = _accessToken->ToString();
    Answer answer = co_await Ask("consent", consent.dump());
    if (!answer.ticket && answer.outcome == SignInOutcome::Failed && holdsSession && !secret.empty()) {
        consent.erase("secret");
        consent["session"] = _accessToken->ToString();
        answer = co_await Ask("consent", consent.dump());
    }
    if (!answer.ticket) co_return answer.outcome;
    if (answer.ticket->account.id != account.id) co_return SignInOutcome::Failed;
    if (consent.contains("session") && !answer.madeSecret.empty()) {
        Diagnostics::Warning("The sign-in secret of " + _name + " was lost; the service has given a new one");
    }
    const std::string& proof = answer.madeSecret.empty() ? secret : answer.madeSecret;
    if (!proof.empty() && kept != proof) KeepSecret(secretKey, proof);
    _account = account;
    _accessToken = answer.ticket;
    SaveSession();
    co_return SignInOutcome::Success;
}

void SignInService::RestoreSession() {
    try {
        _accessToken = SignInTicket::Parse(CredentialStore::Find(SessionKey(_name)).value_or(""));
        if (_accessToken) _account = _accessToken->account;
    } catch (const IOException& error) {
        Diagnostics::Warning("A sign-in session could not be read: " + error.Message());
    }
}

void SignInService::SaveSession() const {
    try {
        if (_accessToken) {
            CredentialStore::Set(SessionKey(_name), _accessToken->ToString());
        } else {
            CredentialStore::Remove(SessionKey(_name));
        }
    } catch (const IOException& error) {
        Diagnostics::Warning("A sign-in session could not be saved: " + error.Message());
    }
}

}  // namespace Brantel
