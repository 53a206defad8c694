#include "app/boot/profile_steps.h"

#include "analytics/analytics_event_controller.h"
#include "app/app_managers.h"
#include "backend/content/daraver_data_manager.h"
#include "backend/gamedata/data_processor.h"
#include "core/gamedata/game_data_manager.h"
#include "core/pooling/pool_manager.h"
#include "identity/identity_model.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/wallet/wallet_model.h"
#include "meta/shop/wallet/wallet_on_run_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {
namespace {

/// Generous, since only the splash screen is showing.
constexpr int kBootBalancingBudgetMS = 50;
/// With more boxes waiting than this, they are opened unseen.
constexpr size_t kMaxBoxesToShow = 5;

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
    Analytics::AnalyticsEventController::Instance().Initialize();
    Shared<ProfileModel> profile;
    try {
        profile = co_await AppManagers::Profiles().FinishProfile(GameDataManager::Instance().DataObject(), Token(),
                                                                 &DataProcessor::ProcessPreparedData);
    } catch (const OperationCanceledException&) {
        // The boot was given up, as by a quit: no failure of this step. The steps after it do nothing.
        co_return;
    }
    if (!profile) throw Exception("Missing profile object");
}

Task<> BootstrapSanitizeProfile::DoExecute() {
    AppManagers::Profiles().Current()->Identity->MarkAsDirty();
    co_return;
}

Task<> BootstrapNotifyProfileLoaded::DoExecute() {
    ProfileManager& profiles = AppManagers::Profiles();
    profiles.ExecuteLocalSavePoint();
    profiles.NotifyProfileLoaded();
    const WalletOnRunModel& unfinishedRun = *profiles.Current()->WalletOnRun;
    const bool unpaid = unfinishedRun.Coins > 0 || unfinishedRun.Keys > 0;
    AppManagers::Rewards().GiveRewardsFromRun(unfinishedRun.Coins, unfinishedRun.Keys).Dismiss();
    profiles.Current()->ClearRunWallet();
    // The wallet that took the unfinished run's coins and the run wallet emptied of them land as one: written apart, a
    // kill between them would leave the coins in both, to be paid again at the next start.
    if (unpaid) profiles.WriteAllTogether();
    co_return;
}

Task<> BootstrapBuildManagerData::DoExecute() {
    AppManagers::Characters().BuildAvailableCharacters();
    AppManagers::Boards().BuildAvailableBoards();
    // A pile of boxes is opened unseen here, and not while the profile is sanitized: the characters must be listed
    // first, or the boxes' tokens could not unlock them. It is no item of its own, so the boot's progress keeps its
    // steps.
    if (AppManagers::Profiles().Current()->Wallet->LootboxQueue.UnopenedLootBoxes.size() > kMaxBoxesToShow) {
        AppManagers::Rewards().OpenAllLootboxesAndGetRewards(/*reportAction=*/false).Dismiss();
    }
    co_return;
}

}  // namespace Brantel::Vovezur
