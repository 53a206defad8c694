#include "runner/session/core_runner_manager.h"

#include <cmath>

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/wallet/wallet_model.h"
#include "meta/shop/wallet/wallet_on_run_model.h"
#include "platform/device/app_status.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/modes/game_mode_info.h"
#include "runner/session/run_performance_tracker.h"

namespace Brantel::Vovezur {

CoreRunnerManager::CoreRunnerManager() {
    AppStatus::Quitting().Add(this, &CoreRunnerManager::OnAppQuit);
}

void CoreRunnerManager::StartRun() {
    _isInActiveRun = true;
    _hasSeenEndScreen = false;
    RunPerformanceTracker::Instance().Start();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    _statsModel = profile->Stats;
    _walletOnRun = profile->WalletOnRun;
    _runSessionData.Initialize();
    _powerUpsController->Reset();
    if (_hasEnforcedRunCount) {
        _statsModel->SetTotalRuns(_enforcedRunCount);
    } else {
        _statsModel->AddTotalRuns(1);
    }
    EventProvider::RunStarted.DispatchEvent();
}

void CoreRunnerManager::Pause() {
    _runSessionData.SetPausedRunOnce(true);
    SaveRunWallet();
    AppManagers::Profiles().ExecuteRemoteSavePoint();
}

void CoreRunnerManager::SaveRunWallet() {
    if (!_walletOnRun) return;
    _walletOnRun->SetCoins(_runSessionData.TotalCoins());
    _walletOnRun->SetKeys(_runSessionData.AvailableKeysForUse());
}

void CoreRunnerManager::OnAppQuit() {
    // A window closed in the middle of a run passes through no pause, which would have kept what the run collected;
    // while quitting, every change of a model is written at once.
    if (_isInActiveRun) SaveRunWallet();
}

void CoreRunnerManager::FinishRun() {
    RunPerformanceTracker::Instance().Stop();
    if (_statsModel) {
        const auto seconds = static_cast<int64_t>(std::trunc(_runSessionData.TotalTime()));
        _statsModel->ModifyUserStat(UserStatKind::TotalTimeInRuns, seconds);
    }
    _isInActiveRun = false;
    _runSessionData.SetPausedRunOnce(false);
}

void CoreRunnerManager::TransferRunWallet() {
    if (_walletOnRun) _walletOnRun->Reset();
    AppManagers::Rewards().GiveRewardsFromRun(_runSessionData).Dismiss();
    // The emptied run wallet and the wallet that took its coins land as one, ahead of their own writes in the queue:
    // written apart, a kill between them kept the run and lost its coins, or, the other way round, paid them twice.
    AppManagers::Profiles().WriteAllTogether();
}

void CoreRunnerManager::CancelRun() {
    RunPerformanceTracker::Instance().Stop();
}

void CoreRunnerManager::EnforceRunCount(int amount) {
    _enforcedRunCount = amount;
    _hasEnforcedRunCount = true;
}

void CoreRunnerManager::ClearEnforcedRunCount() {
    _enforcedRunCount = 0;
    _hasEnforcedRunCount = false;
}

int CoreRunnerManager::GetAvailableKeysForUse() const {
    return _runSessionData.AvailableKeysForUse() +
           AppManagers::Profiles().Current()->Wallet->GetCurrency(CurrencyType::Keys);
}

void CoreRunnerManager::ConsumeKeys(int keys) {
    const int remaining = _runSessionData.ConsumeKeysAndGetRemaining(keys);
    if (remaining > 0) {
        AppManagers::Profiles().Current()->Wallet->RemoveCurrency(CurrencyType::Keys, remaining, RewardOrigin::Run);
    }
}

bool CoreRunnerManager::TrySetHighScore(int score) {
    const Shared<GameModeInfo> mode = GameModeInfo::Current();
    if (!mode || mode->Entry->HighScoreCategory.empty()) return false;
    UserStatsModel& stats = *AppManagers::Profiles().Current()->Stats;
    if (score <= stats.GetHighScore(mode->Entry->HighScoreCategory)) return false;
    stats.SetHighScore(mode->Entry->HighScoreCategory, score);
    return true;
}

}  // namespace Brantel::Vovezur
