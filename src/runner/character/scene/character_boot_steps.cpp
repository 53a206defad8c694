#include "runner/character/scene/character_boot_steps.h"

#include "app/scenes/shared_scene_context.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/character/scene/main_character_system.h"

namespace Brantel::Vovezur {
namespace {

Ref<CharacterInfo> MainCharacter() {
    return GetSystem<MainCharacterSystem>()->MainCharacter();
}

bool HasMainCharacter() {
    return MainCharacter() != nullptr;
}

}  // namespace

Task<> BootstrapWaitForCharacterSystem::DoExecute() {
    return PollUntil(HasMainCharacter);
}

Task<> BootstrapCharacterLoading::DoExecute() {
    co_await PollUntil(HasMainCharacter);
    SharedSceneContext::Current()->MainCamera()->Initialize(MainCharacter());
    // TODO(CharacterGraphicsController): reload the scene's player visuals, and wait for OnLoadingDone.
}

}  // namespace Brantel::Vovezur
