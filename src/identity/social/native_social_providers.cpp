/*
 * Signs the player in through Apple, Game Center and Amazon, and turns each session into
 * credentials for the backend. Connecting asks the plugin if there is no session yet, then records
 * the outcome in _isConnected and in the token or cached credentials. GetAuthCredentials reads
 * only those kept values, so a connect has to come first. The Apple session is also stored on the
 * device, restored at initialisation and checked again; Game Center stores just a count of
 * unsuccessful connects.
 */
#include "identity/social/native_social_providers.h"

#include "platform/assets/preferences.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/sdk/credential_store.h"

namespace Brantel::Vovezur {
namespace {

using Auth::AuthProviderCredentials;

constexpr TimeSpan kValidationLimit = TimeSpan::FromSeconds(5);

}  // namespace

// The answer is true even when no session survives the check: it means that the provider is ready,
// while _isConnected tells whether the player is signed in.
Task<bool> SignInWithAppleSocialProvider::InitializeProviderAsync(bool) {
    _userID = Preferences::GetString(UserIDKey);
    // Earlier versions kept the token among the preferences.
    std::optional<std::string> kept;
    try {
        kept = CredentialStore::Find(TokenKey);
    } catch (const IOException& error) {
        // Read as no token, the player signs in again; thrown, it ended the provider's start.
        Diagnostics::Warning("The provider's token cannot be read: " + error.Message());
    }
    // The preference counts only when the store gave no token or could not be read. Such a token
    // moves to the store at the next SetUserIdAndToken.
    _idToken = kept.value_or(Preferences::GetString(TokenKey));
    // Both fields must be loaded before this, since the check reads them and may clear them.
    co_await ValidateCredentials();
    co_return true;
}

// Checks the session again even if _isConnected is already true, because the service may have
// withdrawn it since. The sign-in is requested only when that check leaves no session.
Task<bool> SignInWithAppleSocialProvider::ConnectToProvider() {
    co_await ValidateCredentials();
    if (_isConnected) {
        co_await Yield();
        co_return true;
    }
    if (_authPlugin.IsAvailable()) co_await SignIn();
    // SignIn gives no result, so its outcome is read from the fields: after a cancel both are
    // empty and this is false.
    _isConnected = HasSession();
    co_return _isConnected;
}

Task<SocialProvider::Credentials> SignInWithAppleSocialProvider::GetAuthCredentials() {
    // Without a session there is no token, and credentials cannot be made of an empty one: ForApple refuses it with
    // "Apple identity token is empty", which would fail this call where its callers expect an answer. None is the
    // answer they read as "no credentials", and the link attempt then ends as failed.
    if (Strings::IsBlank(_idToken)) co_return std::nullopt;
    co_return AuthProviderCredentials::ForApple(_idToken);
}

// Sets _isConnected from the stored session and the service's answer. Without a complete session
// the service is not asked.
Task<> SignInWithAppleSocialProvider::ValidateCredentials() {
    if (!HasSession()) {
        co_await Yield();
        _isConnected = HasSession();
        co_return;
    }
    const CancellationTokenSource limit;
    limit.CancelAfter(kValidationLimit);
    const Task<Auth::AppleUserCredentialState> state = _authPlugin.GetCredentialsState(_userID, limit.Token());
    // Waits for the end without throwing, so that success, error and cancellation can be told
    // apart below. An error is logged; running out of time is not.
    co_await state.Settled();
    if (state.IsFaulted()) _logger.Exception(state.Error());
    // The session is kept only on a definite Authorized. Any other state, an error or a check
    // cancelled after 5 seconds clears it, and Result is read only after success.
    if (!state.IsSucceeded() || state.Result() != Auth::AppleUserCredentialState::Authorized) SetUserIdAndToken("", "");
    _isConnected = HasSession();
}

// Throws neither a cancel nor a failed request. A cancel clears the stored session without an
// error in the log; another failure is logged and leaves the fields as they were.
Task<> SignInWithAppleSocialProvider::SignIn() {
    try {
        const Auth::AppleCredentials credentials = co_await _authPlugin.RequestCredentials();
        SetUserIdAndToken(credentials.UserId, credentials.Token);
    } catch (const OperationCanceledException&) {
        SetUserIdAndToken("", "");
    } catch (const std::exception& error) {
        _logger.ErrorFormat("We had an exception in the AppleSignIn login flow: {0}", error.what());
        _logger.Exception(error);
    }
}

// Keeps the fields and the stored copies in step; two empty strings clear the session.
void SignInWithAppleSocialProvider::SetUserIdAndToken(std::string userID, std::string token) {
    _userID = std::move(userID);
    _idToken = std::move(token);
    CredentialStore::Set(TokenKey, _idToken);
    Preferences::SetString(UserIDKey, _userID);
    // Deleted only after the store has the token, so an exception there leaves the old copy. If it
    // stayed for good, a later start could fall back to an outdated token.
    Preferences::DeleteKey(TokenKey);
    Preferences::Save();
}

GameCenterSocialProvider::GameCenterSocialProvider(const Log& logger, Shared<SocialEnvironment> environment)
    : SocialProvider(logger, std::move(environment)),
      _timesCancelled(Preferences::GetInt(TimesCancelledKey)),
      _authPlugin(logger) {}

// With a limit of 2, the first unsuccessful connect makes the count 1 and _cancelledNow hides the
// provider for this run. The next run offers it again, as 1 < 2; a second one makes the count 2,
// and later runs refuse it.
bool GameCenterSocialProvider::IsAllowed() const {
    return SocialProvider::IsAllowed() && !_cancelledNow && _timesCancelled < TimesAllowedCancel;
}

Task<bool> GameCenterSocialProvider::ConnectToProvider() {
    if (_isConnected) {
        co_await Yield();
        co_return true;
    }
    try {
        if (_authPlugin.IsAvailable()) {
            _cachedCredentials = co_await _authPlugin.RequestCredentials();
            _userID = _cachedCredentials->PlayerId;
        }
    } catch (const std::exception& error) {
        _logger.ErrorFormat("We had an exception in the GameCenter login flow: {0}", error.what());
    }
    _isConnected = !_userID.empty();
    // Counts each attempt that ends without a player id, so an unavailable plugin or a logged
    // error weighs as much as a decline. It is saved at once, to outlast the run.
    if (!_isConnected) {
        _cancelledNow = true;
        Preferences::SetInt(TimesCancelledKey, ++_timesCancelled);
        Preferences::Save();
    }
    co_return _isConnected;
}

Task<SocialProvider::Credentials> GameCenterSocialProvider::GetAuthCredentials() {
    // Nothing is requested here: the signed values come from this run's sign-in, and without one
    // there are none.
    if (!_cachedCredentials) co_return std::nullopt;
    const Auth::GameCenterCredentials& kept = *_cachedCredentials;
    co_return AuthProviderCredentials::ForGamecenter(kept.PlayerId, kept.Signature, kept.PublicKeyUrl, kept.Salt,
                                                     kept.Timestamp);
}

void GameCenterSocialProvider::ReportAchievementProgress(std::string achievementId, double progress,
                                                         std::function<void(bool)> onReported) {
    // The task is not awaited, so the caller learns the outcome through onReported alone.
    // SendProgress takes its arguments by value because it may still be running after this method
    // returns.
    SendProgress(std::move(achievementId), progress, std::move(onReported));
}

Task<std::optional<SignInAccount>> GameCenterSocialProvider::LoadUserAsync(std::string userId, CancellationToken ct) {
    const std::vector<SignInAccount> users = co_await _authPlugin.Sdk().LoadUsers({userId});
    // The token does not reach LoadUsers: a cancellation takes effect only once the load has
    // ended, and is then thrown.
    ct.ThrowIfCancellationRequested();
    if (users.empty()) co_return std::nullopt;
    co_return users.front();
}

Task<> GameCenterSocialProvider::SendProgress(std::string achievementId, double progress,
                                              std::function<void(bool)> onReported) {
    // Stays false without a session, so the callback still gets an answer although nothing was
    // sent.
    bool isReported = false;
    if (_isConnected) isReported = co_await _authPlugin.Sdk().ReportProgress(achievementId, progress);
    if (onReported) onReported(isReported);
}

Task<bool> AmazonSocialProvider::ConnectToProvider() {
    if (_isConnected) {
        co_await Yield();
        co_return true;
    }
    try {
        _authToken = (co_await _authPlugin.RequestCredentials()).AuthToken;
        // Set only after the token has arrived, so a request that throws never counts as
        // connected.
        _isConnected = true;
    } catch (const OperationCanceledException&) {
        _isConnected = false;
    } catch (const std::exception& error) {
        _logger.ErrorFormat("We had an exception in the amazon login flow: {0}", error.what());
    }
    co_return _isConnected;
}

Task<> AmazonSocialProvider::DisconnectFromProvider() {
    if (!_isConnected) co_return;
    _authPlugin.Disconnect();
    _isConnected = false;
}

Task<SocialProvider::Credentials> AmazonSocialProvider::GetAuthCredentials() {
    // Before a sign-in there is no token, and ForAmazon refuses an empty one with "Amazon identity token is empty",
    // which would escape this call where a provider answers its failures with nothing. The link then ends as failed.
    if (Strings::IsBlank(_authToken)) co_return std::nullopt;
    co_return AuthProviderCredentials::ForAmazon(_authToken);
}

}  // namespace Brantel::Vovezur
