/*
 * Keeps the list of live services together with the requester and the base URL they share. A new
 * value is pushed to the services already listed, and a service that joins later is given the
 * values already known, so the two may arrive in either order.
 */
#include "backend/rest/app_services.h"

#include <algorithm>

#include "backend/rest/app_service_base.h"

namespace Brantel::Vovezur {
namespace {

// A function's static is built at the first call, so static objects in other files can add
// initializers before `main` in whatever order they are constructed.
std::vector<void (*)(AppServices&)>& Initializers() {
    static std::vector<void (*)(AppServices&)> initializers;
    return initializers;
}

}  // namespace

AppServices& AppServices::Instance() {
    // Never destroyed, since services leave it when their managers go, which may be at any point of the exit.
    static AppServices& instance = *new AppServices;
    return instance;
}

void AppServices::Register(AppServiceBase& service) {
    if (std::ranges::find(_services, &service) != _services.end()) return;
    _services.push_back(&service);
    // Runs inside the constructor of `AppServiceBase`, before the derived part exists, so `Setup`
    // must not rely on anything from a derived class.
    if (_httpRequester) service.Setup(_logger, _httpRequester);
    if (!_endpoint.empty()) service.Setup(_endpoint);
}

void AppServices::Unregister(AppServiceBase& service) {
    std::erase(_services, &service);
}

void AppServices::AddInitializer(void (*initializer)(AppServices&)) {
    Initializers().push_back(initializer);
}

void AppServices::Initialize(Shared<IHttpRequester> httpRequester) {
    _httpRequester = std::move(httpRequester);
    for (AppServiceBase* service : _services) {
        service->Setup(_logger, _httpRequester);
    }
    // Comes after the loop above, so an initializer finds the listed services already set up. It
    // must not add another initializer, as that could invalidate this iteration.
    for (const auto initializer : Initializers())
        initializer(*this);
}

void AppServices::SetupEndpoint(std::string endpoint) {
    _endpoint = std::move(endpoint);
    for (AppServiceBase* service : _services) {
        service->Setup(_endpoint);
    }
}

Task<std::string> AppServices::ProvideIdentityToken(CancellationToken token) const {
    // Without a provider the task is already finished and holds an empty token.
    return _identity.ProvideToken ? _identity.ProvideToken(std::move(token)) : TaskFromResult(std::string());
}

Task<> AppServices::RefreshIdentity() const {
    return _identity.RefreshAfterExpiration ? _identity.RefreshAfterExpiration() : CompletedTask();
}

}  // namespace Brantel::Vovezur
