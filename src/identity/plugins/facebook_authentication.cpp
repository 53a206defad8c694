#include "identity/plugins/facebook_authentication.h"

#include <nlohmann/json.hpp>

#include "platform/base/text.h"

namespace Brantel::Auth {
namespace {

constexpr int kLimitedUseCountry = 1;
constexpr int kLimitedUseState = 1000;

}  // namespace

Task<bool> FacebookAuthentication::Init(bool hasUserConsent) {
    bool isInitialized = true;
    if (Sdk().IsInitialized()) {
        co_await Yield();
        _logger.Warning("Init called but Facebook SDK already initialized. Setting consent only.");
        SetConsent(hasUserConsent);
    } else {
        isInitialized = co_await InitFacebookAsync(hasUserConsent);
    }
    if (isInitialized && Sdk().IsSignedIn() && Sdk().AccessToken()) CopyAccessToken();
    co_return isInitialized;
}

Task<bool> FacebookAuthentication::InitFacebookAsync(bool consentGiven) {
    co_await Sdk().Initialize();
    SetConsent(consentGiven);
    co_return Sdk().IsInitialized();
}

Task<SignInResult> FacebookAuthentication::ConnectToFacebookAsync(std::vector<std::string> permissions) {
    return Sdk().SignIn(std::move(permissions));
}

Task<FacebookCredentials> FacebookAuthentication::RequestCredentials(CancellationToken ct,
                                                                     std::vector<std::string> permissions) {
    if (IsConnected()) {
        co_await Yield();
        ct.ThrowIfCancellationRequested();
        co_await CopyFreshTicket();
        co_return _credentials;
    }
    if (!Sdk().IsInitialized()) {
        Fail<FacebookAuthException>("Facebook SDK is not initialized. Please call the async Init function.");
    }
    if (!Sdk().IsSignedIn()) CheckLogin(co_await ConnectToFacebookAsync(std::move(permissions)));
    ct.ThrowIfCancellationRequested();
    if (!Sdk().IsSignedIn()) Fail<FacebookAuthException>("There was an error in the Facebook SDK login call.");
    if (!Sdk().AccessToken()) Fail<FacebookAuthException>("Facebook SDK logged in but AccessToken is null");
    co_await CopyFreshTicket();
    co_return _credentials;
}

void FacebookAuthentication::Disconnect() {
    _credentials = {};
    if (Sdk().IsInitialized() && Sdk().IsSignedIn()) Sdk().SignOut();
}

void FacebookAuthentication::SetConsent(bool consentGiven) {
    Sdk().DataProcessingOptions = {};
    if (!consentGiven) Sdk().DataProcessingOptions = {{"LDU"}, kLimitedUseCountry, kLimitedUseState};
}

void FacebookAuthentication::CheckLogin(const SignInResult& result) const {
    if (result.outcome == SignInOutcome::Cancelled) {
        Cancelled("Facebook Login Canceled: " + result.error);
    }
    if (result.error.empty()) return;
    const std::string message = "Facebook SDK Error: " + result.error;
    _logger.Error(message);
    if (result.errorDetails)
        _logger.Error("Facebook SDK ErrorDictionary: " + nlohmann::json(*result.errorDetails).dump());
    if (!result.rawResult.empty()) _logger.Error("Facebook SDK RawResult " + result.rawResult);
    if (Strings::Contains(result.error, "CONNECTION_FAILURE") || Strings::Contains(result.error, "CONNECT_FAILURE")) {
        throw NetworkErrorException(result.error);
    }
    throw FacebookAuthException(message);
}

void FacebookAuthentication::CopyAccessToken() {
    const SignInTicket token = *Sdk().AccessToken();
    _credentials = {std::string(token.account.id), token.ToString()};
}

Task<> FacebookAuthentication::CopyFreshTicket() {
    // A sign-in token that the backend took again and again would sign in as this player anybody who had seen it
    // once, in a log, a crash report or a copied request; so the backend takes only a ticket that the service signs
    // for one use, and never the session's own token. Handed on instead, the kept record or the session's token got
    // every link after the first refused, the switch to the account that owns the link with it.
    const std::optional<SignInTicket> ticket = co_await Sdk().RequestTicket();
    if (!ticket) Fail<FacebookAuthException>("Facebook SDK gave no ticket for the session");
    _credentials = {std::string(ticket->account.id), ticket->ToString()};
}

}  // namespace Brantel::Auth
