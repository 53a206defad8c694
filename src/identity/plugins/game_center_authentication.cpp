/*
 * Signs the local player in if there is no session, asks the service for an auth code, and turns
 * it into a signed identity record for the backend. The record is built in a local variable and
 * checked before it replaces the kept one, so a request that fails leaves the earlier record as it
 * was.
 */
#include "identity/plugins/game_center_authentication.h"

#include "platform/base/clock.h"

namespace Brantel::Auth {
namespace {

constexpr const char* kPublicKeyUrl = "https://signin.brantel.localhost/key";

}  // namespace

Task<GameCenterCredentials> GameCenterAuthentication::RequestCredentials(CancellationToken ct) {
    RequireAvailable();
    // A signature is good once, so every request has its own.
    if (!Sdk().IsSignedIn()) co_await Sdk().SignIn();
    // Taken before the code is asked for, so a sign-out during that wait cannot leave an empty
    // optional to read the id from.
    const std::optional<SignInAccount> player = Sdk().Account();
    if (!player) Fail<GameCenterAuthException>("StartLoginFlow Error: Could not authenticate the local player!");
    // The sign-in above is not given the token, so a cancellation is noticed only after it ends.
    ct.ThrowIfCancellationRequested();

    const std::optional<SignInTicket> signature = SignInTicket::Parse(co_await Sdk().RequestAuthCode());
    GameCenterCredentials credentials;
    if (signature) {
        credentials = {.PlayerId = std::string(player->id),
                       .PlayerName = std::string(player->name),
                       .PublicKeyUrl = kPublicKeyUrl,
                       .Salt = signature->serial,
                       .Signature = signature->ToString(),
                       .Timestamp = SaturatingCast<uint64_t>(Clock::UtcNow().ToUnixMilliseconds())};
    }
    // A code that does not parse leaves the record at its defaults, and the empty PlayerId fails
    // here. An empty PlayerName is accepted.
    if (credentials.PlayerId.empty() || credentials.PublicKeyUrl.empty() || credentials.Signature.empty() ||
        credentials.Salt.empty()) {
        Fail<GameCenterAuthException>("Failed to get GameCenter identity verification signature: Invalid data.");
    }
    _credentials = std::move(credentials);
    co_return *_credentials;
}

}  // namespace Brantel::Auth
