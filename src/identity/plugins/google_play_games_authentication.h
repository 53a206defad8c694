#pragma once

#include "identity/plugins/sign_in_plugin.h"

namespace Brantel::Auth {

/// The sign-in failed, or there is nobody to give credentials for.
class GooglePlayAuthException : public Exception {
public:
    using Exception::Exception;
};

struct GooglePlayGamesCredentials {
    std::string UserID;
    std::string UserName;
    /// A code that the backend can use once; empty unless it was asked for.
    std::string AuthToken;
};

/// The ids under which the game is registered with the service. The defaults mean "not set".
struct GameInfoSettings {
    std::string ApplicationID = "__APP_ID__";
    std::string WebClientId = "__WEB_CLIENTID__";
    std::string NearbyConnectionServiceId = "__NEARBY_SERVICE_ID__";
};

/// Hands the service the game's ids from the settings file, read once, rather than ids built into the service.
class GameInfoSettingsWrapper {
public:
    static const GameInfoSettingsWrapper& Instance();

    const std::string& ApplicationID() const { return _info->ApplicationID; }
    const std::string& WebClientId() const { return _info->WebClientId; }
    const std::string& NearbyConnectionServiceId() const { return _info->NearbyConnectionServiceId; }

private:
    GameInfoSettingsWrapper();

    Shared<GameInfoSettings> _info;
};

/// How one sign-in with the service ended.
struct GooglePLayGamesLoginResult {
    bool Success = false;
    bool Cancelled = false;
    bool IsNetworkError = false;
    /// Empty on success, else the name of the service's sign-in status, such as "DeveloperError".
    std::string Error;
};

/// Signs in to the games service, and hands out one-time codes for the backend.
class GooglePlayGamesAuthentication final : public SignInPlugin {
public:
    /// Takes over a sign-in that survives from an earlier run.
    explicit GooglePlayGamesAuthentication(const Log& logger);

    std::string UserId() const { return _credentials ? _credentials->UserID : ""; }
    bool IsAvailable() const { return true; }
    bool IsConnected() const { return _credentials.has_value(); }

    /// Gives true, or throws.
    Task<bool> Login();
    /// Each call gives a new code.
    Task<GooglePlayGamesCredentials> RequestCredentials(CancellationToken ct = {});
    void Disconnect();

private:
    Task<GooglePLayGamesLoginResult> AuthenticateUserAsync();
    /// A new code for the signed-in player.
    Task<GooglePlayGamesCredentials> StartRequestAnotherToken();
    void KeepLocalUser(std::string code = {});

    std::optional<GooglePlayGamesCredentials> _credentials;
};

}  // namespace Brantel::Auth
