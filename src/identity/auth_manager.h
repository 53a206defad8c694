#pragma once

#include <optional>
#include <string>
#include <vector>

#include "identity/auth/auth_contracts.h"
#include "platform/base/event.h"

namespace Brantel {
class IHttpRequester;
}  // namespace Brantel

namespace Brantel::Auth {
class DefaultAuthService;
}  // namespace Brantel::Auth

namespace Brantel::Vovezur {

class AuthSocialIntegration;
class SocialProvider;

enum class AuthConnectionResult {
    /// The account is as it was.
    Failed,
    Success,
    /// The provider belonged to another account, which the device now holds.
    ConflictResolved,
};

/// The game's front to the player's backend account: loads or registers it, keeps its token fresh, and links sign-in
/// providers to it. Failures are logged and not thrown, unless a method says so. Reached as `AppManagers::Auth()`.
class AuthManager : public Object {
public:
    /// Seconds between two looks at the token's remaining life.
    static constexpr float ElapsedPerCheck = 30;
    static constexpr int MinMinutesToRefresh = 5;

    AuthManager();

    // The boot, in this order.

    /// Builds the service, and from then on speaks for the account to the REST layer and the cloud save.
    void Setup(std::string_view endpoint, Shared<IHttpRequester> requester);
    /// Loads the stored identity or else registers. It may end with none, as on a first start offline.
    Task<> InitializeUser(CancellationToken ct = {});
    /// From here on, the user is initialised again whenever the network comes back.
    void Initialize();

    // The account.

    /// Empty without an account.
    std::string GetUserId() const;
    std::vector<Auth::AuthUserLink> GetLinks() const;
    /// An anonymous account has no cloud save.
    bool IsAllowToSyncToCloud() const;
    /// Makes a new anonymous account, unless a usable one turns out to be stored. Concurrent callers share the work.
    Task<> Register(CancellationToken ct = {});
    /// Forgets the account on this device. Throws if its files cannot be removed.
    Task<> Delete(CancellationToken ct = {});
    /// Copies the name and picture of the friend-giving provider into the profile.
    Task<> FetchWhoAmIInfo(bool forceRefresh, CancellationToken token = {});
    /// An invalid user if the backend knows none; nothing if it could not be asked.
    Task<std::optional<Auth::AuthUser>> WhoAmI(CancellationToken ct = {});

    // Tokens.

    Auth::AuthIdentityToken GetToken() const;
    /// The expiry is not looked at.
    bool HasValidToken() const { return GetToken().IsValid(); }
    bool IsTokenSoonToExpire() const;
    /// Copies the token's text into `text`, reusing its room; empty without a token.
    void ReadTokenText(std::string& text) const;
    /// For clients with their own HTTP code. Null before `Setup`.
    Shared<Auth::IAuthIdentityTokenProvider> TokenProvider() const;
    /// Refreshes or registers first if it must; invalid if no token can be had. Concurrent callers share the work.
    Task<Auth::AuthIdentityToken> ProvideIdentityToken(CancellationToken ct = {});
    /// Refreshes the token and then the name and picture. Concurrent callers share the work.
    Task<> TryToRefreshIdentityAfterExpiration(CancellationToken ct = {});
    /// Once a frame.
    void TryToRefreshTokenIfExpired();

    // Providers.

    AuthSocialIntegration& SocialIntegration() const { return *_socialIntegration; }
    bool HasLinkToProvider(const AuthProvider& authProvider) const;
    /// Linked and, for a provider that gives friends, also signed in on this device.
    bool IsConnectedToProvider(const AuthProvider& authProvider) const;
    bool IsConnectedToProvider(const SocialProvider& provider) const;
    bool IsConnectedToAnyProvider() const;
    /// Signs in and links. It leaves the profile alone: screens use `SocialProviderConnectionHelper`.
    Task<AuthConnectionResult> ConnectSocialProvider(AuthProvider authProvider, CancellationToken ct = {});
    /// A link that the backend refuses to remove stays, and is logged.
    Task<> DisconnectProvider(AuthProvider authProvider, CancellationToken ct = {});
    /// Throws `AuthException`, without raising its event, if an unlink failed.
    Task<> DisconnectFromAllProviders(CancellationToken ct = {});

    Event<AuthProvider> OnProviderConnected;
    Event<AuthProvider> OnProviderDisconnected;
    Event<AuthProvider> OnProviderFailed;
    Event<> OnAllProvidersDisconnected;
    /// After each periodic attempt, however it went.
    Event<> OnTokenRefreshed;
    /// At the end of every `InitializeUser`.
    Event<std::string> OnUserIdChanged;
    /// The backend has refused the stored refresh token as unknown, at any time and to any client: the account is gone
    /// for this device. Raised before a new one is registered in its place.
    Event<> OnSessionRefused;

private:
    Task<> OnNetworkChanged(bool isOnline);
    Task<> InitializeLocalAndRefreshIfNeeded(CancellationToken ct);
    Task<> RegisterInternal(CancellationToken ct);
    /// Registers again each time that the backend's wait is over, a few times at most, while no account has come.
    Task<> RegisterWhenAllowed();
    Task<bool> TryLoadUsableIdentity(CancellationToken ct);
    void OnRefreshTokenRefused();
    /// Registers as a first start does, in place of the account that the backend no longer knows, and tells of it.
    Task<> ReplaceRefusedAccount();
    /// The operations that log their failures, each in its own words.
    enum class Operation {
        InitializeLocalAndRefreshIfNeeded,
        Register,
        ProvideIdentityToken,
        RefreshIdentityToken,
        ConnectProvider,
        UnloadAndLoginWithProvider,
        DisconnectProvider,
    };
    /// Logs "<operation> <kind>" for a failure of a kind that the operation names, else "<operation> Exception: " and
    /// the failure's text, with no colon for the refresh. An identity that changed meanwhile is no failure.
    void LogFailure(Operation operation, const std::exception_ptr& failure) const;

    Task<std::string> ProvideTokenText(CancellationToken ct);
    Task<Auth::AuthIdentityToken> ProvideIdentityTokenInternal(CancellationToken ct);
    Task<> ExecuteRefresh();
    Task<> RefreshIdentityAfterExpiration(CancellationToken ct);
    Task<> RefreshIdentityToken(CancellationToken ct);

    Task<AuthConnectionResult> SignInAndConnect(SocialProvider* provider, CancellationToken ct);
    Task<AuthConnectionResult> ConnectProvider(Auth::AuthProviderCredentials credentials, SocialProvider* provider,
                                               CancellationToken ct);
    Task<AuthConnectionResult> ResolveProvidersConflict(Auth::AuthProviderCredentials credentials,
                                                        CancellationToken ct);

    Log _logger{LogChannels::Engine("AuthManager", LogLevel::Error | LogLevel::Warning)};
    Shared<Auth::DefaultAuthService> _service;
    Shared<AuthSocialIntegration> _socialIntegration;
    bool _hasBeenInitialized = false;
    /// While this is set the service holds no identity on purpose, and nothing may load or register one.
    bool _isSwitchingAccount = false;
    float _checkElapsed = 0;
    Task<> _tokenRefreshTask;
    /// Belongs to the periodic refresh in progress, which a newer one cancels.
    std::optional<CancellationTokenSource> _timeBasedCancellationToken;
    Task<Auth::AuthIdentityToken> _activeProvideAuthTask;
    Task<> _registerTask;
    /// The wait that the backend gave the last refused registration, until a retry takes it.
    std::optional<TimeSpan> _registrationWait;
    Task<> _registrationRetryTask;
};

}  // namespace Brantel::Vovezur
