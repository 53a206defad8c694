/*
 * Connects the game's social layer to the Facebook plugin and turns the plugin's exceptions into
 * plain results. Initialisation adopts an existing session and refreshes its token if that has
 * expired; connecting shows the sign-in only when the SDK is ready and has no session. Failures
 * are reported and come back as false or as no credentials. _isConnected follows these steps and
 * also decides whether a disconnect does anything.
 */
#include "identity/social/facebook_social_provider.h"

#include "platform/base/clock.h"

namespace Brantel::Vovezur {

std::string FacebookSocialProvider::ProviderAccessToken() const {
    const auto& token = _authPlugin.Sdk().AccessToken();
    return token ? token->ToString() : "";
}

Task<bool> FacebookSocialProvider::InitializeProviderAsync(bool consentGiven) {
    bool isInitialized = false;
    try {
        isInitialized = co_await _authPlugin.Init(consentGiven);
        if (!isInitialized) {
            _logger.WarningFormat("Attempt to init Facebook failed. ConsentGiven: {0}", consentGiven);
        } else if (HasSession()) {
            // Set before the refresh: a refresh that returns an error is only logged and leaves
            // this true, while one that throws has it reset below.
            _isConnected = true;
            co_await RefreshTokenIfExpired();
        }
    } catch (const std::exception&) {
        // isInitialized keeps its value here, so a throw from Init gives false, but one from the
        // refresh still gives true.
        ReportFailure("FacebookSocialProvider InitializeProviderAsync", Unreported::None);
        _isConnected = false;
    }
    co_return isInitialized;
}

Task<bool> FacebookSocialProvider::ConnectToProvider() {
    SignInService& sdk = _authPlugin.Sdk();
    // Neither case shows the sign-in: an SDK that is not ready gives false, and an existing
    // session gives true.
    if (!sdk.IsInitialized() || HasSession()) {
        co_await Yield();
        // Asked again because the session may have changed during the yield.
        _isConnected = sdk.IsInitialized() && HasSession();
        co_return _isConnected;
    }
    // Handlers are tried in order, so the one for FacebookAuthException must stay ahead of the
    // general one; only it attempts the recovery.
    try {
        co_await RequestCredentials();
        _isConnected = HasSession();
    } catch (const Auth::FacebookAuthException&) {
        ReportFailure("FacebookSocialProvider ConnectToProvider");
        _isConnected = false;
        // A session without a token would fail every later attempt in the same way.
        try {
            // Has its own try so that a failing sign-out is reported too, rather than escaping to
            // the caller.
            if (sdk.IsInitialized() && sdk.IsSignedIn() && !sdk.AccessToken()) sdk.SignOut();
        } catch (const std::exception&) {
            ReportFailure("FacebookSocialProvider MissingTokenRecoveryAttempt");
        }
    } catch (const std::exception&) {
        ReportFailure("FacebookSocialProvider ConnectToProvider");
        _isConnected = false;
    }
    co_return _isConnected;
}

Task<> FacebookSocialProvider::DisconnectFromProvider() {
    // A session that this provider has not marked as connected is left alone.
    if (_authPlugin.Sdk().IsInitialized() && _authPlugin.Sdk().IsSignedIn() && _isConnected) {
        _authPlugin.Disconnect();
        _isConnected = false;
    }
    // This is not a coroutine, so the work is done before the task is returned, and an exception
    // reaches the caller directly instead of through the task.
    return CompletedTask();
}

Task<SocialProvider::Credentials> FacebookSocialProvider::GetAuthCredentials() {
    try {
        co_return Auth::AuthProviderCredentials::ForFacebook((co_await RequestCredentials()).AuthToken);
    } catch (const std::exception&) {
        ReportFailure("FacebookSocialProvider GetAuthCredentials", Unreported::NetworkWhileOffline);
    }
    // Reached only after a failure has been reported.
    co_return std::nullopt;
}

Task<Auth::FacebookCredentials> FacebookSocialProvider::RequestCredentials() {
    // The cancellation token is a default one, so callers of this provider have no way to cancel
    // the request.
    return _authPlugin.RequestCredentials({}, FacebookSDKNeededPermissions);
}

Task<> FacebookSocialProvider::RefreshTokenIfExpired() {
    // Needs a token to be present, as it is read without a check. One that expires at exactly this
    // moment already counts as expired.
    if (_authPlugin.Sdk().AccessToken()->expiresAt > Clock::UtcNow()) co_return;
    _logger.Warning("Detecting the Facebook token is expired - Trying to refresh it");
    OnTokenRefreshed(co_await _authPlugin.Sdk().RefreshAccessToken());
}

void FacebookSocialProvider::OnTokenRefreshed(const std::optional<SignInResult>& result) const {
    // No result at all is treated like a result without an error.
    if (!result || result->error.empty()) {
        _logger.Warning("The Facebook token refresh is done");
    } else {
        _logger.Error("The Facebook token refresh failed: " + result->error);
    }
}

}  // namespace Brantel::Vovezur
