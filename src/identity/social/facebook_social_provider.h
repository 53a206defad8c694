#pragma once

#include "identity/plugins/facebook_authentication.h"
#include "identity/social/social_provider.h"

namespace Brantel::Vovezur {

/// The one provider that gives friends, a name and a picture. It is connected only while its SDK has a token.
class FacebookSocialProvider final : public SocialProvider {
public:
    /// The read permissions asked at sign-in, in this order.
    static inline const std::vector<std::string> FacebookSDKNeededPermissions{"public_profile", "user_friends"};

    FacebookSocialProvider(const Log& logger, Shared<SocialEnvironment> environment)
        : SocialProvider(logger, std::move(environment)), _authPlugin(logger) {}

    Auth::AuthProvider AuthProvider() const override { return Auth::AuthProvider::Facebook; }
    std::string PrettySocialProviderID() const override { return "Facebook"; }
    bool ProvidesFriends() const override { return true; }
    std::string ProviderAccessToken() const override;
    bool HasToken() const { return !ProviderAccessToken().empty(); }
    bool IsConnected() const override { return _isConnected && HasToken(); }

    /// Also refreshes a token that has expired.
    Task<bool> InitializeProviderAsync(bool consentGiven) override;
    Task<bool> ConnectToProvider() override;
    Task<> DisconnectFromProvider() override;
    Task<Credentials> GetAuthCredentials() override;

private:
    bool HasSession() const { return _authPlugin.Sdk().IsSignedIn() && HasToken(); }
    Task<Auth::FacebookCredentials> RequestCredentials();
    /// Initialisation waits for the refresh to end, whether it succeeded or not.
    Task<> RefreshTokenIfExpired();
    /// Logs how the refresh ended; a failed one leaves the provider connected.
    void OnTokenRefreshed(const std::optional<SignInResult>& result) const;

    Auth::FacebookAuthentication _authPlugin;
};

}  // namespace Brantel::Vovezur
