#include "core/time/vovezur_time.h"
#include "identity/auth/auth_exception.h"
#include "identity/auth/default_auth_service.h"
#include "identity/auth/invalid_token_exception.h"
#include "identity/auth_manager.h"
#include "identity/social/auth_social_integration.h"
#include "platform/base/cancellation_exceptions.h"
#include "platform/base/clock.h"

namespace Brantel::Vovezur {

using namespace Auth;

AuthIdentityToken AuthManager::GetToken() const {
    return _service ? _service->Token() : AuthIdentityToken::Invalid();
}

bool AuthManager::IsTokenSoonToExpire() const {
    // Read in place: the frame's check asks every half minute, and a copy would allocate the token's text.
    static const AuthIdentityToken kNone = AuthIdentityToken::Invalid();
    const AuthIdentityToken& token = _service ? _service->Token() : kNone;
    return token.ExpiresIn(Clock::UtcNow()).TotalMinutes() <= MinMinutesToRefresh;
}

void AuthManager::ReadTokenText(std::string& text) const {
    // Read in place: the analytics' flush asks every minute, and a copy would allocate the token's text.
    static const AuthIdentityToken kNone = AuthIdentityToken::Invalid();
    text.assign((_service ? _service->Token() : kNone).Token);
}

Shared<IAuthIdentityTokenProvider> AuthManager::TokenProvider() const {
    return _service;
}

Task<AuthIdentityToken> AuthManager::ProvideIdentityToken(CancellationToken ct) {
    if (!_activeProvideAuthTask.IsPending()) _activeProvideAuthTask = ProvideIdentityTokenInternal(std::move(ct));
    return _activeProvideAuthTask;
}

Task<> AuthManager::TryToRefreshIdentityAfterExpiration(CancellationToken ct) {
    if (!_tokenRefreshTask.IsPending()) _tokenRefreshTask = RefreshIdentityAfterExpiration(std::move(ct));
    return _tokenRefreshTask;
}

void AuthManager::TryToRefreshTokenIfExpired() {
    if (!_hasBeenInitialized || _tokenRefreshTask.IsPending() || !_service || !_service->User().IsValid()) return;
    _checkElapsed += VovezurTime::unscaledDeltaTime;
    if (_checkElapsed < ElapsedPerCheck) return;
    _checkElapsed = 0;
    if (IsTokenSoonToExpire()) ExecuteRefresh();
}

Task<std::string> AuthManager::ProvideTokenText(CancellationToken ct) {
    co_return (co_await ProvideIdentityToken(ct)).Token;
}

Task<AuthIdentityToken> AuthManager::ProvideIdentityTokenInternal(CancellationToken ct) {
    // The caller wants to speak for the account that is being left.
    if (_isSwitchingAccount) co_return AuthIdentityToken::Invalid();
    // A registration under way, as in place of an account that the backend refused, is about to bring the identity;
    // asking the service now would find none, and fail the call for nothing.
    if (_registerTask.IsPending()) co_await _registerTask;
    try {
        co_return co_await _service->ProvideIdentityToken(ct);
    } catch (const IdentityNotAvailableException&) {
        _logger.Error("ProvideIdentityToken IdentityNotAvailableException");
    } catch (const std::exception&) {
        LogFailure(Operation::ProvideIdentityToken, std::current_exception());
        co_return AuthIdentityToken::Invalid();
    }

    co_await Register(ct);
    try {
        co_return co_await _service->ProvideIdentityToken(ct);
    } catch (const std::exception&) {
        _logger.Error("ProvideIdentityToken::_service.ProvideIdentityToken Exception");
    }
    co_return AuthIdentityToken::Invalid();
}

Task<> AuthManager::ExecuteRefresh() {
    if (_timeBasedCancellationToken) _timeBasedCancellationToken->Cancel();
    const CancellationTokenSource source;
    _timeBasedCancellationToken = source;
    try {
        co_await TryToRefreshIdentityAfterExpiration(source.Token());
    } catch (const OperationCanceledException&) {
    }
    // Only its own: a refresh that a newer one replaced must not take the newer one's source away, which could then
    // no longer be cancelled.
    if (_timeBasedCancellationToken == source) _timeBasedCancellationToken.reset();
    OnTokenRefreshed();
}

Task<> AuthManager::RefreshIdentityAfterExpiration(CancellationToken ct) {
    if (!HasValidToken()) {
        co_await Yield();
        co_return;
    }
    co_await RefreshIdentityToken(ct);
    co_await FetchWhoAmIInfo(true, ct);
}

Task<> AuthManager::RefreshIdentityToken(CancellationToken ct) {
    std::optional<std::string> accessToken;
    if (IsConnectedToProvider(AuthProvider::Facebook)) {
        accessToken = _socialIntegration->GetSocialProvider(AuthProvider::Facebook)->ProviderAccessToken();
    }
    // A session that gives an empty access token sends the plain refresh.
    if (accessToken && accessToken->empty()) accessToken.reset();
    try {
        co_await _service->RefreshIdentityToken(accessToken, ct);
        co_return;
    } catch (const IdentityNotAvailableException&) {
        _logger.Error("RefreshIdentityToken IdentityNotAvailableException");
    } catch (const InvalidRefreshTokenException&) {
        // The backend no longer knows the account. Stopping here would leave the device without one until the next
        // start, so a new one is registered as at a first start, and this refresh waits for it: a request that was
        // refused for its token is then sent again with the new one.
        LogFailure(Operation::RefreshIdentityToken, std::current_exception());
    } catch (const std::exception&) {
        LogFailure(Operation::RefreshIdentityToken, std::current_exception());
        co_return;
    }
    co_await Register(ct);
}

}  // namespace Brantel::Vovezur
