#include "identity/plugins/google_play_games_authentication.h"

#include "libs/core/settings/settings.h"
#include "platform/base/describe.h"

namespace Brantel::Auth {
namespace {

/// The name of the service's outcome, for the login's failure text; empty on success.
std::string FailureName(SignInOutcome outcome) {
    switch (outcome) {
        case SignInOutcome::Success:
            return "";
        case SignInOutcome::Cancelled:
            return "Cancelled";
        case SignInOutcome::NetworkFailure:
            return "NetworkError";
        case SignInOutcome::Failed:
            return "Failed";
    }
    return "Failed";
}

}  // namespace

DESCRIBE(GameInfoSettings) {
    ATTRIBUTE(SettingsAttribute("brantel.google-play"));
    FIELD(ApplicationID);
    FIELD(WebClientId);
    FIELD(NearbyConnectionServiceId);
}

GameInfoSettingsWrapper::GameInfoSettingsWrapper() : _info(Settings::Fetch<GameInfoSettings>()) {}

const GameInfoSettingsWrapper& GameInfoSettingsWrapper::Instance() {
    static const GameInfoSettingsWrapper instance;
    return instance;
}

GooglePlayGamesAuthentication::GooglePlayGamesAuthentication(const Log& logger)
    : SignInPlugin(logger, AuthProvider::Play) {
    const GameInfoSettingsWrapper& info = GameInfoSettingsWrapper::Instance();
    Sdk().Registration = {{"application", info.ApplicationID()},
                          {"webClient", info.WebClientId()},
                          {"nearbyService", info.NearbyConnectionServiceId()}};
    if (Sdk().IsSignedIn()) KeepLocalUser();
}

Task<bool> GooglePlayGamesAuthentication::Login() {
    co_await Yield();
    co_await Yield();
    if (Sdk().IsSignedIn()) co_return true;
    const GooglePLayGamesLoginResult result = co_await AuthenticateUserAsync();
    if (result.Cancelled) Cancelled();
    if (result.IsNetworkError) Fail<NetworkErrorException>("SDK returned NetworkError.");
    if (!result.Success) Fail<GooglePlayAuthException>("Login has failed with error: " + result.Error);
    if (!Sdk().IsSignedIn()) {
        Fail<GooglePlayAuthException>(
            "The authenticate call was successful but the localUser is not authenticated. This should not happen");
    }
    KeepLocalUser();
    co_return true;
}

Task<GooglePlayGamesCredentials> GooglePlayGamesAuthentication::RequestCredentials(CancellationToken ct) {
    if (!Sdk().IsSignedIn()) co_await AuthenticateUserAsync();
    ct.ThrowIfCancellationRequested();
    if (!Sdk().IsSignedIn()) Fail<GooglePlayAuthException>("User not logged in. Can't fetch credentials.");
    _credentials = co_await StartRequestAnotherToken();
    ct.ThrowIfCancellationRequested();
    co_return *_credentials;
}

Task<GooglePLayGamesLoginResult> GooglePlayGamesAuthentication::AuthenticateUserAsync() {
    const SignInOutcome outcome = (co_await Sdk().SignIn()).outcome;
    co_return GooglePLayGamesLoginResult{.Success = outcome == SignInOutcome::Success,
                                         .Cancelled = outcome == SignInOutcome::Cancelled,
                                         .IsNetworkError = outcome == SignInOutcome::NetworkFailure,
                                         .Error = FailureName(outcome)};
}

Task<GooglePlayGamesCredentials> GooglePlayGamesAuthentication::StartRequestAnotherToken() {
    std::string code = co_await Sdk().RequestAuthCode();
    // A sign-out while the code was asked for leaves no player to read the id and name of: the record would be made
    // of nothing, and reading the absent player would crash.
    if (!Sdk().IsSignedIn()) Fail<GooglePlayAuthException>("User not logged in. Can't fetch credentials.");
    const SignInAccount& user = *Sdk().Account();
    co_return GooglePlayGamesCredentials{std::string(user.id), std::string(user.name), std::move(code)};
}

void GooglePlayGamesAuthentication::Disconnect() {
    _credentials.reset();
    Sdk().SignOut();
}

void GooglePlayGamesAuthentication::KeepLocalUser(std::string code) {
    const SignInAccount& user = *Sdk().Account();
    _credentials = {std::string(user.id), std::string(user.name), std::move(code)};
}

}  // namespace Brantel::Auth
