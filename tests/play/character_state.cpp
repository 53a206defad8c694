#include <nlohmann/json.hpp>

#include "core/systems/system_provider.h"
#include "platform/animation/animator.h"
#include "platform/assets/asset.h"
#include "platform/base/type.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_graphics_controller.h"
#include "presentation/character/character_props_controller.h"
#include "presentation/character/outfit_configs.h"
#include "runner/character/scene/main_character_system.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// The runner's looks: the outfit config it wears ("tavrin_default_Run"), whether it loads, rolls or rides a board,
/// how strongly its skin's rim is lit (0.16 at rest, more in a stumble's or a crash's flash), and whether it faces the
/// camera (the menu's view) or turns its back to it (the run's). Null outside the runner scene.
const StateKey kCharacter("character", []() -> nlohmann::json {
    const Ref<MainCharacterSystem> characters = GetSystem<MainCharacterSystem>();
    const Ref<CharacterInfo> character = characters ? characters->MainCharacter() : nullptr;
    const Ref<CharacterGraphicsController> graphics = character ? character->Graphics() : nullptr;
    if (!graphics) return nullptr;
    const auto* outfit = dynamic_cast<const OutfitBaseConfig*>(graphics->CurrentOutfitConfig());
    const Ref<SceneObject> board = graphics->PropsController()->CurrentHoverboard();
    const Ref<Camera> camera = Camera::Main();
    const Transform& body = graphics->GetTransform();
    const bool facing = camera && glm::dot(body.Forward(), camera->GetTransform().Position() - body.Position()) > 0;
    return {{"outfit", outfit ? outfit->Name() : std::string()},
            {"loading", EnumName(graphics->LoadingStatus())},
            {"rolling", graphics->IsRolling},
            {"riding", graphics->HoverboardActive},
            {"boardShown", board && board->IsActiveInHierarchy()},
            {"props", graphics->ModelGraphics()->CurrentProps() != nullptr},
            {"rim", Assets::Load<Material>("courier_skin")->GetFloat(PropertyId("_RimAmount"))},
            {"facesCamera", facing}};
});

}  // namespace
}  // namespace Brantel::Testing
