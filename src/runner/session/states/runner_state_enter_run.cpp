/*
 * Prepares a fresh run: the session data and multiplier are cleared, then the character, camera
 * rig and chaser are set up, and the run's views are opened last. While the state lasts, stumble,
 * chaser and pickups are updated, but the motor has not been started from here. That happens on
 * exit, so leaving the state is what sets the runner going.
 */
#include "runner/session/states/runner_state_enter_run.h"

#include "app/app_managers.h"
#include "app/scenes/shared_scene_context.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "presentation/character/character_graphics_controller.h"
#include "runner/character/camera/camera_rig_controller.h"
#include "runner/character/character_info.h"
#include "runner/character/chaser/chaser_behaviour.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/run_controller.h"
#include "runner/session/states/run_state_scene.h"
#include "runner/track/route/route_generation_system.h"
#include "runner/track/spawning/spawn_system.h"

namespace Brantel::Vovezur {

using namespace RunStateScene;

void RunnerStateEnterRun::OnEnterState() {
    RunController().RunStarted();
    Runner().RunSessionData().Reset();
    Runner().RunMultiplier().Reset();
    if (const Ref<CharacterGraphicsController> graphics = Character().Graphics()) graphics->PrepareForRun();
    // The teleport comes before the character's and the chaser's setup, so both find the runner at
    // the route's start.
    Motor().Teleport(Route().StartPos());
    Character().PreRunSetup();
    if (const Ref<CameraRigController> rig = SharedSceneContext::Current()->CameraRigController()) rig->OnRunStart();
    Chaser().EnterRunSetup();
    AppManagers::WordHunt().Refresh();
    IfPresent<ISpawnSystem>([](ISpawnSystem& spawns) { spawns.ResetSpawnController(); });
    // Stays true through deaths and pauses until RunnerStateEndRun clears it.
    SetBool(BoolVariableId::IsInPlayState, true);
    NavigateToRunViews();
}

void RunnerStateEnterRun::OnStateUpdate() {
    Character().Stumble()->UpdateStumbleState();
    Chaser().UpdateMovement();
    UpdatePickups();
}

void RunnerStateEnterRun::OnExitState() {
    Motor().StartMotor(0);
}

}  // namespace Brantel::Vovezur
