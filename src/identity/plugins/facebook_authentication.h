#pragma once

#include "identity/plugins/sign_in_plugin.h"

namespace Brantel::Auth {

/// The SDK is not ready, reports an error, or is signed in without a token.
class FacebookAuthException : public Exception {
public:
    using Exception::Exception;
};

struct FacebookCredentials {
    std::string UserID;
    std::string AuthToken;
};

/// Signs in with read permissions, and hands out a fresh ticket of the session for each request.
class FacebookAuthentication final : public SignInPlugin {
public:
    explicit FacebookAuthentication(const Log& logger) : SignInPlugin(logger, AuthProvider::Facebook) {}

    /// Gives whether the SDK is ready. Without consent it is told to limit its use of data.
    Task<bool> Init(bool hasUserConsent);
    /// Shows the sign-in only if there is no session.
    Task<FacebookCredentials> RequestCredentials(CancellationToken ct, std::vector<std::string> permissions);
    void Disconnect();
    bool IsConnected() const { return !_credentials.AuthToken.empty(); }

private:
    /// Starts the SDK, tells it the player's choice, and gives whether it is ready.
    Task<bool> InitFacebookAsync(bool consentGiven);
    /// Shows the SDK's sign-in.
    Task<SignInResult> ConnectToFacebookAsync(std::vector<std::string> permissions);
    void SetConsent(bool consentGiven);
    void CheckLogin(const SignInResult& result) const;
    /// The session's own token, which marks the plugin as connected.
    void CopyAccessToken();
    Task<> CopyFreshTicket();

    FacebookCredentials _credentials;
};

}  // namespace Brantel::Auth
