#pragma once

#include "identity/plugins/google_play_games_authentication.h"
#include "identity/social/social_provider.h"

namespace Brantel::Vovezur {

/// The provider whose credentials are one-time codes, so each use asks for a new one.
class PlayGamesSocialProvider final : public SocialProvider {
public:
    PlayGamesSocialProvider(const Log& logger, Shared<SocialEnvironment> environment)
        : SocialProvider(logger, std::move(environment)), _authPlugin(logger) {}

    Auth::AuthProvider AuthProvider() const override { return Auth::AuthProvider::Play; }
    std::string PrettySocialProviderID() const override { return "Play Games"; }

    Task<bool> InitializeProviderAsync(bool consentGiven) override;
    Task<bool> ConnectToProvider() override;
    Task<> DisconnectFromProvider() override;
    Task<Credentials> GetAuthCredentials() override;

private:
    Auth::GooglePlayGamesAuthentication _authPlugin;
};

}  // namespace Brantel::Vovezur
