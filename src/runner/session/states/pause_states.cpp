/*
 * Holds the run still behind the pause screen and during the countdowns that lead out of it or out
 * of a revive. Entering either kind of state pauses the runner and sets the Pause time factor to
 * 0; a countdown that reaches zero sets it back to 1 and dispatches the event its subclass
 * chooses. The number on show and the flags reach the views through shared variables.
 */
#include <cmath>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_life_cycle.h"
#include "core/events/event_provider.h"
#include "core/time/time_scale_controller.h"
#include "core/time/vovezur_time.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/states/run_state_countdown.h"
#include "runner/session/states/runner_state_pause_screen.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {
namespace {

Ref<AppLifeCycle> LifeCycle() {
    return AppCore::Instance().LifeCycle();
}

}  // namespace

void RunnerStateBasePauseScreen::OnEnterState() {
    VariableProvider::SetBool(BoolVariableId::RunPaused, true);
    AppManagers::CoreRunner().Pause();
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Pause, 0);
    if (ShouldQueuePauseView()) NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiPauseView);
}

void RunStateCountdown::OnEnterState() {
    if (ShouldQueueNavigations()) {
        NavigationManager::Instance().ClearAll();
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiRunView);
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiRunViewHints);
    }
    EventProvider::State_GameCountdownStarted.DispatchEvent();
    _countdownTime = GetCountdownTime();
    _paused = false;
    _countdownActive.SetValue(true);
    _countdown = static_cast<float>(_countdownTime);
    _lastCountdown = _countdown;
    _pauseCountdown.SetValue(_countdownTime);
    AppManagers::CoreRunner().Pause();
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Pause, 0);
    if (const Ref<AppLifeCycle> lifeCycle = LifeCycle()) {
        lifeCycle->OnApplicationFocusEvent.RemoveAll(this);
        lifeCycle->OnApplicationFocusEvent.Add(this, &RunStateCountdown::HandleFocusChanged);
    }
}

void RunStateCountdown::OnStateUpdate() {
    if (_paused) return;
    if (std::exchange(_skipFrame, false)) return;
    // Scaled time stands still while the Pause factor is 0, so the count needs unscaled time. At
    // 1.75 counts a second, 3 takes about 1.7 seconds and 5 about 2.9.
    _countdown -= CountdownSpeed * VovezurTime::unscaledDeltaTime;
    if (_countdown <= 0) {
        // Cleared before the event, so that its listeners already find the run unpaused.
        _runPaused.SetValue(false);
        DispatchExitStateEvent();
        _countdownActive.SetValue(false);
        TimeScaleController::ChangeTimeScale(TimeScaleKey::Pause, 1);
        return;
    }
    // Rounding up keeps a number on show until the count reaches the next one: 2.4 still shows 3,
    // and 2.0 shows 2.
    const float shown = std::ceil(_countdown);
    if (shown < _lastCountdown) {
        _lastCountdown = shown;
        _pauseCountdown.SetValue(static_cast<int>(shown));
    }
}

void RunStateCountdown::HandleFocusChanged(bool focused) {
    _paused = !focused;
    // Set on the loss of focus too, so the frozen display already shows the full number.
    _countdown = static_cast<float>(_countdownTime);
    _lastCountdown = _countdown;
    _pauseCountdown.SetValue(_countdownTime);
    // The first frame back carries the whole time away.
    _skipFrame = focused;
}

// Repeats what a finished count has set, so that leaving the state early clears the variables too.
void RunStateCountdown::OnExitState() {
    _countdownActive.SetValue(false);
    _lastCountdown = 0;
    _pauseCountdown.SetValue(0);
    _runPaused.SetValue(false);
    if (const Ref<AppLifeCycle> lifeCycle = LifeCycle()) lifeCycle->OnApplicationFocusEvent.RemoveAll(this);
}

void RunStateCountdown::Destroy() {
    if (const Ref<AppLifeCycle> lifeCycle = LifeCycle()) lifeCycle->OnApplicationFocusEvent.RemoveAll(this);
}

void RunnerStatePauseCountdown::DispatchExitStateEvent() {
    EventProvider::State_GameUnpaused.DispatchEvent();
}

void RunnerStateReviveCountdown::DispatchExitStateEvent() {
    EventProvider::State_PlayerStartedRevive.DispatchEvent();
}

}  // namespace Brantel::Vovezur
