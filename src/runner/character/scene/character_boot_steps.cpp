#include "runner/character/scene/character_boot_steps.h"

#include <memory>
#include <optional>

#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_context.h"
#include "app/scenes/shared_scene_context.h"
#include "presentation/character/character_graphics_controller.h"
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

Task<> BootstrapWaitForCharacterLoaded::DoExecute() {
    return PollUntil([] {
        const Ref<CharacterInfo> character = MainCharacter();
        return character && character->Graphics()->LoadingStatus() != AssetLoadingStatus::Loading;
    });
}

Task<> BootstrapCharacterLoading::DoExecute() {
    co_await PollUntil(HasMainCharacter);
    SharedSceneContext::Current()->MainCamera()->Initialize(MainCharacter());
    if (co_await Reload()) {
        MainCharacter()->Graphics()->EnableFallback = true;
        co_return;
    }
    MainCharacter()->Graphics()->EnableFallback = true;
    co_await Reload();
}

Task<bool> BootstrapCharacterLoading::Reload() {
    const Ref<CharacterGraphicsController> graphics = MainCharacter()->Graphics();
    const auto done = std::make_shared<std::optional<bool>>();
    graphics->OnLoadingDone.Add(this, [done](bool loaded) { *done = loaded; });
    const PlayerVisuals visuals = PlayerVisualInfo::GetPlayerVisualsFromScene(_scene);
    graphics->ReloadCharacter(visuals.Character, visuals.BoardId, visuals.Upgrades);
    co_await PollUntil([done] { return done->has_value(); });
    graphics->OnLoadingDone.RemoveAll(this);
    co_return **done;
}

}  // namespace Brantel::Vovezur
