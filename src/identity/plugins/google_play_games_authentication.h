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
    void KeepLocalUser(std::string code = {});

    std::optional<GooglePlayGamesCredentials> _credentials;
};

}  // namespace Brantel::Auth
