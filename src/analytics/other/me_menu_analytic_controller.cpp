/*
 * Turns change notifications from the boards and characters managers into collectible events. The
 * handlers are attached when the component is enabled and detached when it is disabled. Each one,
 * unless it returns early, ends in LogCollectibleAction, which refills one shared event and hands
 * it to the analytics manager. The remembered character id links the outfit and selection
 * handlers, so that an outfit change is not logged a second time as a selection.
 */
#include "analytics/other/me_menu_analytic_controller.h"

#include "analytics/analytics_manager.h"
#include "app/app_managers.h"
#include "meta/inventory/boards/available_board.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(MeMenuAnalyticController) {}

void MeMenuAnalyticController::OnCreated() {
    // Gives the selection handler something to compare with: a first notification about the
    // character already in use is then dropped instead of being logged as a new selection.
    _selectedCharacterId = AppManagers::Characters().SelectedCharacter().Character;
}

void MeMenuAnalyticController::OnEnabled() {
    // Each subscription made here has its RemoveAll in OnDisabled, so a new one must be added in
    // both places.
    BoardsManager& boards = AppManagers::Boards();
    boards.OnBoardUpgradeAdded.Add(this, &MeMenuAnalyticController::OnBoardUpgradeAdded);
    boards.OnFavoriteBoardChanged.Add(this, &MeMenuAnalyticController::OnBoardFavoriteChanged);
    boards.OnSelectedBoardChanged.Add(this, &MeMenuAnalyticController::OnSelectedBoardChanged);
    boards.OnBoardUpgradeStateChanged.Add(this, &MeMenuAnalyticController::OnBoardUpgradeStateChanged);
    CharactersManager& characters = AppManagers::Characters();
    characters.OnOutfitAdded.Add(this, &MeMenuAnalyticController::OnOutfitAdded);
    characters.OnFavoriteCharacterChanged.Add(this, &MeMenuAnalyticController::OnCharacterFavoriteChanged);
    characters.OnSelectedCharacterChanged.Add(this, &MeMenuAnalyticController::OnSelectedCharacterChanged);
    characters.OnCharacterOutfitChanged.Add(this, &MeMenuAnalyticController::OnCharacterOutfitChanged);
}

void MeMenuAnalyticController::OnDisabled() {
    // Once the managers no longer exist there is nothing to unsubscribe from, and the accessors
    // below must not be reached.
    if (!AppManagers::HasInstance()) return;
    BoardsManager& boards = AppManagers::Boards();
    boards.OnBoardUpgradeAdded.RemoveAll(this);
    boards.OnFavoriteBoardChanged.RemoveAll(this);
    boards.OnSelectedBoardChanged.RemoveAll(this);
    boards.OnBoardUpgradeStateChanged.RemoveAll(this);
    CharactersManager& characters = AppManagers::Characters();
    characters.OnOutfitAdded.RemoveAll(this);
    characters.OnFavoriteCharacterChanged.RemoveAll(this);
    characters.OnSelectedCharacterChanged.RemoveAll(this);
    characters.OnCharacterOutfitChanged.RemoveAll(this);
}

void MeMenuAnalyticController::OnCharacterFavoriteChanged(const CharacterOutfitIdentifier& id, bool isFavorite) {
    LogCollectibleAction(id, CollectibleAnalyticType::Character,
                         isFavorite ? CollectibleAnalyticAction::Favorite : CollectibleAnalyticAction::Unfavorited);
}

void MeMenuAnalyticController::OnBoardFavoriteChanged(const BoardUpgradeIdentifier& id, bool isFavorite) {
    LogCollectibleAction(id, CollectibleAnalyticType::Board,
                         isFavorite ? CollectibleAnalyticAction::Favorite : CollectibleAnalyticAction::Unfavorited);
}

void MeMenuAnalyticController::OnSelectedCharacterChanged(const CharacterOutfitIdentifier& id) {
    // An outfit change of the current courier was reported as such just before.
    if (id.Character == _selectedCharacterId) return;
    // Going from character A to B and back to A logs two selections, while a repeated notification
    // for B logs only the first.
    _selectedCharacterId = id.Character;
    LogCollectibleAction(id, CollectibleAnalyticType::Character, CollectibleAnalyticAction::Selected);
}

void MeMenuAnalyticController::OnSelectedBoardChanged(const Shared<AvailableBoard>& board) {
    // A change to no board has no identifier to report, so nothing is logged.
    if (!board) return;
    LogCollectibleAction(board->AsIdentifier(), CollectibleAnalyticType::Board, CollectibleAnalyticAction::Selected);
}

void MeMenuAnalyticController::OnOutfitAdded(const CharacterOutfitIdentifier& id, RewardOrigin) {
    LogCollectibleAction(id, CollectibleAnalyticType::Character, CollectibleAnalyticAction::Upgraded);
}

void MeMenuAnalyticController::OnBoardUpgradeAdded(const BoardUpgradeIdentifier& id, RewardOrigin) {
    LogCollectibleAction(id, CollectibleAnalyticType::Board, CollectibleAnalyticAction::Upgraded);
}

void MeMenuAnalyticController::OnCharacterOutfitChanged(const CharacterOutfitIdentifier& id) {
    // Stored before the selection notification arrives, so that OnSelectedCharacterChanged finds
    // equal ids and returns.
    _selectedCharacterId = id.Character;
    LogCollectibleAction(id, CollectibleAnalyticType::Character, CollectibleAnalyticAction::ChangeAttribute);
}

void MeMenuAnalyticController::OnBoardUpgradeStateChanged(const BoardUpgradeIdentifier& id) {
    LogCollectibleAction(id, CollectibleAnalyticType::Board, CollectibleAnalyticAction::ChangeAttribute);
}

// Character and board identifiers both come in through their common interface, so the type
// argument is what tells them apart in the event. The event object is reused, so its contents last
// only until the next action is logged.
void MeMenuAnalyticController::LogCollectibleAction(const IItemSkinIdentifier& id, CollectibleAnalyticType type,
                                                    CollectibleAnalyticAction action) {
    _collectibleActionEvent.Configure(type, id.ItemId(), id.SkinId(), action);
    AppManagers::Analytics().LogEvent(_collectibleActionEvent);
}

}  // namespace Brantel::Vovezur
