/*
 * Gives the runner's states short access to the scene's character, chaser, route, camera and
 * runner, and a few steps that several states share. The objects are looked up anew on each call
 * and returned by reference without a null check, so the accessors may be called only while the
 * scene has them. Parts that may be absent go through IfPresent or a check of their own.
 */
#include "runner/session/states/run_state_scene.h"

#include "app/app_managers.h"
#include "app/scenes/shared_scene_context.h"
#include "core/variables/variable_provider.h"
#include "presentation/character/character_graphics_controller.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/enemy_system.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/powers/pickups/pickups_system.h"
#include "runner/session/core_runner_manager.h"
#include "runner/track/route/route_generation_system.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur::RunStateScene {

CharacterInfo& Character() {
    return *GetSystem<MainCharacterSystem>()->MainCharacter();
}

CharacterMotor& Motor() {
    return *Character().Motor();
}

ChaserBehaviour& Chaser() {
    return *GetSystem<EnemySystem>()->ChaserBehaviour();
}

RouteGenerationSystem& Route() {
    return *GetSystem<RouteGenerationSystem>();
}

CameraController& Camera() {
    return *SharedSceneContext::Current()->MainCamera();
}

CoreRunnerManager& Runner() {
    return AppManagers::CoreRunner();
}

void UpdatePickups() {
    IfPresent<PickupsSystem>([](PickupsSystem& pickups) { pickups.Update(); });
}

void SetBool(BoolVariableId id, bool value) {
    VariableProvider::SetBool(id, value);
}

/// Clears the queue and the history, then opens the view.
void NavigateTo(std::string_view view) {
    // Clearing comes first, or it would drop the view queued here as well.
    NavigationManager::Instance().ClearAll();
    NavigationManager::Instance().QueueNavigation(view);
}

void NavigateToRunViews() {
    NavigateTo(ViewConfigIds::UiRunView);
    // Queued directly, because a second NavigateTo would clear the run view just queued.
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiRunViewHints);
}

void ResetCharacterAtStart() {
    Motor().Teleport(Route().StartPos());
    Motor().ResetMotor(/*soft=*/false);
    // The graphics may be absent, unlike the motor and the route.
    if (const Ref<CharacterGraphicsController> graphics = Character().Graphics()) graphics->OnReset();
}

}  // namespace Brantel::Vovezur::RunStateScene
