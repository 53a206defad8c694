#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "core/systems/system_provider.h"
#include "platform/animation/animator.h"
#include "platform/assets/asset.h"
#include "platform/base/type.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/frame_loop.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_graphics_controller.h"
#include "presentation/character/character_props_controller.h"
#include "presentation/character/outfit_configs.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/scene/main_runner_scene_context.h"
#include "runner/session/states/runner_state_machine.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

Ref<CharacterGraphicsController> MainGraphics() {
    const Ref<MainCharacterSystem> characters = GetSystem<MainCharacterSystem>();
    const Ref<CharacterInfo> character = characters ? characters->MainCharacter() : nullptr;
    return character ? character->Graphics() : nullptr;
}

/// Whether the courier's face is turned to the world camera, as its skeleton poses it: a clip may turn the body round
/// without its transform. Null while no world camera draws (a full-screen view or a scene change hides the world) and
/// outside the runner scene.
nlohmann::json FacesCamera() {
    const Ref<CharacterGraphicsController> graphics = MainGraphics();
    const Ref<Camera> camera = Camera::Main();
    if (!graphics || !camera) return nullptr;
    const Ref<CharacterGraphics> model = graphics->ModelGraphics();
    const Ref<SceneObject> head = model ? model->GetObject().FindDescendant("Head") : nullptr;
    const Ref<SceneObject> eyes = head ? head->FindDescendant("EyeOrigin") : nullptr;
    const Transform& body = graphics->GetTransform();
    const Vector3 from = head ? head->GetTransform().Position() : body.Position();
    Vector3 look = eyes ? eyes->GetTransform().Position() - from : body.Forward();
    look.y = 0;
    return glm::dot(look, camera->GetTransform().Position() - from) > 0;
}

// The game draws its window in the frame's draw phase, before the end of the frame's waits and destruction, so what a
// player saw is taken there and not from the state after the frame.
nlohmann::json drawnFacing;
int menuBacksDrawn = 0;

void TakeDrawnFrame() {
    drawnFacing = FacesCamera();
    const Ref<MainRunnerSceneContext> scene =
        AppManagers::HasInstance() ? AppManagers::Scenes().TryGetCurrentAs<MainRunnerSceneContext>() : nullptr;
    const bool inMenu =
        scene && scene->StateMachine() && scene->StateMachine()->CurrentStateType() == RunnerStates::MainMenu;
    if (inMenu && drawnFacing == false) ++menuBacksDrawn;
}

const FrameStep kTakeDrawnFrame(FramePhase::Draw, &TakeDrawnFrame, 10);

/// The runner's looks: the outfit config it wears ("tavrin_default_Run"), whether it loads, rolls or rides a board,
/// how strongly its skin's rim is lit (0.16 at rest, more in a stumble's or a crash's flash), and whether it faces the
/// camera (the menu's view) or turns its back to it (the run's): after the frame (`facesCamera`) and as the frame was
/// drawn (`drawnFacing`), each null while the world is hidden. `menuBacksDrawn` counts the frames drawn since launch
/// that showed the courier's back while the runner was in the menu. Null outside the runner scene.
const StateKey kCharacter("character", []() -> nlohmann::json {
    const Ref<CharacterGraphicsController> graphics = MainGraphics();
    if (!graphics) return nullptr;
    const auto* outfit = dynamic_cast<const OutfitBaseConfig*>(graphics->CurrentOutfitConfig());
    const Ref<SceneObject> board = graphics->PropsController()->CurrentHoverboard();
    return {{"outfit", outfit ? outfit->Name() : std::string()},
            {"loading", EnumName(graphics->LoadingStatus())},
            {"rolling", graphics->IsRolling},
            {"riding", graphics->HoverboardActive},
            {"boardShown", board && board->IsActiveInHierarchy()},
            {"props", graphics->ModelGraphics()->CurrentProps() != nullptr},
            {"rim", Assets::Load<Material>("courier_skin")->GetFloat(PropertyId("_RimAmount"))},
            {"facesCamera", FacesCamera()},
            {"drawnFacing", drawnFacing},
            {"menuBacksDrawn", menuBacksDrawn}};
});

}  // namespace
}  // namespace Brantel::Testing
