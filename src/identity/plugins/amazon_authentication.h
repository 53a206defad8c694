/*
 * Declares the Amazon sign-in over the shared native plugin, with AuthenticationException as its
 * error type. The credentials of the first login stay in memory for later requests until
 * Disconnect drops them.
 */
#pragma once

#include "identity/plugins/native_sign_in_plugin.h"

namespace Brantel::Auth {

class AuthenticationException : public Exception {
public:
    using Exception::Exception;
};

struct AmazonCredentials {
    std::string UserID;
    std::string UserName;
    std::string AuthToken;
};

/// Gives an access token.
class AmazonAuthentication final : public NativeSignInPlugin<AuthenticationException> {
public:
    explicit AmazonAuthentication(const Log& logger)
        : NativeSignInPlugin(logger, AuthProvider::Amazon, "Amazon Login") {}

    Task<AmazonCredentials> RequestCredentials(CancellationToken ct = {});
    /// Throws where the sign-in is not available.
    void Disconnect();

private:
    // Empty until a login flow completes; later requests replace only its AuthToken.
    std::optional<AmazonCredentials> _credentials;
};

}  // namespace Brantel::Auth
