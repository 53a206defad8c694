#pragma once

#include <functional>
#include <optional>
#include <string>

#include "identity/auth/auth_contracts.h"
#include "platform/base/event.h"

namespace Brantel::Auth {

/// Holds the player's identity, and is the only way to the auth backend. Main thread only.
///
/// It does not merge overlapping calls. An answer that arrives after the identity it was asked for has been dropped or
/// replaced changes nothing, and fails with `IdentityChangedException`: taken up, a late refresh would bring back and
/// store the account that a `Delete` or a newer sign-in had just replaced. A new identity is held before it is stored,
/// so it stays in use if the store fails.
class DefaultAuthService final : public Object, public IAuthIdentityTokenProvider {
public:
    static constexpr TimeSpan kDefaultMargin = TimeSpan::FromSeconds(10);

    /// The identity held now. It is replaced whole, never changed in place.
    struct InternalState {
        static InternalState None() { return {}; }
        static InternalState Loaded(AuthUser user, AuthRefreshToken refresh, AuthIdentityToken identity);
        static InternalState Verified(AuthUser user, AuthRefreshToken refresh, AuthIdentityToken identity);

        /// "None", "Loaded(user, refresh token, identity token)", "Verified(...)", or "Unknown"; shows no token.
        std::string ToString() const;
        AuthStoredIdentity Stored() const { return {User, RefreshToken, IdentityToken}; }

        AuthState State = AuthState::None;
        AuthUser User;
        AuthRefreshToken RefreshToken;
        AuthIdentityToken IdentityToken;
    };
    /// Called with the user and its identity token whenever an identity is verified. Nothing sets it in this game.
    using IdentityVerifiedCallback = std::function<void(const AuthUser&, const AuthIdentityToken&)>;

    /// A token is still handed out for `identityTTLMargin` after it has expired.
    DefaultAuthService(const Log& log, Shared<IAuthClock> clock, Shared<IAuthStorage> storage,
                       Shared<IAuthBackend> backend, TimeSpan identityTTLMargin);

    AuthState State() const { return _identity.State; }
    const InternalState& Identity() const { return _identity; }
    const IdentityVerifiedCallback& OnIdentityVerified() const { return _onIdentityVerified; }
    const AuthUser& User() const { return _identity.User; }
    const AuthIdentityToken& Token() const { return _identity.IdentityToken; }
    /// Whether the backend has refused to refresh the held identity in this run. Such an identity stays stored.
    bool IsRejected() const { return _rejected == _identity.RefreshToken; }

    /// Never finishes at once.
    Task<AuthIdentityToken> ProvideIdentityToken(CancellationToken ct = {}) override;
    /// If the backend rejects the refresh token or the user, no identity is held afterwards.
    Task<AuthIdentityToken> RefreshIdentityToken(CancellationToken ct = {}) override;
    Task<AuthIdentityToken> RefreshIdentityToken(std::optional<std::string> fbAccessToken, CancellationToken ct);

    /// These three fail while an identity is held.
    Task<> Load(CancellationToken ct = {});
    Task<> Register(CancellationToken ct = {});
    Task<> LoginWithProvider(AuthProviderCredentials credentials, CancellationToken ct = {});

    /// Leaves the stored identity. Throws if none is held.
    void Unload();
    /// Also clears the storage. The backend keeps the user.
    Task<> Delete(CancellationToken ct = {});

    Task<> ConnectProvider(AuthProviderCredentials credentials, CancellationToken ct = {});
    Task<> DisconnectProvider(AuthProvider provider, CancellationToken ct = {});
    /// The user as the backend has it now, which is not taken over: an invalid one if the backend knows no such user,
    /// and nothing if it gave no answer to the question (the body says why).
    Task<std::optional<AuthUser>> WhoAmI(CancellationToken ct = {});

    /// The backend has refused the held refresh token as unknown, whoever asked for the refresh, and the identity has
    /// been dropped. Raised before the refusal reaches the caller.
    Event<> OnRefreshTokenRefused;

private:
    void RequireIdentity() const;
    void RequireGeneration(int generation) const;
    void Replace(InternalState identity);
    Task<> Adopt(Task<AuthStoredIdentity> answer);
    Task<> ApplyLinkChange(AuthLinkChange change);
    Task<> Transition(AuthStoredIdentity verified);
    void TriggerOnFetchedIdentity() const;
    /// False if the identity had already changed, and so was not dropped.
    bool Reject(int generation);
    void Warn(std::string_view what, const std::exception& error) const;

    Log _log;
    Shared<IAuthClock> _clock;
    Shared<IAuthBackend> _backend;
    Shared<IAuthStorage> _storage;
    TimeSpan _identityTTLMargin;
    InternalState _identity;
    IdentityVerifiedCallback _onIdentityVerified;
    std::optional<AuthRefreshToken> _rejected;
    /// Moves on whenever an identity is taken up or dropped.
    int _generation = 0;
    /// Moves on whenever a provider is linked or unlinked.
    int _linkChanges = 0;
};

}  // namespace Brantel::Auth
