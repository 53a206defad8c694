#include "app/boot/profile_steps.h"

#include "app/app_managers.h"
#include "backend/content/daraver_data_manager.h"
#include "backend/gamedata/game_data_manager.h"
#include "core/pooling/pool_manager.h"
#include "identity/identity_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {
namespace {

/// Generous, since only the splash screen is showing.
constexpr int kBootBalancingBudgetMS = 50;

}  // namespace

Task<> BootstrapFirePlayerProfileLoad::DoWork() {
    return AppManagers::Profiles().LoadProfile();
}

Task<> BootstrapSynchronization::DoExecute() {
    co_await Yield();
    while (!AppManagers::Profiles().IsReady()) {
        _profileLoad->ThrowIfFailed();
        co_await Yield();
    }
    co_await PollUntil([] { return AppManagers::Daraver().HasDataOrHasFailed(); });
    if (AppManagers::Daraver().HasFailed()) AppManagers::Daraver().ThrowStoredException();
    co_await PollUntil([] { return GameDataManager::Instance().HasDataObject(); });
    PoolManager::BalancingBudgetMS = kBootBalancingBudgetMS;
    PoolManager::SetBalancingEnabled(true);
}

Task<> BootstrapFinishProfile::DoExecute() {
    AppManagers::Instance().Initialize();
    // TODO(AnalyticsEventController): Initialize.
    if (!co_await AppManagers::Profiles().FinishProfile(GameDataManager::Instance().DataObject(), Token())) {
        throw Exception("Missing profile object");
    }
}

Task<> BootstrapSanitizeProfile::DoExecute() {
    AppManagers::Profiles().Current()->Identity->MarkAsDirty();
    // TODO(RewardsManager): with more than 5 unopened loot boxes in the wallet,
    // OpenAllLootboxesAndGetRewards(report: false) and dismiss the response.
    co_return;
}

Task<> BootstrapNotifyProfileLoaded::DoExecute() {
    ProfileManager& profiles = AppManagers::Profiles();
    profiles.ExecuteLocalSavePoint();
    profiles.NotifyProfileLoaded();
    // TODO(RewardsManager): GiveRewardsFromRun with the run wallet's coins and keys and no loot boxes, dismiss the
    // response, and only then ClearRunWallet.
    co_return;
}

}  // namespace Brantel::Vovezur
