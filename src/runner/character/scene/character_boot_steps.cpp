#include "runner/character/scene/character_boot_steps.h"

#include <memory>
#include <optional>

#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_context.h"
#include "app/scenes/shared_scene_context.h"
#include "meta/inventory/characters/characters_manager.h"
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

bool (*playsFallbackCharacters)() = nullptr;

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

void BootstrapCharacterLoading::SetPlaysFallbackCharacters(bool (*plays)()) {
    playsFallbackCharacters = plays;
}

Task<> BootstrapCharacterLoading::DoExecute() {
    co_await PollUntil(HasMainCharacter);
    SharedSceneContext::Current()->MainCamera()->Initialize(MainCharacter());
    bool loaded = co_await Load([this] { Reload(); });
    const Shared<PlayerVisualInfo> sceneVisuals = _scene ? _scene->GetInfo<PlayerVisualInfo>() : nullptr;
    const bool sceneNamesCharacter = sceneVisuals && sceneVisuals->HasCharacter();
    CharactersManager& characters = AppManagers::Characters();
    if (!loaded && !sceneNamesCharacter && !(playsFallbackCharacters && playsFallbackCharacters()) &&
        characters.SelectedCharacter() != CharactersManager::GetDefaultCharacter()) {
        loaded = co_await Load([this, &characters] {
            characters.SelectDefaultCharacter();
            // The main character system has asked for it already; asking again replaces that load with the same one,
            // so that the step waits on a request of its own.
            Reload();
        });
    }
    MainCharacter()->Graphics()->EnableFallback = true;
    if (!loaded) co_await Load([this] { Reload(); });
}

Task<bool> BootstrapCharacterLoading::Load(std::function<void()> request) {
    const Ref<CharacterGraphicsController> graphics = MainCharacter()->Graphics();
    const auto done = std::make_shared<std::optional<bool>>();
    // Before the request: a load that fails reports at once.
    graphics->OnLoadingDone.Add(this, [done](bool loaded) { *done = loaded; });
    request();
    co_await PollUntil([done] { return done->has_value(); });
    graphics->OnLoadingDone.RemoveAll(this);
    co_return **done;
}

void BootstrapCharacterLoading::Reload() {
    const PlayerVisuals visuals = PlayerVisualInfo::GetPlayerVisualsFromScene(_scene);
    MainCharacter()->Graphics()->ReloadCharacter(visuals.Character, visuals.BoardId, visuals.Upgrades);
}

}  // namespace Brantel::Vovezur
