/*
 * Holds a run back while its game mode is introduced. Entry brings the tutorial time scale down to
 * 0 and opens the introduction; once the UI reports it over, the views are cleared, time speeds up
 * again and a short timer runs before State_GameModeIntroductionOver is raised. With nothing to
 * show, entry raises that event directly.
 */
#include "runner/session/states/runner_state_game_mode_introduction.h"

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "core/time/time_scale_controller.h"
#include "core/time/vovezur_time.h"
#include "profile/profile_manager.h"
#include "runner/modes/game_mode_info.h"
#include "runner/session/states/run_state_scene.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {

using namespace RunStateScene;

void RunnerStateGameModeIntroduction::OnEnterState() {
    EventProvider::Ui_GameModeIntrudctionOver.AddListener(this,
                                                          &RunnerStateGameModeIntroduction::HandleIntroductionOver);
    _resuming = false;
    _resumeTimer = SpeedUpTime;
    const Shared<GameModeInfo> mode = GameModeInfo::Current();
    // The order matters: the null test guards both reads of the mode's entry, and past the return
    // below the mode is known to exist.
    const bool seen =
        !mode || mode->Entry->IntroductionSlice.empty() ||
        AppManagers::Profiles().Current()->Tutorial->IsTutorialSetCompleted(mode->Entry->IntroductionTutorialID);
    if (seen) {
        EventProvider::State_GameModeIntroductionOver.DispatchEvent();
        return;
    }
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Tutorial, 0, SlowDownTime);
    NavigateTo(mode->Entry->IntroductionSlice);
}

void RunnerStateGameModeIntroduction::HandleIntroductionOver() {
    _resuming = true;
    NavigationManager::Instance().ClearAll();
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Tutorial, 1, SpeedUpTime);
}

void RunnerStateGameModeIntroduction::OnStateUpdate() {
    if (!_resuming) return;
    // Unscaled, because scaled time barely advances while the scale climbs from 0. At 60 frames a
    // second, 0.25 is used up after about 15 updates.
    _resumeTimer -= VovezurTime::unscaledDeltaTime;
    if (_resumeTimer <= 0) {
        _resuming = false;
        EventProvider::State_GameModeIntroductionOver.DispatchEvent();
    }
}

void RunnerStateGameModeIntroduction::OnExitState() {
    EventProvider::Ui_GameModeIntrudctionOver.RemoveListeners(this);
    // Given without a duration, so time does not stay slowed even if the state is left in the
    // middle of the introduction.
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Tutorial, 1);
}

}  // namespace Brantel::Vovezur
