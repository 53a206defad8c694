#pragma once

#include "platform/base/object.h"
#include "platform/base/shared.h"
#include "runner/powers/power_ups_controller.h"
#include "runner/session/run_session_data.h"
#include "runner/session/scoring/core_run_multiplier.h"

namespace Brantel::Vovezur {

class UserStatsModel;
class WalletOnRunModel;

/// The meta side's owner of the run, reached as `AppManagers::CoreRunner()`. It owns the one session data, the run
/// multiplier and the power-ups controller that every run reuses; it starts, pauses and finishes runs, books their
/// statistics and high score, and pays their currency and revives.
class CoreRunnerManager : public Object {
public:
    CoreRunnerManager();

    /// When the game mode's introduction is over, before the runner enters the run.
    void StartRun();
    /// Marks the run as paused once, and saves the run wallet, which pays a run that never ends at the next start.
    void Pause();
    /// Ends the run's bookkeeping.
    void FinishRun();
    /// Gives the run's coins, keys and boxes to the player, showing nothing.
    void TransferRunWallet();
    /// Only stops the frame-rate sampler.
    void CancelRun();

    /// `StartRun` then writes this run count instead of counting the run.
    void EnforceRunCount(int amount);
    void ClearEnforcedRunCount();

    /// The run's keys and the wallet's.
    int GetAvailableKeysForUse() const;
    /// The run's keys first.
    void ConsumeKeys(int keys);
    /// Stores a higher score of the current game mode; false in a mode without a high-score category.
    bool TrySetHighScore(int score);

    bool IsInActiveRun() const { return _isInActiveRun; }
    bool HasSeenEndScreen() const { return _hasSeenEndScreen; }
    void SetHasSeenEndScreen(bool seen) { _hasSeenEndScreen = seen; }
    Vovezur::RunSessionData& RunSessionData() { return _runSessionData; }
    CoreRunMultiplier& RunMultiplier() { return _runMultiplier; }
    Vovezur::PowerUpsController& PowerUpsController() { return *_powerUpsController; }

private:
    /// The run wallet pays a run that never ends at the next start.
    void SaveRunWallet();
    void OnAppQuit();

    bool _isInActiveRun = false;
    bool _hasSeenEndScreen = false;
    Vovezur::RunSessionData _runSessionData;
    CoreRunMultiplier _runMultiplier;
    Shared<Vovezur::PowerUpsController> _powerUpsController = MakeShared<Vovezur::PowerUpsController>();
    Shared<UserStatsModel> _statsModel;
    /// Null until the first run starts.
    Shared<WalletOnRunModel> _walletOnRun;
    int _enforcedRunCount = 0;
    bool _hasEnforcedRunCount = false;
};

}  // namespace Brantel::Vovezur
