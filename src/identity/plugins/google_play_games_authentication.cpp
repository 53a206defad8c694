#include "identity/plugins/google_play_games_authentication.h"

#include "libs/core/settings/settings.h"
#include "platform/base/describe.h"

namespace Brantel::Auth {

DESCRIBE(GameInfoSettings) {
    ATTRIBUTE(SettingsAttribute("brantel.google-play"));
    FIELD(ApplicationID);
    FIELD(WebClientId);
    FIELD(NearbyConnectionServiceId);
}

GooglePlayGamesAuthentication::GooglePlayGamesAuthentication(const Log& logger)
    : SignInPlugin(logger, AuthProvider::Play) {
    const Shared<GameInfoSettings> info = Settings::Fetch<GameInfoSettings>();
    Sdk().Registration = {{"application", info->ApplicationID},
                          {"webClient", info->WebClientId},
                          {"nearbyService", info->NearbyConnectionServiceId}};
    if (Sdk().IsSignedIn()) KeepLocalUser();
}

Task<bool> GooglePlayGamesAuthentication::Login() {
    co_await Yield();
    co_await Yield();
    if (Sdk().IsSignedIn()) co_return true;
    switch ((co_await Sdk().SignIn()).outcome) {
        case SignInOutcome::Cancelled:
            Cancelled();
        case SignInOutcome::NetworkFailure:
            Fail<NetworkErrorException>("SDK returned NetworkError.");
        case SignInOutcome::Failed:
            Fail<GooglePlayAuthException>("Login has failed with error: Failed");
        case SignInOutcome::Success:
            break;
    }
    if (!Sdk().IsSignedIn()) {
        Fail<GooglePlayAuthException>(
            "The authenticate call was successful but the localUser is not authenticated. This should not happen");
    }
    KeepLocalUser();
    co_return true;
}

Task<GooglePlayGamesCredentials> GooglePlayGamesAuthentication::RequestCredentials(CancellationToken ct) {
    const auto requireUser = [this] {
        if (!Sdk().IsSignedIn()) Fail<GooglePlayAuthException>("User not logged in. Can't fetch credentials.");
    };
    if (!Sdk().IsSignedIn()) co_await Sdk().SignIn();
    ct.ThrowIfCancellationRequested();
    requireUser();
    std::string code = co_await Sdk().RequestAuthCode();
    requireUser();
    KeepLocalUser(std::move(code));
    ct.ThrowIfCancellationRequested();
    co_return *_credentials;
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
