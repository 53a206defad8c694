/*
 * Builds the platform's two social providers and answers questions about them. Both share one
 * environment, whose functions ask the app's managers about permission, consent and network.
 * Initialisation reads the consent once and passes the same answer to each provider; lookups and
 * permission checks then walk the same list.
 */
#include "identity/social/auth_social_integration.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_network.h"
#include "identity/social/facebook_social_provider.h"
#include "identity/social/play_games_social_provider.h"
#include "privacy/dataprotection/data_protection_manager.h"

namespace Brantel::Vovezur {
namespace {

Shared<SocialEnvironment> MakeGameEnvironment() {
    const auto environment = MakeShared<SocialEnvironment>();
    // Stored as functions rather than values, so each question gets the managers' current answer
    // and building the environment does not need the managers yet.
    environment->AreSocialProvidersAllowed = [] { return AppManagers::DataProtection().AreSocialProvidersAllowed(); };
    environment->IsConsentGiven = [] { return AppManagers::DataProtection().IsConsentGiven(); };
    environment->IsNetworkAvailable = [] { return AppCore::Network().IsAvailable(); };
    return environment;
}

}  // namespace

// The providers are built from _logger and _environment, so those two members must stay declared
// before _providers: members are initialised in the order of declaration.
AuthSocialIntegration::AuthSocialIntegration(const Log& logger)
    : _logger(logger),
      _environment(MakeGameEnvironment()),
      _providers{MakeShared<FacebookSocialProvider>(_logger, _environment),
                 MakeShared<PlayGamesSocialProvider>(_logger, _environment)} {}

Task<> AuthSocialIntegration::InitializeProviders() {
    const bool isConsentGiven = _environment->IsConsentGiven();
    std::vector<Task<>> starts;
    for (const Shared<SocialProvider>& provider : _providers) {
        starts.push_back(provider->InitializeProviderAsync(isConsentGiven));
    }
    // Finishes when all the providers have; whether each became ready is not passed on.
    co_await WhenAll(starts);
}

// The registry keeps ownership, so the pointer is valid only as long as the registry lives.
SocialProvider* AuthSocialIntegration::GetSocialProvider(const AuthProvider& authProvider) const {
    for (const Shared<SocialProvider>& provider : _providers) {
        if (provider->AuthProvider() == authProvider) return provider.Get();
    }
    return nullptr;
}

bool AuthSocialIntegration::IsProviderAllowed(const AuthProvider& authProvider) const {
    const SocialProvider* provider = GetSocialProvider(authProvider);
    // A provider missing from the list counts as not allowed, and the null test must come first.
    return provider != nullptr && provider->IsAllowed();
}

std::vector<SocialProvider*> AuthSocialIntegration::GetAllowedProviders() const {
    std::vector<SocialProvider*> allowed;
    for (const Shared<SocialProvider>& provider : _providers) {
        if (provider->IsAllowed()) allowed.push_back(provider.Get());
    }
    return allowed;
}

}  // namespace Brantel::Vovezur
