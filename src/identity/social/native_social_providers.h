#pragma once

#include "identity/plugins/amazon_authentication.h"
#include "identity/plugins/apple_sign_in_authentication.h"
#include "identity/plugins/game_center_authentication.h"
#include "identity/social/social_provider.h"

// The providers of other platforms. The registry creates none of them here.
namespace Brantel::Vovezur {

/// Keeps a session of its own on the device, and checks it with the service at every start and connect.
class SignInWithAppleSocialProvider final : public SocialProvider {
public:
    static constexpr std::string_view UserIDKey = "SignInWithAppleUserID";
    static constexpr std::string_view TokenKey = "SignInWithAppleUserToken";

    SignInWithAppleSocialProvider(const Log& logger, Shared<SocialEnvironment> environment)
        : SocialProvider(logger, std::move(environment)), _authPlugin(logger) {}

    Auth::AuthProvider AuthProvider() const override { return Auth::AuthProvider::Apple; }
    std::string PrettySocialProviderID() const override { return "Apple"; }
    std::string ProviderAccessToken() const override { return _idToken; }

    Task<bool> InitializeProviderAsync(bool consentGiven) override;
    Task<bool> ConnectToProvider() override;
    Task<Credentials> GetAuthCredentials() override;

private:
    bool HasSession() const { return !_userID.empty() && !_idToken.empty(); }
    Task<> ValidateCredentials();
    Task<> SignIn();
    void SetUserIdAndToken(std::string userID, std::string token);

    std::string _userID;
    std::string _idToken;
    Auth::AppleSignInAuthentication _authPlugin;
};

/// Reports achievements to its service. Once declined it is not offered again in that run, and after the second time
/// never again.
class GameCenterSocialProvider final : public SocialProvider {
public:
    static constexpr std::string_view TimesCancelledKey = "gameCenterTimesCancelled";
    static constexpr int TimesAllowedCancel = 2;

    GameCenterSocialProvider(const Log& logger, Shared<SocialEnvironment> environment);

    Auth::AuthProvider AuthProvider() const override { return Auth::AuthProvider::Gamecenter; }
    std::string PrettySocialProviderID() const override { return "Game Center"; }
    bool IsAllowed() const override;

    Task<bool> ConnectToProvider() override;
    Task<Credentials> GetAuthCredentials() override;
    void ReportAchievementProgress(std::string achievementId, double progress,
                                   std::function<void(bool)> onReported) override;
    Task<bool> LoadFriendsAsync() { return _authPlugin.Sdk().LoadFriends(); }
    Task<std::optional<SignInAccount>> LoadUserAsync(std::string userId, CancellationToken ct = {});

private:
    Task<> SendProgress(std::string achievementId, double progress, std::function<void(bool)> onReported);

    /// The player of this run's session.
    std::string _userID;
    int _timesCancelled;
    bool _cancelledNow = false;
    Auth::GameCenterAuthentication _authPlugin;
    std::optional<Auth::GameCenterCredentials> _cachedCredentials;
};

/// Starts every run signed out.
class AmazonSocialProvider final : public SocialProvider {
public:
    AmazonSocialProvider(const Log& logger, Shared<SocialEnvironment> environment)
        : SocialProvider(logger, std::move(environment)), _authPlugin(logger) {}

    Auth::AuthProvider AuthProvider() const override { return Auth::AuthProvider::Amazon; }
    std::string PrettySocialProviderID() const override { return "Login with Amazon"; }
    std::string ProviderAccessToken() const override { return _authToken; }

    Task<bool> ConnectToProvider() override;
    Task<> DisconnectFromProvider() override;
    Task<Credentials> GetAuthCredentials() override;

private:
    std::string _authToken;
    Auth::AmazonAuthentication _authPlugin;
};

}  // namespace Brantel::Vovezur
