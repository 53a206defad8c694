/*
 * Does the whole revive on entry, in a fixed order: the runner is put on a lane before the area
 * around its position is cleared, and the chaser is reset before the bonus starts and the event
 * goes out. The motor is started only on leaving the state.
 */
#include "runner/session/states/runner_state_revive.h"

#include "core/events/event_provider.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/character/camera/camera_effects_controller.h"
#include "runner/character/chaser/chaser_behaviour.h"
#include "runner/character/motor/character_motor.h"
#include "runner/session/revive/revive_system.h"
#include "runner/session/states/run_state_scene.h"

namespace Brantel::Vovezur {

using namespace RunStateScene;

void RunnerStateRevive::OnEnterState() {
    Motor().MoveToNearestLane();
    if (const Ref<CameraEffectsController> effects = Camera().Effects()) effects->PlayReviveEffect();
    IfPresent<ReviveSystem>([](ReviveSystem& revive) { revive.ClearArea(Motor().WorldPlacerPosition()); });
    Chaser().ReviveReset();
    IfPresent<ReviveSystem>([](ReviveSystem& revive) { revive.ActivateReviveBonus(); });
    EventProvider::State_PlayerRevived.DispatchEvent();
    NavigateToRunViews();
}

void RunnerStateRevive::OnExitState() {
    // The elapsed time is handed back, so the motor goes on from the time already run rather than
    // from zero.
    Motor().StartMotor(Motor().ElapsedRunTime());
}

}  // namespace Brantel::Vovezur
