#include <algorithm>

#include "identity/auth/auth_exception.h"
#include "identity/auth/default_auth_service.h"
#include "identity/auth/invalid_token_exception.h"
#include "identity/auth/provider_exception.h"
#include "identity/auth_manager.h"
#include "identity/social/auth_social_integration.h"

namespace Brantel::Vovezur {

using namespace Auth;

bool AuthManager::HasLinkToProvider(const AuthProvider& authProvider) const {
    return _service && _service->User().HasProvider(authProvider);
}

bool AuthManager::IsConnectedToProvider(const AuthProvider& authProvider) const {
    const SocialProvider* provider = _socialIntegration->GetSocialProvider(authProvider);
    return provider != nullptr && IsConnectedToProvider(*provider);
}

bool AuthManager::IsConnectedToProvider(const SocialProvider& provider) const {
    return HasLinkToProvider(provider.AuthProvider()) && (!provider.ProvidesFriends() || provider.IsConnected());
}

bool AuthManager::IsConnectedToAnyProvider() const {
    return std::ranges::any_of(_socialIntegration->GetAllowedProviders(),
                               [this](const SocialProvider* provider) { return IsConnectedToProvider(*provider); });
}

Task<AuthConnectionResult> AuthManager::ConnectSocialProvider(AuthProvider authProvider, CancellationToken ct) {
    const AuthConnectionResult result =
        co_await SignInAndConnect(_socialIntegration->GetSocialProvider(authProvider), ct);
    if (result == AuthConnectionResult::Failed) {
        OnProviderFailed(authProvider);
    } else {
        OnProviderConnected(authProvider);
    }
    co_return result;
}

Task<> AuthManager::DisconnectProvider(AuthProvider authProvider, CancellationToken ct) {
    SocialProvider* provider = _socialIntegration->GetSocialProvider(authProvider);
    if (provider == nullptr) {
        co_await Yield();
        co_return;
    }
    co_await provider->DisconnectFromProvider();

    const Task<> unlink = _service->DisconnectProvider(authProvider, ct);
    co_await unlink.Settled();
    const std::exception_ptr failure = unlink.Error();
    if (!failure) {
        OnProviderDisconnected(authProvider);
        co_return;
    }
    LogFailure(Operation::DisconnectProvider, failure);
    if (ExceptionAs<InvalidIdentityTokenException>(failure)) co_await RefreshIdentityToken(ct);
}

Task<> AuthManager::DisconnectFromAllProviders(CancellationToken ct) {
    co_await Yield();
    std::vector<Task<>> unlinks;
    for (const AuthUserLink& link : GetLinks()) {
        unlinks.push_back(DisconnectProvider(link.Provider, ct));
    }
    // A link that the service refused to remove has been logged by its unlink and stays; only a provider's own
    // sign-out that throws fails the whole.
    co_await WhenAll(unlinks);
    OnAllProvidersDisconnected();
}

Task<AuthConnectionResult> AuthManager::SignInAndConnect(SocialProvider* provider, CancellationToken ct) {
    if (provider == nullptr) {
        co_await Yield();
        co_return AuthConnectionResult::Failed;
    }
    co_await provider->DisconnectFromProvider();
    if (!co_await provider->ConnectToProvider()) co_return AuthConnectionResult::Failed;
    const SocialProvider::Credentials credentials = co_await provider->GetAuthCredentials();
    if (!credentials) co_return AuthConnectionResult::Failed;
    co_return co_await ConnectProvider(*credentials, provider, ct);
}

Task<AuthConnectionResult> AuthManager::ConnectProvider(AuthProviderCredentials credentials, SocialProvider* provider,
                                                        CancellationToken ct) {
    const Task<> link = _service->ConnectProvider(credentials, ct);
    co_await link.Settled();
    const std::exception_ptr failure = link.Error();
    if (!failure) co_return AuthConnectionResult::Success;

    if (ExceptionAs<ProviderConflictException>(failure)) {
        _logger.WarningFormat("ConnectProvider ProviderConflictException: {0}", DescribeException(failure));
        // The first credentials may have been good for one use only.
        const SocialProvider::Credentials second = co_await provider->GetAuthCredentials();
        // A provider whose session ended meanwhile gives none, and there is nothing to log in with.
        if (!second) co_return AuthConnectionResult::Failed;
        co_return co_await ResolveProvidersConflict(*second, ct);
    }
    // Also an account of a provider that the player's account already links (412), which the log names.
    LogFailure(Operation::ConnectProvider, failure);
    if (ExceptionAs<InvalidIdentityTokenException>(failure)) co_await RefreshIdentityToken(ct);
    co_return AuthConnectionResult::Failed;
}

Task<AuthConnectionResult> AuthManager::ResolveProvidersConflict(AuthProviderCredentials credentials,
                                                                 CancellationToken ct) {
    // One switch at a time: a second one would unload the account that the first has just logged into, or fail on an
    // identity already dropped, and the device would end on whichever answer came last.
    if (_isSwitchingAccount) co_return AuthConnectionResult::Failed;
    _isSwitchingAccount = true;
    const ScopeExit done([this] { _isSwitchingAccount = false; });

    try {
        _service->Unload();
    } catch (const std::exception&) {
        LogFailure(Operation::UnloadAndLoginWithProvider, std::current_exception());
        co_return AuthConnectionResult::Failed;
    }
    try {
        co_await _service->LoginWithProvider(credentials, ct);
    } catch (const std::exception&) {
        LogFailure(Operation::UnloadAndLoginWithProvider, std::current_exception());
    }
    // Also when only the store failed: the other account is held then, and its cloud save must be merged.
    if (_service->State() == AuthState::Verified) co_return AuthConnectionResult::ConflictResolved;

    // The login failed: the account that the player had is loaded again from storage. Left without an identity, the
    // next token request would register a new anonymous account, and this device would lose its way back to the
    // player's account and everything saved under it, for a failure of the provider's side.
    try {
        co_await _service->Load();
    } catch (const std::exception&) {
        LogFailure(Operation::UnloadAndLoginWithProvider, std::current_exception());
    }
    co_return AuthConnectionResult::Failed;
}

}  // namespace Brantel::Vovezur
