/*
 * After a death, updates the gameplay camera and then the pickups each frame; it raises no event
 * itself.
 */
#include "runner/session/states/runner_state_dead.h"

#include "runner/character/camera/camera_controller.h"
#include "runner/session/states/run_state_scene.h"

namespace Brantel::Vovezur {

using namespace RunStateScene;

void RunnerStateDead::OnStateUpdate() {
    Camera().UpdateGameplay();
    UpdatePickups();
}

}  // namespace Brantel::Vovezur
