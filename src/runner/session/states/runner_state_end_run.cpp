/*
 * Closes a run in two steps. Entering the state stops the run, restores normal time, books the
 * results and asks for the end-of-run view. Only when navigation reports that it is done does the
 * state raise State_GameEndedRun and put the character back at the start; _waitingForView links
 * the two steps. The other two states here start the next route and keep the scene moving while a
 * tutorial moves the runner.
 */
#include "runner/session/states/runner_state_end_run.h"

#include "ads/placements/ad_placements_manager.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/scenes/shared_scene_context.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/time/time_scale_controller.h"
#include "meta/progress/achievements/achievements_manager.h"
#include "meta/progress/missions/mission_target.h"
#include "presentation/character/character_graphics_controller.h"
#include "profile/profile_manager.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/character/camera/camera_rig_controller.h"
#include "runner/character/character_info.h"
#include "runner/character/chaser/chaser_behaviour.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/enemy_system.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/modes/game_mode_info.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/revive/revive_system.h"
#include "runner/session/run_controller.h"
#include "runner/session/states/run_state_scene.h"
#include "runner/session/tutorial/tutorial_system.h"
#include "runner/track/route/route_generation_system.h"
#include "runner/track/route/route_system.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {

using namespace RunStateScene;

void RunnerStateEndRun::OnEnterState() {
    RunController().RunEnded();
    EventProvider::RunEnded.DispatchEvent();
    SetBool(BoolVariableId::RunPaused, false);
    SetBool(BoolVariableId::IsInPlayState, false);
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Pause, 1);
    // A tutorial step ends itself on RunEnded; whatever it held, no slow-down may outlast the run.
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Tutorial, 1);
    TimeScaleController::ChangeTimeScale(TimeScaleKey::HoverboardTutorial, 1);
    AppManagers::Achievements().SaveState();
    Runner().FinishRun();
    Runner().TransferRunWallet();
    // The remote save point follows the achievements and the wallet transfer, so it is taken after
    // the run's results are booked.
    AppManagers::Profiles().ExecuteRemoteSavePoint();
    Route().ResetStartPos();
    // Flag and listener are in place before NavigateTo: a navigation that finished inside that
    // call would otherwise go unheard, and the state would wait on.
    _waitingForView = true;
    NavigationManager::Instance().OnNavigationDone.Add(this, [this](const auto&) { HandleNavigationDone(); });
    NavigateTo(ViewConfigIds::UiEndRunView);
}

void RunnerStateEndRun::HandleNavigationDone() {
    // The exchange reads and clears the flag at once, so a further signal returns here and the
    // event goes out at most once per entry.
    if (!std::exchange(_waitingForView, false)) return;
    NavigationManager::Instance().OnNavigationDone.RemoveAll(this);
    EventProvider::State_GameEndedRun.DispatchEvent();
    ResetCharacterAtStart();
}

// Also covers leaving before the view has arrived; a listener left behind would answer some later
// navigation.
void RunnerStateEndRun::OnExitState() {
    _waitingForView = false;
    NavigationManager::Instance().OnNavigationDone.RemoveAll(this);
}

void RunnerStateRouteGenerate::OnEnterState() {
    RouteSystem::Instance().GenerateRoute(/*enableOverlay=*/false);
}

// Raised from the update, so OnEnterState has already asked for the route; the event leads from
// RoutePreparing to MainMenu.
void RunnerStateRouteGenerate::OnStateUpdate() {
    EventProvider::State_RoutePrepareStarted.DispatchEvent();
}

void RunnerStateBeingMoved::OnStateUpdate() {
    Camera().UpdateGameplay();
    // Either lookup may come back empty; the camera and the chaser are updated all the same.
    if (const Ref<ITutorialSystem> tutorials = GetSystem<ITutorialSystem>()) {
        if (const Shared<ITutorialRevive> revive = tutorials->ReviveSystem()) revive->Update();
    }
    Chaser().UpdateMovement();
}

}  // namespace Brantel::Vovezur
