/*
 * Signs the player in to the games service and fetches auth codes for the backend. The constructor
 * passes the game's ids to the service and adopts a session that already exists. Both Login and
 * RequestCredentials sign in through AuthenticateUserAsync, which reduces the service's answer to
 * one status; Login turns that status into exceptions, while RequestCredentials looks only at
 * whether a session exists afterwards. The kept record is what makes the plugin count as
 * connected.
 */
#include "identity/plugins/google_play_games_authentication.h"

#include "libs/core/settings/settings.h"
#include "platform/base/describe.h"

namespace Brantel::Auth {
namespace {

/// The games service's sign-in statuses, by their numbers.
enum class SignInStatus {
    Success,
    UiSignInRequired,
    DeveloperError,
    NetworkError,
    InternalError,
    Canceled,
    AlreadyInProgress,
    Failed,
    NotAuthenticated,
};

// Indexed by the value of SignInStatus, so the order must match the enum. The length also limits
// which numbers StatusOf accepts, so a new status needs an entry in both.
constexpr std::string_view kStatusNames[] = {"Success",           "UiSignInRequired", "DeveloperError",
                                             "NetworkError",      "InternalError",    "Canceled",
                                             "AlreadyInProgress", "Failed",           "NotAuthenticated"};

/// The status that the service gave, or the one that stands for its outcome when it gave none it numbers.
SignInStatus StatusOf(const SignInResult& result) {
    // The range is checked before the cast because the result later indexes kStatusNames. Status 4
    // gives InternalError; 12 is outside 0 to 8, so the outcome decides instead.
    if (result.status && *result.status >= 0 && *result.status < static_cast<int>(std::size(kStatusNames))) {
        return static_cast<SignInStatus>(*result.status);
    }
    switch (result.outcome) {
        case SignInOutcome::Success:
            return SignInStatus::Success;
        case SignInOutcome::Cancelled:
            return SignInStatus::Canceled;
        case SignInOutcome::NetworkFailure:
            return SignInStatus::NetworkError;
        case SignInOutcome::Failed:
            return SignInStatus::Failed;
    }
    // Reached for an outcome value that no case names, which then counts as a failure.
    return SignInStatus::Failed;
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
    // Built on the first call; the language guarantees that only one thread builds it.
    static const GameInfoSettingsWrapper instance;
    return instance;
}

GooglePlayGamesAuthentication::GooglePlayGamesAuthentication(const Log& logger)
    : SignInPlugin(logger, AuthProvider::Play) {
    const GameInfoSettingsWrapper& info = GameInfoSettingsWrapper::Instance();
    Sdk().Registration = {{"application", info.ApplicationID()},
                          {"webClient", info.WebClientId()},
                          {"nearbyService", info.NearbyConnectionServiceId()}};
    // Makes the plugin connected from the start, with the player's id and name but an empty code.
    if (Sdk().IsSignedIn()) KeepLocalUser();
}

Task<bool> GooglePlayGamesAuthentication::Login() {
    co_await Yield();
    co_await Yield();
    if (Sdk().IsSignedIn()) co_return true;
    const GooglePLayGamesLoginResult result = co_await AuthenticateUserAsync();
    // Cancellation and network failure also have Success false, so they must be told apart before
    // the general check below, or callers would get GooglePlayAuthException for all three.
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
    // The result is not looked at: the session check below decides. A sign-in that the player
    // closes therefore ends here as GooglePlayAuthException, whereas Login throws
    // OperationCanceledException.
    if (!Sdk().IsSignedIn()) co_await AuthenticateUserAsync();
    ct.ThrowIfCancellationRequested();
    if (!Sdk().IsSignedIn()) Fail<GooglePlayAuthException>("User not logged in. Can't fetch credentials.");
    // Kept before the next check, so a cancellation noticed there still leaves the player
    // connected.
    _credentials = co_await StartRequestAnotherToken();
    ct.ThrowIfCancellationRequested();
    co_return *_credentials;
}

Task<GooglePLayGamesLoginResult> GooglePlayGamesAuthentication::AuthenticateUserAsync() {
    // At most one of the three flags is set. DeveloperError, for example, sets none and is
    // reported only through the text in Error.
    const SignInStatus status = StatusOf(co_await Sdk().SignIn());
    co_return GooglePLayGamesLoginResult{
        .Success = status == SignInStatus::Success,
        .Cancelled = status == SignInStatus::Canceled,
        .IsNetworkError = status == SignInStatus::NetworkError,
        .Error = status == SignInStatus::Success ? "" : std::string(kStatusNames[static_cast<int>(status)])};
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
    // Dropping the record makes IsConnected false and UserId empty.
    _credentials.reset();
    Sdk().SignOut();
}

// The account is read without a check, so callers must first make sure that the player is signed
// in.
void GooglePlayGamesAuthentication::KeepLocalUser(std::string code) {
    const SignInAccount& user = *Sdk().Account();
    _credentials = {std::string(user.id), std::string(user.name), std::move(code)};
}

}  // namespace Brantel::Auth
