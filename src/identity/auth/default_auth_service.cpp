/*
 * Holds the player's identity in memory and keeps it in step with the backend and the storage.
 * Load takes it from storage, Register and LoginWithProvider from the backend, and later answers
 * pass through Transition, which replaces the identity, tells the listener and stores it. Requests
 * overlap at each co_await, so two counters guard them: _generation moves when the identity is
 * dropped or a new one is taken up, _linkChanges when a link change is applied. A method notes the
 * counter before it waits and compares it afterwards.
 */
#include "identity/auth/default_auth_service.h"

#include "libs/analytics/wrapper/analytics_wrapper.h"

#include "identity/auth/auth_exception.h"
#include "identity/auth/invalid_token_exception.h"
#include "identity/auth/provider_exception.h"

namespace Brantel::Auth {
namespace {

constexpr std::string_view kInvalidRefreshToken = "Backend reported our stored refresh token to be invalid";
constexpr std::string_view kInvalidUser =
    "Backend reported our stored refresh token to be associated with an invalid user";
constexpr std::string_view kInvalidIdentityToken = "Backend reported our identity token invalid";
constexpr std::string_view kRefreshFailed = "Error while refreshing identity";

}  // namespace

DefaultAuthService::InternalState DefaultAuthService::InternalState::Loaded(AuthUser user, AuthRefreshToken refresh,
                                                                            AuthIdentityToken identity) {
    return {AuthState::Loaded, std::move(user), std::move(refresh), std::move(identity)};
}

DefaultAuthService::InternalState DefaultAuthService::InternalState::Verified(AuthUser user, AuthRefreshToken refresh,
                                                                              AuthIdentityToken identity) {
    return {AuthState::Verified, std::move(user), std::move(refresh), std::move(identity)};
}

// The lambda supplies the closing parenthesis, so a loaded state reads Loaded(User("7"),
// Refresh(".."), Identity(invalid)). The last return is reached only by a value outside the enum.
std::string DefaultAuthService::InternalState::ToString() const {
    const auto parts = [this] {
        return User.ToString() + ", " + RefreshToken.ToString() + ", " + IdentityToken.ToString() + ")";
    };
    switch (State) {
        case AuthState::None:
            return "None";
        case AuthState::Loaded:
            return "Loaded(" + parts();
        case AuthState::Verified:
            return "Verified(" + parts();
    }
    return "Unknown";
}

// A margin of zero or less is replaced by kDefaultMargin, so _identityTTLMargin is positive as
// long as that default is.
DefaultAuthService::DefaultAuthService(const Log& log, Shared<IAuthClock> clock, Shared<IAuthStorage> storage,
                                       Shared<IAuthBackend> backend, TimeSpan identityTTLMargin)
    : _log(log),
      _clock(std::move(clock)),
      _backend(std::move(backend)),
      _storage(std::move(storage)),
      _identityTTLMargin(identityTTLMargin > TimeSpan::Zero() ? identityTTLMargin : kDefaultMargin) {}

Task<AuthIdentityToken> DefaultAuthService::ProvideIdentityToken(CancellationToken ct) {
    RequireIdentity();
    if (!Token().IsValidAndNotExpiredAt(_clock->NowUTC() - _identityTTLMargin)) {
        co_return co_await RefreshIdentityToken(ct);
    }
    // The token in hand is also handed out after a wait, during which the identity may be unloaded
    // or replaced; the check then throws instead of returning another account's token. Token() is
    // read after the wait, so a refresh that finished meanwhile is picked up.
    const int generation = _generation;
    co_await Yield();
    RequireGeneration(generation);
    co_return Token();
}

Task<AuthIdentityToken> DefaultAuthService::RefreshIdentityToken(CancellationToken ct) {
    return RefreshIdentityToken(std::nullopt, std::move(ct));
}

Task<AuthIdentityToken> DefaultAuthService::RefreshIdentityToken(std::optional<std::string> fbAccessToken,
                                                                 CancellationToken ct) {
    RequireIdentity();
    const int generation = _generation;
    const int linkChanges = _linkChanges;
    try {
        AuthStoredIdentity refreshed = co_await _backend->Refresh(_identity.RefreshToken, fbAccessToken, ct);
        // Without this check, an answer that arrives after Unload or Delete would bring the
        // dropped identity back.
        RequireGeneration(generation);
        // An answer asked for before a link or an unlink may hold the user as it was: taken up, it would bring back the
        // removed link, or drop the new one, until the next refresh.
        if (_linkChanges != linkChanges) refreshed.User = User();
        // A refresh leaves _generation alone, since the account stays the same and other requests
        // in flight remain good. If storing fails, the call throws although memory already holds
        // the new tokens.
        co_await Transition(refreshed);
        co_return refreshed.IdentityToken;
    } catch (const InvalidRefreshTokenException& error) {
        Warn(kInvalidRefreshToken, error);
        // The listener hears of a refusal once. Say two refreshes start at generation 4 and both
        // are refused: the first drops the identity and moves to 5, and the second's Reject(4)
        // returns false.
        if (Reject(generation)) OnRefreshTokenRefused();
        throw;
    } catch (const InvalidUserException& error) {
        Warn(kInvalidUser, error);
        // The identity is dropped here as well, but without the refused-token notice.
        Reject(generation);
        throw;
    } catch (const std::exception& error) {
        Warn(kRefreshFailed, error);
        throw;
    }
}

// The state is checked again after the read, because a registration or login may have finished
// meanwhile. The generation covers what the state can't show: an identity taken up and unloaded
// during the read leaves None again, but a higher count.
Task<> DefaultAuthService::Load(CancellationToken ct) {
    const auto requireNone = [this] {
        if (State() != AuthState::None) throw IdentityAlreadyLoadedException("Identity is already loaded");
    };
    requireNone();
    const int generation = _generation;
    AuthStoredIdentity stored = co_await _storage->FetchIdentity(ct);
    requireNone();
    RequireGeneration(generation);
    if (!stored.RefreshToken.IsValid() && !stored.User.IsValid()) {
        throw IdentityNotAvailableException("Failed to load stored identity, please register");
    }
    // A loaded identity is neither announced to the listener nor written back; that waits for the
    // first answer that passes through Transition.
    Replace(
        InternalState::Loaded(std::move(stored.User), std::move(stored.RefreshToken), std::move(stored.IdentityToken)));
}

Task<> DefaultAuthService::Register(CancellationToken ct) {
    if (State() != AuthState::None) {
        throw IdentityAlreadyLoadedException(
            "Unable to register while an identity is loaded, please clear or delete first");
    }
    try {
        co_await Adopt(_backend->Register(ct));
    } catch (const std::exception& error) {
        Warn("Error while registering new user", error);
        throw;
    }
}

Task<> DefaultAuthService::LoginWithProvider(AuthProviderCredentials credentials, CancellationToken ct) {
    if (State() != AuthState::None) {
        throw IdentityAlreadyLoadedException(
            "Unable to login while an identity is loaded, please clear or delete first");
    }
    try {
        co_await Adopt(_backend->Login(credentials, ct));
    } catch (const ProviderCredentialsException&) {
        throw;
    } catch (const InvalidUserException& error) {
        Warn(kInvalidUser, error);
        throw;
    } catch (const std::exception& error) {
        Warn("Error logging in with provider", error);
        throw;
    }
}

// Only memory is emptied. The stored identity stays, and a later Load can read it again.
void DefaultAuthService::Unload() {
    if (State() == AuthState::None) throw IdentityNotAvailableException("No identity loaded");
    Replace(InternalState::None());
}

// Memory is emptied before the wait, so requests in flight already fail their generation check
// while the storage is being cleared. It needs no loaded identity, and if clearing fails the
// service still holds none.
Task<> DefaultAuthService::Delete(CancellationToken ct) {
    Replace(InternalState::None());
    co_await _storage->Clear(ct);
}

Task<> DefaultAuthService::ConnectProvider(AuthProviderCredentials credentials, CancellationToken ct) {
    // Noted before the token is fetched, so that a change of identity during that wait is caught
    // too.
    const int generation = _generation;
    // Outside the try, because a failed refresh has already logged its own warning.
    const AuthIdentityToken token = co_await ProvideIdentityToken(ct);
    try {
        AuthLinkChange change = co_await _backend->Connect(token, credentials, ct);
        RequireGeneration(generation);
        co_await ApplyLinkChange(std::move(change));
    } catch (const ProviderCredentialsException&) {
        throw;
    } catch (const ProviderAlreadyLinkedException&) {
        throw;
    } catch (const ProviderConflictException&) {
        throw;
    } catch (const InvalidIdentityTokenException& error) {
        Warn(kInvalidIdentityToken, error);
        throw;
    } catch (const InvalidUserException& error) {
        Warn("Backend reported our identity token is associated with an invalid user", error);
        throw;
    } catch (const std::exception& error) {
        Warn("Error while connecting provider", error);
        throw;
    }
}

Task<> DefaultAuthService::DisconnectProvider(AuthProvider provider, CancellationToken ct) {
    const int generation = _generation;
    // Noted before the token wait, so that a link change applied during it counts as well.
    const int linkChanges = _linkChanges;
    const AuthIdentityToken token = co_await ProvideIdentityToken(ct);
    try {
        AuthLinkChange change = co_await _backend->Disconnect(token, provider, ct);
        RequireGeneration(generation);
        if (_linkChanges != linkChanges) {
            // Answers may arrive in any order, and this one must not undo the other change.
            change.User = User();
            // Say the user has facebook and play, and apple is connected while facebook is being
            // removed. The current links facebook, play and apple then become play and apple,
            // whatever the answer listed. The answer's identity token is still taken.
            if (change.User.Links) {
                std::erase_if(*change.User.Links, [&](const AuthUserLink& link) { return link.Provider == provider; });
            }
        }
        co_await ApplyLinkChange(std::move(change));
    } catch (const InvalidIdentityTokenException& error) {
        Warn(kInvalidIdentityToken, error);
        throw;
    } catch (const ProviderNotLinkedException& error) {
        Warn("Backend reported that the user was not linked", error);
        throw;
    } catch (const std::exception& error) {
        Warn("Error while disconnecting provider", error);
        throw;
    }
}

Task<std::optional<AuthUser>> DefaultAuthService::WhoAmI(CancellationToken ct) {
    RequireIdentity();
    const int generation = _generation;
    std::optional<AuthUser> user;
    // A refused token or a failed call answers nothing rather than the invalid user: the auth manager takes an invalid
    // user as the backend's word that the account has no name, and so a network blip would wipe the name that the
    // player sees and has set.
    try {
        user = co_await _backend->WhoAmI(Token(), ct);
    } catch (const InvalidRefreshTokenException& error) {
        Warn(kInvalidRefreshToken, error);
    } catch (const InvalidUserException& error) {
        Warn(kInvalidUser, error);
        // Here the invalid user is the backend's own answer, unlike the empty result of the other
        // failures. The identity itself is kept.
        user = AuthUser::Invalid();
    } catch (const std::exception& error) {
        Warn(kRefreshFailed, error);
    }
    // An answer for an identity that has since been replaced is dropped quietly, where the other
    // requests throw.
    co_return generation == _generation ? user : std::nullopt;
}

void DefaultAuthService::RequireIdentity() const {
    if (State() != AuthState::None) return;
    throw IdentityNotAvailableException("No identity available, please load or register first");
}

void DefaultAuthService::RequireGeneration(int generation) const {
    if (generation != _generation) throw IdentityChangedException("The identity changed during the request");
}

// Raising the count makes every request begun under the old identity fail its check. The storage
// is not touched.
void DefaultAuthService::Replace(InternalState identity) {
    ++_generation;
    _identity = std::move(identity);
}

// Register and login can overlap, as both start from None. If both begin at generation 0, the
// first answer raises it to 1 and the second throws rather than replace the new account.
// Transition doesn't raise the count, so it is done here.
Task<> DefaultAuthService::Adopt(Task<AuthStoredIdentity> answer) {
    const int generation = _generation;
    AuthStoredIdentity identity = co_await answer;
    RequireGeneration(generation);
    ++_generation;
    co_await Transition(std::move(identity));
}

// The refresh token is read now and not when the request began, so one renewed by a refresh in
// between is kept. The count goes up before Transition, so refreshes still waiting see the change.
Task<> DefaultAuthService::ApplyLinkChange(AuthLinkChange change) {
    ++_linkChanges;
    return Transition({std::move(change.User), _identity.RefreshToken, std::move(change.IdentityToken)});
}

// Memory is replaced first, so a listener that asks the service sees the new identity. Storing
// comes last, and its failure reaches the caller without undoing the rest.
Task<> DefaultAuthService::Transition(AuthStoredIdentity verified) {
    _identity = InternalState::Verified(std::move(verified.User), std::move(verified.RefreshToken),
                                        std::move(verified.IdentityToken));
    TriggerOnFetchedIdentity();
    // Never cancelled: the backend has moved on, and these may be the only tokens that still open the account.
    return _storage->StoreIdentity(_identity.Stored());
}

void DefaultAuthService::TriggerOnFetchedIdentity() const {
    if (_onIdentityVerified) _onIdentityVerified(User(), Token());
    Analytics::Wrapper::AnalyticsWrapper::UpdateUserBackendID(User().ID);
}

// Does nothing when the identity has changed since the request began, as the refusal then concerns
// an older one. The token is copied before Replace, which would otherwise have emptied it.
bool DefaultAuthService::Reject(int generation) {
    if (generation != _generation) return false;
    _rejected = _identity.RefreshToken;
    Replace(InternalState::None());
    return true;
}

void DefaultAuthService::Warn(std::string_view what, const std::exception& error) const {
    _log.Warning(what);
    _log.Warning(std::string("-- message: ") + error.what());
}

}  // namespace Brantel::Auth
