#pragma once

#include <optional>
#include "app/scenes/scene_data.h"
#include "meta/inventory/item_identifiers.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"

namespace Brantel::Vovezur {

class SceneContext;

/// The character and the board that a scene shows.
struct PlayerVisuals {
    CharacterOutfitIdentifier Character;
    std::string BoardId;
    std::vector<std::string> Upgrades;
};

/// Makes a scene show another character or board than the player's selection. It may change while the scene runs.
class PlayerVisualInfo final : public DefaultSceneInfo {
public:
    /// Nothing stands for the upgrades that the player has switched on; an empty list for none.
    using Upgrades = std::optional<std::vector<std::string>>;

    static Shared<PlayerVisualInfo> FromCharacter(CharacterOutfitIdentifier character);
    static Shared<PlayerVisualInfo> FromCharacter(std::string characterId, std::string skinId);
    static Shared<PlayerVisualInfo> FromBoard(BoardUpgradeIdentifier board, Upgrades upgrades);
    static Shared<PlayerVisualInfo> FromCharacterAndBoard(CharacterOutfitIdentifier character,
                                                          BoardUpgradeIdentifier board, Upgrades upgrades);

    /// What the scene's record sets, and the player's selection for the rest. The scene may be null.
    static PlayerVisuals GetPlayerVisualsFromScene(Ref<SceneContext> scene);

    /// These raise their event even when nothing changes.
    void AddCharacter(CharacterOutfitIdentifier character);
    void AddBoard(BoardUpgradeIdentifier board, Upgrades upgrades);
    void AddBoard(const BoardUpgradeIdentifier& board) { AddBoard(board, board.Upgrades()); }

    bool HasCharacter() const { return _hasCharacter; }
    const CharacterOutfitIdentifier& Character() const { return _characterIdentifer; }
    bool HasBoard() const { return _hasBoard; }
    const BoardUpgradeIdentifier& Board() const { return _boardIdentifer; }
    const Upgrades& BoardUpgrades() const { return _boardUpgrades; }

    Event<CharacterOutfitIdentifier> OnCharacterChanged;
    Event<BoardUpgradeIdentifier, Upgrades> OnBoardChanged;

private:
    bool _hasCharacter = false;
    CharacterOutfitIdentifier _characterIdentifer;
    bool _hasBoard = false;
    BoardUpgradeIdentifier _boardIdentifer;
    Upgrades _boardUpgrades;
};

}  // namespace Brantel::Vovezur
