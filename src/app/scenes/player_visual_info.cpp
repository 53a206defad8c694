/*
 * Works out which character, board and upgrades a scene shows. A record attached to the scene may
 * set the character, the board or both, and the player's selection fills in what it leaves open.
 * Changes to a record raise events, so a running scene can follow them.
 */
#include "app/scenes/player_visual_info.h"

#include "app/app_managers.h"
#include "app/scenes/scene_context.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"

namespace Brantel::Vovezur {

Shared<PlayerVisualInfo> PlayerVisualInfo::FromCharacter(CharacterOutfitIdentifier character) {
    const auto info = MakeShared<PlayerVisualInfo>();
    info->AddCharacter(std::move(character));
    return info;
}

Shared<PlayerVisualInfo> PlayerVisualInfo::FromCharacter(std::string characterId, std::string skinId) {
    return FromCharacter(CharacterOutfitIdentifier(std::move(characterId), std::move(skinId)));
}

Shared<PlayerVisualInfo> PlayerVisualInfo::FromBoard(BoardUpgradeIdentifier board, Upgrades upgrades) {
    const auto info = MakeShared<PlayerVisualInfo>();
    info->AddBoard(std::move(board), std::move(upgrades));
    return info;
}

Shared<PlayerVisualInfo> PlayerVisualInfo::FromCharacterAndBoard(CharacterOutfitIdentifier character,
                                                                 BoardUpgradeIdentifier board, Upgrades upgrades) {
    const auto info = FromBoard(std::move(board), std::move(upgrades));
    info->AddCharacter(std::move(character));
    return info;
}

// Each part falls back on its own: a record with just a character gives that character, the
// selected board and that board's active upgrades.
PlayerVisuals PlayerVisualInfo::GetPlayerVisualsFromScene(Ref<SceneContext> scene) {
    const Shared<PlayerVisualInfo> info = scene ? scene->GetInfo<PlayerVisualInfo>() : nullptr;
    PlayerVisuals visuals;
    visuals.Character =
        info && info->HasCharacter() ? info->Character() : AppManagers::Characters().SelectedCharacter();
    visuals.BoardId = info && info->HasBoard() ? info->Board().Board : AppManagers::Boards().SelectedBoard();
    // Needs `BoardId` from above. A record that names a board but no upgrades gets the active
    // upgrades of its own board, not of the selected one; an empty list is kept as it is.
    visuals.Upgrades = info && info->BoardUpgrades() ? *info->BoardUpgrades()
                                                     : AppManagers::Boards().GetBoardActiveUpgrades(visuals.BoardId);
    return visuals;
}

void PlayerVisualInfo::AddCharacter(CharacterOutfitIdentifier character) {
    _hasCharacter = true;
    _characterIdentifer = std::move(character);
    // Raised after the fields are stored, so a listener that reads the record sees the new
    // character.
    OnCharacterChanged(_characterIdentifer);
}

// Replaces board and upgrades together, so upgrades from an earlier board do not carry over.
void PlayerVisualInfo::AddBoard(BoardUpgradeIdentifier board, Upgrades upgrades) {
    _hasBoard = true;
    _boardIdentifer = std::move(board);
    _boardUpgrades = std::move(upgrades);
    OnBoardChanged(_boardIdentifer, _boardUpgrades);
}

}  // namespace Brantel::Vovezur
