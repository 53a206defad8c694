#include "runner/character/scene/character_boot_steps.h"

#include <memory>
#include <optional>

#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_context.h"
#include "app/scenes/shared_scene_context.h"
#include "meta/inventory/characters/characters_manager.h"
#include "platform/base/errors.h"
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
    co_await Yield();
    co_await PollUntil(HasMainCharacter);
}

Task<> BootstrapWaitForCharacterLoaded::DoExecute() {
    co_await Yield();
    // A failed load keeps it waiting: the loading step then either loads another look or fails the boot.
    co_await PollUntil([] {
        const Ref<CharacterInfo> character = MainCharacter();
        return character && character->Graphics()->LoadingStatus() == AssetLoadingStatus::Done;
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
    if (!loaded && sceneVisuals && sceneVisuals->HasCharacter()) {
        // The scene's own courier, such as one lent for a try: the scene change gives way to the menu's scene with the
        // player's courier, and says that loading failed.
        throw Exception("Could not load PlayerInfo character: " + sceneVisuals->Character().ToString());
    }
    CharactersManager& characters = AppManagers::Characters();
    if (!loaded && !(playsFallbackCharacters && playsFallbackCharacters()) &&
        characters.SelectedCharacter() != CharactersManager::GetDefaultCharacter()) {
        loaded = co_await Load([this, &characters] {
            characters.SelectDefaultCharacter();
            // The main character system has asked for it already; asking again replaces that load with the same one,
            // so that the step waits on a request of its own.
            Reload();
        });
    }
    MainCharacter()->Graphics()->EnableFallback = true;
    if (loaded) co_return;
    // Even the default courier's look is missing: it runs as a silhouette. Should that fail as well, the boot fails
    // here rather than waiting for a courier that cannot come.
    if (!co_await Load([this] { Reload(); })) {
        throw Exception("Could not load character: " + characters.SelectedCharacter().ToString());
    }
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
