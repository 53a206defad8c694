#include "identity/social/play_games_social_provider.h"

namespace Brantel::Vovezur {

Task<bool> PlayGamesSocialProvider::InitializeProviderAsync(bool) {
    try {
        if (_authPlugin.IsConnected()) _isConnected = !_authPlugin.UserId().empty();
    } catch (const std::exception&) {
        ReportFailure("PlayGamesSocialProvider InitializeProviderAsync", Unreported::None);
        return TaskFromResult(false);
    }
    return TaskFromResult(true);
}

Task<bool> PlayGamesSocialProvider::ConnectToProvider() {
    if (_isConnected) {
        co_await Yield();
        co_return true;
    }
    // Connected follows this sign-in alone: no player id is kept from a session that was signed out. Keeping one
    // would report a sign-in that the player cancelled, or that failed, as connected, and the auth manager would then
    // ask credentials of a signed-out session and link with nothing.
    try {
        const bool isSignedIn = co_await _authPlugin.Login();
        _isConnected = isSignedIn && !_authPlugin.UserId().empty();
    } catch (const std::exception&) {
        ReportFailure("PlayGamesSocialProvider ConnectToProvider");
    }
    co_return _isConnected;
}

Task<> PlayGamesSocialProvider::DisconnectFromProvider() {
    if (std::exchange(_isConnected, false)) _authPlugin.Disconnect();
    return CompletedTask();
}

Task<SocialProvider::Credentials> PlayGamesSocialProvider::GetAuthCredentials() {
    try {
        co_return Auth::AuthProviderCredentials::ForPlay((co_await _authPlugin.RequestCredentials()).AuthToken);
    } catch (const std::exception&) {
        ReportFailure("PlayGamesSocialProvider GetAuthCredentials", Unreported::NetworkWhileOffline);
    }
    co_return std::nullopt;
}

}  // namespace Brantel::Vovezur
