#pragma once

#include <optional>
#include <string>

#include "identity/auth/auth_provider_credentials.h"
#include "identity/auth/auth_records.h"
#include "libs/core/logging/log.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel::Auth {

/// What other backend clients see of the auth service.
class IAuthIdentityTokenProvider {
public:
    virtual ~IAuthIdentityTokenProvider() = default;

    /// Refreshes the token first if it has expired.
    virtual Task<AuthIdentityToken> ProvideIdentityToken(CancellationToken ct = {}) = 0;
    virtual Task<AuthIdentityToken> RefreshIdentityToken(CancellationToken ct = {}) = 0;
};

/// The answer to linking or unlinking a provider.
struct AuthLinkChange {
    AuthUser User;
    AuthIdentityToken IdentityToken;
};

/// The remote side of the auth service. Its refusals are the exceptions of auth_exceptions.h.
class IAuthBackend {
public:
    virtual ~IAuthBackend() = default;

    /// Makes a new anonymous user.
    virtual Task<AuthStoredIdentity> Register(CancellationToken ct) = 0;
    virtual Task<AuthStoredIdentity> Refresh(AuthRefreshToken refreshToken, std::optional<std::string> fbAccessToken,
                                             CancellationToken ct) = 0;
    virtual Task<AuthUser> WhoAmI(AuthIdentityToken identityToken, CancellationToken ct) = 0;
    /// Gives the user to whom the provider's account is linked.
    virtual Task<AuthStoredIdentity> Login(AuthProviderCredentials credentials, CancellationToken ct) = 0;
    virtual Task<AuthLinkChange> Connect(AuthIdentityToken identityToken, AuthProviderCredentials credentials,
                                         CancellationToken ct) = 0;
    virtual Task<AuthLinkChange> Disconnect(AuthIdentityToken identityToken, AuthProvider provider,
                                            CancellationToken ct) = 0;
};

/// One place that holds an identity.
class IAuthStorage {
public:
    virtual ~IAuthStorage() = default;

    /// An invalid identity if none is stored.
    virtual Task<AuthStoredIdentity> FetchIdentity(CancellationToken ct = {}) = 0;
    virtual Task<> StoreIdentity(AuthStoredIdentity identity, CancellationToken ct = {}) = 0;
    virtual Task<> Clear(CancellationToken ct = {}) = 0;
};

/// The time by which tokens expire.
class IAuthClock {
public:
    virtual ~IAuthClock() = default;
    virtual DateTime NowUTC() const = 0;
};

/// Makes a storage for the service builder.
class IStorageBuilder {
public:
    virtual ~IStorageBuilder() = default;
    virtual Shared<IAuthStorage> Build(const Log& logger) const = 0;
};

/// Makes a backend for the service builder.
class IBackendBuilder {
public:
    virtual ~IBackendBuilder() = default;
    virtual Shared<IAuthBackend> Build(const Log& logger, Shared<IAuthClock> clock) const = 0;
};

}  // namespace Brantel::Auth
