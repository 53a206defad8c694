#pragma once

#include <cstdint>

#include "identity/plugins/sign_in_plugin.h"

// The sign-ins that only some devices offer. This platform has none of them, so every request is refused at once
// unless a test marks the simulated service as supported.
namespace Brantel::Auth {

class AppleAuthException : public Exception {
public:
    using Exception::Exception;
};

class GameCenterAuthException : public Exception {
public:
    using Exception::Exception;
};

class AuthenticationException : public Exception {
public:
    using Exception::Exception;
};

enum class UserDetectionStatus { LikelyReal, Unknown, Unsupported };
enum class AppleUserCredentialState { Revoked, Authorized, NotFound };

struct AppleCredentials {
    std::string UserId;
    std::string UserName;
    std::string UserEmail;
    std::string Token;
    UserDetectionStatus DetectionStatus = UserDetectionStatus::Unknown;
};

struct GameCenterCredentials {
    std::string PlayerId;
    std::string PlayerName;
    std::string PublicKeyUrl;
    std::string Salt;
    std::string Signature;
    uint64_t Timestamp = 0;
};

struct AmazonCredentials {
    std::string UserID;
    std::string UserName;
    std::string AuthToken;
};

/// What the three share: the availability check and the login flow, which fail with `Failure`.
template <class Failure>
class NativeSignInPlugin : public SignInPlugin {
public:
    bool IsAvailable() const { return Sdk().Simulate.isSupported; }

protected:
    NativeSignInPlugin(const Log& logger, const AuthProvider& provider, std::string title)
        : SignInPlugin(logger, provider), _title(std::move(title)) {}

    void RequireAvailable() const;
    /// Shows the sign-in, and gives the token of the new session.
    Task<SignInTicket> StartLoginFlow(CancellationToken ct);

private:
    std::string _title;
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

/// Gives a signature by which the backend verifies the local player.
class GameCenterAuthentication final : public NativeSignInPlugin<GameCenterAuthException> {
public:
    explicit GameCenterAuthentication(const Log& logger)
        : NativeSignInPlugin(logger, AuthProvider::Gamecenter, "GameCenter") {}

    Task<GameCenterCredentials> RequestCredentials(CancellationToken ct = {});

private:
    std::optional<GameCenterCredentials> _credentials;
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
    std::optional<AmazonCredentials> _credentials;
};

}  // namespace Brantel::Auth
