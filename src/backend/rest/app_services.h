#pragma once

#include <functional>
#include <string>
#include <vector>

#include "libs/http/http_requester.h"

namespace Brantel::Vovezur {

class AppServiceBase;

/// How the REST layer gets at the player's identity.
struct RestIdentity {
    /// The token's text; empty if there is no valid one.
    std::function<Task<std::string>(CancellationToken)> ProvideToken;
    /// Called after the server has refused the token.
    std::function<Task<>()> RefreshAfterExpiration;
};

/// The registry that every REST service joins. It hands them the requester and the base URL, whether they were made
/// before these were known or after.
class AppServices {
public:
    static AppServices& Instance();

    const std::vector<AppServiceBase*>& Services() const { return _services; }
    void Register(AppServiceBase& service);
    void Unregister(AppServiceBase& service);

    void Initialize(Shared<IHttpRequester> httpRequester);
    /// Runs at the end of each `Initialize`, as the debug tools' mock services do. For a static object of the
    /// initializer's own file.
    static void AddInitializer(void (*initializer)(AppServices&));
    void SetupEndpoint(std::string endpoint);
    /// Until it is set there is no token, and every call ends with 503.
    void SetIdentity(RestIdentity identity) { _identity = std::move(identity); }

    Task<std::string> ProvideIdentityToken(CancellationToken token) const;
    Task<> RefreshIdentity() const;

private:
    AppServices() = default;

    std::vector<AppServiceBase*> _services;
    Log _logger{LogChannels::Engine("AppServices", LogLevel::Error)};
    Shared<IHttpRequester> _httpRequester;
    std::string _endpoint;
    RestIdentity _identity;
};

}  // namespace Brantel::Vovezur
