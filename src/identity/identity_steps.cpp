/*
 * Runs the account's part of the boot: signing in, restoring social sessions, doing a refresh that
 * the profile asked for, and fetching server data. The steps keep no state of their own. They meet
 * in AuthManager, through which the token is reached, and in the profile's IdentityModel, which
 * holds the refresh request.
 */
#include "identity/identity_steps.h"

#include "app/app_managers.h"
#include "identity/auth_manager.h"
#include "identity/friends_manager.h"
#include "identity/identity_model.h"
#include "identity/social/auth_social_integration.h"
#include "messaging/crosspromo/cross_promotion_manager.h"
#include "messaging/mailbox/mailbox_manager.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "meta/shop/promo_codes/promo_codes_manager.h"
#include "privacy/dataprotection/data_consent_model.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

Task<> BootstrapAuthInitialization::DoExecute() {
    AuthManager& auth = AppManagers::Auth();
    co_await auth.InitializeUser(Token());
    // Asked after InitializeUser, so that the token is judged as that call leaves it. If a refresh
    // is already pending, the call returns that task and starts no second one.
    if (auth.IsTokenSoonToExpire()) co_await auth.TryToRefreshIdentityAfterExpiration(Token());
}

Task<> BootstrapInitializeSocialProviders::DoExecute() {
    return AppManagers::Auth().SocialIntegration().InitializeProviders();
}

Task<> BootstrapTryRefreshAuthToken::DoExecute() {
    // A shared copy, so the model outlives the awaits below even if the current profile is
    // replaced meanwhile.
    const Shared<IdentityModel> identity = AppManagers::Profiles().Current()->Identity;
    try {
        if (identity->NeedsToRefreshToken) {
            co_await AppManagers::Auth().TryToRefreshIdentityAfterExpiration(Token());
            // Skipped when the await throws, so the flag also outlives an error that is logged
            // below.
            identity->RemoveTokenRefreshRequest();
        }
    } catch (const OperationCanceledException&) {
        // The request stays for the next start.
    } catch (const std::exception& error) {
        Logger().Error(error.what());
    }
    co_await Yield();
}

namespace {

Task<> FetchTournament() {
    co_await AppManagers::TopRun().FetchAndSetTournamentAsync(true);
}

Task<> FetchDeletionStatus() {
    co_await AppManagers::DataProtection().GetStatus();
}

}  // namespace

Task<> BootstrapFetchServerData::DoExecute() {
    AuthManager& auth = AppManagers::Auth();
    if (!auth.HasValidToken()) {
        co_await Yield();
        co_return;
    }
    // A finished deletion ends the account's session, so it is heard of before anything else asks with it.
    if (const auto& profile = AppManagers::Profiles().Current();
        profile && profile->DataConsent &&
        profile->DataConsent->HasJobStatus(DataProtectionJobStatus::AskForDeletion)) {
        co_await FetchDeletionStatus();
    }

    // Each call is made before the first is waited for: five fetches, or six with Facebook
    // connected.
    std::vector<Task<>> fetches;
    fetches.push_back(AppManagers::MailBox().Refresh());
    fetches.push_back(AppManagers::CrossPromotion().UpdateCampaigns(Token()));
    fetches.push_back(auth.FetchWhoAmIInfo(false, Token()));
    if (auth.IsConnectedToProvider(AuthProvider::Facebook)) {
        // Its false result is not looked at, so a refused friends list does not fail the step.
        fetches.push_back(AppManagers::Friends().FetchAndCacheFriendsAsync());
    }
    fetches.push_back(FetchTournament());
    fetches.push_back(AppManagers::PromoCodes().RedeemAllPending());
    co_await WhenAll(std::move(fetches));
}

}  // namespace Brantel::Vovezur
