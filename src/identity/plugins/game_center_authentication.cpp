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
    const std::optional<SignInAccount> player = Sdk().Account();
    if (!player) Fail<GameCenterAuthException>("StartLoginFlow Error: Could not authenticate the local player!");
    ct.ThrowIfCancellationRequested();

    const std::optional<SignInTicket> signature = SignInTicket::Parse(co_await Sdk().RequestAuthCode());
    if (!signature) {
        Fail<GameCenterAuthException>("Failed to get GameCenter identity verification signature: Invalid data.");
    }
    _credentials = {.PlayerId = std::string(player->id),
                    .PlayerName = std::string(player->name),
                    .PublicKeyUrl = kPublicKeyUrl,
                    .Salt = signature->serial,
                    .Signature = signature->ToString(),
                    .Timestamp = SaturatingCast<uint64_t>(Clock::UtcNow().ToUnixMilliseconds())};
    co_return *_credentials;
}

}  // namespace Brantel::Auth
