#pragma once

#include <optional>
#include <string>

#include "identity/auth/auth_contracts.h"
#include "identity/auth/auth_json.h"
#include "libs/http/http_requester.h"
#include "platform/device/url.h"

namespace Brantel::Auth {

/// Turns each operation into one POST, and its status into an exception. It keeps no state and never retries.
class HttpBackend final : public Object, public IAuthBackend {
public:
    /// Only the scheme, host and port of `baseUri` are used. It writes no log lines of its own.
    HttpBackend(const Log& logger, Shared<IAuthClock> clock, Shared<IHttpRequester> requester, Url baseUri,
                std::string version);

    Task<AuthStoredIdentity> Register(CancellationToken ct) override;
    Task<AuthStoredIdentity> Refresh(AuthRefreshToken refreshToken, std::optional<std::string> fbAccessToken,
                                     CancellationToken ct) override;
    Task<AuthUser> WhoAmI(AuthIdentityToken identityToken, CancellationToken ct) override;
    Task<AuthStoredIdentity> Login(AuthProviderCredentials credentials, CancellationToken ct) override;
    Task<AuthLinkChange> Connect(AuthIdentityToken identityToken, AuthProviderCredentials credentials,
                                 CancellationToken ct) override;
    Task<AuthLinkChange> Disconnect(AuthIdentityToken identityToken, AuthProvider provider,
                                    CancellationToken ct) override;

private:
    /// Throws if the status has a meaning of its own for the operation.
    using StatusRule = void (*)(const HttpResponse&, const AuthProvider&);

    HttpRequest Post(std::string_view action) const;
    Task<StateResponse> Send(HttpRequest request, StatusRule rule, AuthProvider provider, CancellationToken ct);
    AuthIdentityToken ExtractIdentityToken(const StateResponse& state) const;
    AuthStoredIdentity ExtractIdentity(const StateResponse& state) const;

    Log _logger;
    Shared<IAuthClock> _clock;
    Shared<IHttpRequester> _requester;
    Url _baseUri;
    std::string _version;
};

/// The settings of an `HttpBackend`.
class HttpBackendBuilder final : public IBackendBuilder {
public:
    HttpBackendBuilder(std::optional<Url> endpoint, std::string version)
        : Endpoint(std::move(endpoint)), Version(std::move(version)) {}

    /// Throws `ArgumentException` without an endpoint or a version.
    Shared<IAuthBackend> Build(const Log& logger, Shared<IAuthClock> clock) const override;

    std::optional<Url> Endpoint;
    std::string Version;
    /// Null stands for a new one.
    Shared<IHttpRequester> Requester;
};

}  // namespace Brantel::Auth
