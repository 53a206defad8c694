#include "identity/social/social_provider_connection_helper.h"

#include "app/app_managers.h"
#include "backend/gamedata/data_processor.h"
#include "backend/gamedata/game_data_manager.h"
#include "identity/auth_manager.h"
#include "identity/friends_manager.h"
#include "identity/identity_model.h"
#include "meta/challenges/progress_tracker.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {

Task<bool> SocialProviderConnectionHelper::ConnectToSocialProvider(AuthProvider provider) {
    if (co_await AppManagers::Auth().ConnectSocialProvider(provider) == AuthConnectionResult::Failed) co_return false;

    ProfileManager& profiles = AppManagers::Profiles();
    const Shared<ProfileModel> remote =
        co_await profiles.LoadRemoteMigrateAndMerge({}, GameDataManager::Instance().DataObject());
    profiles.Current()->Identity->NeedsToRefreshToken = true;
    profiles.Current()->Identity->NotifyChanges();
    DataProcessor::ProcessPromotions();

    co_await WhenAll({AppManagers::Auth().FetchWhoAmIInfo(true), AppManagers::Friends().FetchAndCacheFriendsAsync(),
                      AppManagers::TopRun().FetchAndSetTournamentAsync(true)});
    co_await ProgressTracker::SubmitAllProgress();

    if (remote) profiles.NotifyProfileMerged();
    profiles.ExecuteRemoteSavePoint();
    co_return true;
}

}  // namespace Brantel::Vovezur
