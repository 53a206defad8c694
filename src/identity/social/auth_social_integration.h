#pragma once

#include <vector>

#include "identity/social/social_provider.h"

namespace Brantel::Vovezur {

/// The registry of this platform's social providers, which live as long as it does. Reached as
/// `AppManagers::Auth().SocialIntegration()`.
class AuthSocialIntegration final : public Object {
public:
    explicit AuthSocialIntegration(const Log& logger);

    /// Initialises every provider, allowed or not. It may run again at any time.
    Task<> InitializeProviders();
    /// Passes on a change of the player's consent.
    void UpdateUserContent() { InitializeProviders(); }

    /// Null for a provider that this platform lacks.
    SocialProvider* GetSocialProvider(const AuthProvider& authProvider) const;
    bool IsProviderAllowed(const AuthProvider& authProvider) const;
    std::vector<SocialProvider*> GetAllowedProviders() const;

    /// Shared with the providers. A test may replace its answers.
    SocialEnvironment& Environment() const { return *_environment; }

private:
    /// The auth manager's, handed on to every provider.
    Log _logger;
    Shared<SocialEnvironment> _environment;
    std::vector<Shared<SocialProvider>> _providers;
};

}  // namespace Brantel::Vovezur
