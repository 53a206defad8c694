/*
 * Runs one frame of play: the run, powers and boosters update first, then the motor moves the
 * runner, and the chaser, route, spawns and pickups follow from the position it reached. The
 * distance is then taken from the motor against an anchor at the route's start. When the route
 * asks for it, the whole world is shifted by one distance at the end of the frame, and the anchor
 * is taken again.
 */
#include "runner/session/states/runner_state_playing.h"

#include "core/time/vovezur_time.h"
#include "meta/progress/missions/mission_target.h"
#include "presentation/audio/train_audio_system.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/character/character_info.h"
#include "runner/character/chaser/chaser_behaviour.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/powers/boosters/booster_system.h"
#include "runner/powers/effects/jetpack_power_effect.h"
#include "runner/powers/power_system.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/run_controller.h"
#include "runner/session/run_debug_system.h"
#include "runner/session/states/run_state_scene.h"
#include "runner/track/route/route_generation_system.h"
#include "runner/track/spawning/spawn_system.h"

namespace Brantel::Vovezur {

using namespace RunStateScene;

void RunnerStatePlaying::OnEnterState() {
    // Taken again on each entry, because the distance written in each frame is measured from it.
    _distanceAnchor = Route().StartPos();
    EventProvider::State_RunStatePlayEntered.DispatchEvent();
}

void RunnerStatePlaying::OnStateUpdate() {
    RunController().RunUpdate();
    IfPresent<PowerSystem>([](PowerSystem& powers) { powers.UpdatePowers(); });
    IfPresent<BoosterSystem>([](BoosterSystem& boosters) { boosters.UpdateBoosterSystem(); });
    CharacterMotor& motor = Motor();
    motor.UpdateMovement();
    Character().Stumble()->UpdateStumbleState();
    Chaser().UpdateMovement();
    RouteGenerationSystem& route = Route();
    route.Process(motor.WorldBodyCenterPosition());
    IfPresent<ISpawnSystem>([](ISpawnSystem& spawns) { spawns.UpdateSpawns(); });
    IfPresent<TrainAudioSystem>([](TrainAudioSystem& audio) { audio.Update(); });
    UpdatePickups();
    // With the body at z 350 and the anchor at z 100, the run's distance is 250.
    Runner().RunSessionData().SetDistance(motor.WorldBodyCenterPosition().z - _distanceAnchor.z);
    Camera().UpdateGameplay();

    // Done after the updates above, so that none of them works with some systems shifted and
    // others not.
    if (route.ShouldResetWorld()) {
        // Read once, before the route itself is moved, so that each system gets the same shift.
        const float distance = route.WorldResetDistance();
        motor.WorldReposition(distance);
        Camera().WorldReposition(distance);
        Chaser().WorldReposition(distance);
        route.WorldReposition(distance);
        IfPresent<ISpawnSystem>([distance](ISpawnSystem& spawns) { spawns.WorldReposition(distance); });
        if (JetpackCoinSpawner()) JetpackCoinSpawner()->WorldReposition(distance);
        IfPresent<BoosterSystem>([distance](BoosterSystem& boosters) { boosters.WorldReposition(distance); });
        // Must follow the route's own shift: body and anchor have then moved alike, and the next
        // frame's distance goes on without a jump.
        _distanceAnchor = route.StartPos();
    }
    IfPresent<RunDebugSystem>([](RunDebugSystem& debug) { debug.UpdateRun(); });
    MissionTargetHelper::Instance().HandleRunTime(VovezurTime::deltaTime);
}

}  // namespace Brantel::Vovezur
