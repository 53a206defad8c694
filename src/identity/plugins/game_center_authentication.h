/*
 * Declares the plugin that gives a signed identity record of the local player, with the record and
 * the exception it fails with. The availability check comes from the base class.
 */
#pragma once

#include <cstdint>

#include "identity/plugins/native_sign_in_plugin.h"

namespace Brantel::Auth {

class GameCenterAuthException : public Exception {
public:
    using Exception::Exception;
};

struct GameCenterCredentials {
    std::string PlayerId;
    std::string PlayerName;
    std::string PublicKeyUrl;
    std::string Salt;
    std::string Signature;
    // Milliseconds since the Unix epoch, read from the clock when the record is built.
    uint64_t Timestamp = 0;
};

/// Gives a signature by which the backend verifies the local player.
class GameCenterAuthentication final : public NativeSignInPlugin<GameCenterAuthException> {
public:
    explicit GameCenterAuthentication(const Log& logger)
        : NativeSignInPlugin(logger, AuthProvider::Gamecenter, "GameCenter") {}

    Task<GameCenterCredentials> RequestCredentials(CancellationToken ct = {});

private:
    // Empty until a request succeeds; each later success replaces it.
    std::optional<GameCenterCredentials> _credentials;
};

}  // namespace Brantel::Auth
