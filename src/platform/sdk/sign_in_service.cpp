#include "platform/sdk/sign_in_service.h"

#include "platform/base/clock.h"
#include "platform/base/diagnostics.h"
#include "platform/base/guid.h"
#include "platform/scene/frame_loop.h"
#include "platform/sdk/credential_store.h"

namespace Brantel {
namespace {

constexpr TimeSpan kAccessTokenLifetime = TimeSpan::FromDays(60);
constexpr TimeSpan kCodeLifetime = SignInTicket::kLongestLifetime;

std::map<std::string, Shared<SignInService>> services;
SignInService::Dialog currentDialog;
std::string ticketKey;

const ResetStep kReset([] {
    services.clear();
    currentDialog = nullptr;
});

std::string SessionKey(const std::string& service) {
    return "SignInSession-" + service;
}

SignInResult ResultOf(SignInOutcome outcome) {
    if (outcome == SignInOutcome::NetworkFailure) return {outcome, "CONNECTION_FAILURE"};
    if (outcome == SignInOutcome::Failed) return {outcome, "The service refused the request"};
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

void SignInService::SetTicketKey(std::string key) {
    ticketKey = std::move(key);
}

std::optional<SignInTicket> SignInService::AccessToken() const {
    if (!_accessToken) return std::nullopt;
    SignInTicket ticket = *_accessToken;
    ticket.expiresAt = std::min(ticket.expiresAt, Clock::UtcNow() + kCodeLifetime);
    ticket.serial = Guid::NewGuid().ToString("N");
    ticket.Sign(ticketKey);
    return ticket;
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

    std::optional<SignInAccount> chosen = Simulate.account;
    if (currentDialog) chosen = co_await currentDialog({_name, permissions});
    if (!chosen) co_return ResultOf(SignInOutcome::Cancelled);

    _account = chosen;
    _accessToken = Issue(kAccessTokenLifetime);
    SaveSession();
    co_return contact;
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
    _accessToken = Issue(kAccessTokenLifetime);
    SaveSession();
    co_return contact;
}

Task<std::string> SignInService::RequestAuthCode() {
    const SignInResult contact = co_await Contact();
    if (contact.outcome != SignInOutcome::Success || !IsSignedIn()) co_return {};
    co_return Issue(kCodeLifetime).ToString();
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
    co_return ResultOf(std::exchange(Simulate.nextOutcome, std::nullopt).value_or(SignInOutcome::Success));
}

SignInTicket SignInService::Issue(TimeSpan lifetime) const {
    SignInTicket ticket{_name, *_account, Clock::UtcNow() + lifetime, Guid::NewGuid().ToString("N")};
    ticket.Sign(ticketKey);
    return ticket;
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
