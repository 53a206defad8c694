#pragma once

#include <string>

#include "app/app_managers.h"
#include "backend/rest/app_services.h"
#include "identity/auth_manager.h"
#include "identity/social/auth_social_integration.h"
#include "platform/sdk/sign_in_service.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/app_fixture.h"
#include "tests/support/game/test_backend.h"
#include "tests/support/pump.h"

namespace Brantel::Testing {

/// The game's managers, talking HTTP to a backend of their own, for a player who is old enough to sign in.
class IdentityFixture : public AppFixture {
protected:
    IdentityFixture() { backend.SetAccountSecret(SignInAccounts::kVeteran.id, TestBackend::kVeteranSecret); }

    static Vovezur::AuthManager& Manager() { return Vovezur::AppManagers::Auth(); }
    static SignInService& Sdk(const Auth::AuthProvider& provider) { return *SignInService::Named(provider.ID()); }

    /// Makes the managers anew, as a start of the app does; the user is not initialised yet.
    static void Launch() {
        Vovezur::AppManagers::Shutdown();
        const Shared<IHttpRequester> requester = TestBackend::MakeRequester();
        Vovezur::AppServices::Instance().Initialize(requester);
        Vovezur::AppServices::Instance().SetupEndpoint(TestBackend::kApiUrl);
        Manager().Setup(TestBackend::kApiUrl, requester);
        Manager().SocialIntegration().Environment().AreSocialProvidersAllowed = [] { return true; };
        Manager().SocialIntegration().Environment().IsConsentGiven = [] { return true; };
        Await(Manager().SocialIntegration().InitializeProviders());
    }

    /// Launches and initialises the user, whose id it gives.
    static std::string Start() {
        Launch();
        Await(Manager().InitializeUser());
        return Manager().GetUserId();
    }

    static Vovezur::AuthConnectionResult Link(const Auth::AuthProvider& provider,
                                              SignInAccount account = SignInAccounts::kNewcomer) {
        Sdk(provider).Simulate.account = account;
        Sdk(provider).Simulate.secret = SecretOf(account);
        return Await(Manager().ConnectSocialProvider(provider));
    }

    /// What the player types for the account: the veteran's own secret, and nothing for the others, whose secret the
    /// services' side makes at their first link and the device keeps.
    static std::string SecretOf(const SignInAccount& account) {
        return account.id == SignInAccounts::kVeteran.id ? std::string(TestBackend::kVeteranSecret) : std::string();
    }

    void FailOnce(std::string where, int status) {
        backend.Switches().Add({.where = std::move(where), .status = status, .times = 1});
    }
    size_t Requests(std::string_view where) { return backend.Switches().Recorded(where).size(); }

    TestBackend backend;
};

}  // namespace Brantel::Testing
