/*
 * Redresses the scene's runner when a character change is announced, be it by the player's
 * selection or by the scene's visual info. Both lead to one handler, which completes the look with
 * a board and its upgrades and has the runner's graphics reload. Setup subscribes to both, and
 * Destroy undoes that and lets go of the visual info.
 */
#include "runner/character/scene/main_character_system.h"

#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_context.h"
#include "app/scenes/scene_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "platform/base/describe.h"
#include "presentation/character/character_graphics_controller.h"
#include "runner/character/motor/character_motor.h"

namespace Brantel::Vovezur {

DESCRIBE(DefaultMainCharacterSystemData) {
    FIELD(CharacterInfo);
}

Ref<CharacterMotor> MainCharacterMotor() {
    const auto system = GetSystem<MainCharacterSystem>();
    const Ref<CharacterInfo> character = system ? system->MainCharacter() : nullptr;
    return character ? character->Motor() : nullptr;
}

CharacterOutfitIdentifier DefaultMainCharacterSystem::GetCurrentCharacterIdentifier() const {
    if (_visualInfo && _visualInfo->HasCharacter()) return _visualInfo->Character();
    return AppManagers::Characters().SelectedCharacter();
}

void DefaultMainCharacterSystem::Setup() {
    AppManagers::Characters().OnSelectedCharacterChanged.Add(this, &DefaultMainCharacterSystem::OnCharacterChanged);
    const Ref<SceneContext> scene = AppManagers::Scenes().Current();
    _visualInfo = scene ? scene->GetInfo<PlayerVisualInfo>() : nullptr;
    if (_visualInfo) _visualInfo->OnCharacterChanged.Add(this, &DefaultMainCharacterSystem::OnCharacterChanged);
}

void DefaultMainCharacterSystem::Destroy() {
    // The managers may be gone before the scene is, so they are asked for only while an instance
    // exists.
    if (AppManagers::HasInstance()) AppManagers::Characters().OnSelectedCharacterChanged.RemoveAll(this);
    if (_visualInfo) _visualInfo->OnCharacterChanged.RemoveAll(this);
    _visualInfo = nullptr;
}

void DefaultMainCharacterSystem::OnCharacterChanged(const CharacterOutfitIdentifier& character) {
    const Ref<CharacterInfo> info = MainCharacter();
    // A change that comes before there is a runner is dropped; the character loading step of the
    // boot looks up the chosen visuals by itself.
    if (!info || !info->Graphics()) return;
    const bool sceneBoard = _visualInfo && _visualInfo->HasBoard();
    const std::string board = sceneBoard ? _visualInfo->Board().Board : AppManagers::Boards().SelectedBoard();
    // The scene's upgrades count only together with the scene's board. A scene board without an
    // upgrade list of its own gets the upgrades that the player has active for that board.
    std::vector<std::string> upgrades = sceneBoard && _visualInfo->BoardUpgrades()
                                            ? *_visualInfo->BoardUpgrades()
                                            : AppManagers::Boards().GetBoardActiveUpgrades(board);
    info->Graphics()->ReloadCharacter(character, board, std::move(upgrades));
}

}  // namespace Brantel::Vovezur
