#include "identity/plugins/facebook_authentication.h"

#include <nlohmann/json.hpp>

#include "platform/base/text.h"

namespace Brantel::Auth {
namespace {

constexpr int kLimitedUseCountry = 1;
constexpr int kLimitedUseState = 1000;

}  // namespace

Task<bool> FacebookAuthentication::Init(bool hasUserConsent) {
    if (Sdk().IsInitialized()) {
        co_await Yield();
        _logger.Warning("Init called but Facebook SDK already initialized. Setting consent only.");
    } else {
        co_await Sdk().Initialize();
    }
    SetConsent(hasUserConsent);
    if (Sdk().IsInitialized() && Sdk().IsSignedIn() && Sdk().AccessToken()) CopyAccessToken();
    co_return Sdk().IsInitialized();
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
    if (!Sdk().IsSignedIn()) CheckLogin(co_await Sdk().SignIn(permissions));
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
    // The backend takes each ticket once, and never the session's own token: handing on the kept record, or the
    // session's token, as the SDK's own would be, gets the next link or refresh refused.
    const std::optional<SignInTicket> ticket = co_await Sdk().RequestTicket();
    if (!ticket) Fail<FacebookAuthException>("Facebook SDK gave no ticket for the session");
    _credentials = {std::string(ticket->account.id), ticket->ToString()};
}

}  // namespace Brantel::Auth
