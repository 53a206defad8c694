/*
 * Declares the Apple sign-in over the shared native plugin, with AppleAuthException as its error
 * type. RequestCredentials fills the kept credentials, and GetCredentialsState can clear them.
 */
#pragma once

#include "identity/plugins/native_sign_in_plugin.h"

namespace Brantel::Auth {

class AppleAuthException : public Exception {
public:
    using Exception::Exception;
};

enum class UserDetectionStatus { LikelyReal, Unknown, Unsupported };

// Authorized means that the asked id is the one signed in now, Revoked that the SDK knows it but
// it is not signed in, NotFound that the SDK does not know it.
enum class AppleUserCredentialState { Revoked, Authorized, NotFound };

struct AppleCredentials {
    std::string UserId;
    std::string UserName;
    std::string UserEmail;
    std::string Token;
    // Stays Unknown after RequestCredentials, which fills only the four fields above.
    UserDetectionStatus DetectionStatus = UserDetectionStatus::Unknown;
};

/// Gives an identity token, and can tell whether an earlier sign-in still stands.
class AppleSignInAuthentication final : public NativeSignInPlugin<AppleAuthException> {
public:
    explicit AppleSignInAuthentication(const Log& logger)
        : NativeSignInPlugin(logger, AuthProvider::Apple, "AppleSignIn") {}

    Task<AppleCredentials> RequestCredentials(CancellationToken ct = {});
    Task<AppleUserCredentialState> GetCredentialsState(std::string userID, CancellationToken ct = {});

private:
    std::optional<AppleCredentials> _credentials;
};

}  // namespace Brantel::Auth
