#include "identity/social/social_provider_connection_helper.h"

#include "app/app_managers.h"
#include "backend/gamedata/data_processor.h"
#include "core/gamedata/game_data_manager.h"
#include "identity/auth_manager.h"
#include "identity/friends_manager.h"
#include "identity/identity_model.h"
#include "meta/challenges/progress_tracker.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_origin.h"
#include "meta/rewards/rewards_manager.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {

Task<bool> SocialProviderConnectionHelper::ConnectToSocialProvider(AuthProvider provider) {
    if (co_await AppManagers::Auth().ConnectSocialProvider(provider) == AuthConnectionResult::Failed) co_return false;

    ProfileManager& profiles = AppManagers::Profiles();
    const Shared<VovezurGameData> gameData = GameDataManager::Instance().DataObject();
    const Shared<ProfileModel> remote = co_await profiles.LoadRemoteMigrateAndMerge({}, gameData);
    if (remote) profiles.Sanitize(*remote, *gameData);
    profiles.Current()->Identity->NeedsToRefreshToken = true;
    // The save point below writes only the models marked as changed: unmarked, the request was lost whenever nothing
    // else changed the identity (no cloud save, an answer without a name), and the next start kept the old token.
    profiles.Current()->Identity->NotifyChanges();
    DataProcessor::ProcessPromotions();

    co_await WhenAll({AppManagers::Auth().FetchWhoAmIInfo(true), AppManagers::Friends().FetchAndCacheFriendsAsync(),
                      AppManagers::TopRun().FetchAndSetTournamentAsync(true)});
    co_await ProgressTracker::SubmitAllProgress();

    if (remote) profiles.NotifyProfileMerged();
    profiles.ExecuteRemoteSavePoint();
    co_return true;
}

bool SocialProviderConnectionHelper::GiveConnectionRewards(AuthProvider provider) {
    RewardList rewards = RewardsManager::GetSocialProviderRewards(provider);
    if (rewards.empty()) return false;
    const DerivedRewardResponse response = AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(
        std::move(rewards), DetailedRewardOrigin(RewardOrigin::SocialUnlock), true);
    response.ShowAsRewardView();
    ProfileManager& profiles = AppManagers::Profiles();
    // The gift is owed for as long as its courier is not owned. Saved model by model, a kill kept the coins without the
    // courier, and the next connect paid them again.
    profiles.WriteAllTogether();
    // The grant is a local change, which drops the upload that the connection queued: queue it again.
    profiles.ExecuteRemoteSavePoint();
    return true;
}

bool SocialProviderConnectionHelper::GiveOwedConnectionRewards() {
    // The link is saved as soon as the backend has made it, and the gift only once the whole connect flow is over: a
    // kill in between left the link standing without its gift, which came only when a lost session was connected again.
    for (const AuthProvider& provider : {AuthProvider::Facebook}) {
        if (AppManagers::Auth().IsConnectedToProvider(provider) && GiveConnectionRewards(provider)) return true;
    }
    return false;
}

}  // namespace Brantel::Vovezur
