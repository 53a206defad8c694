/*
 * Lets the player pick a character or a board from the list a challenge allows. Preparing it sets
 * up both crew buttons, then chooses the kind to select and stores it in `_currentState`, which
 * decides the grid and details widget that later calls work on. `ShowSelection` picks a starting
 * item, builds the grid around it and shows the grid's highlighted item in the details. From then
 * on cell clicks move the highlight and the details together, and the end of the challenge removes
 * the slice.
 */
#include "meta/inventory/screens/select_crew_slice.h"

#include <algorithm>

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/schemas/challenge_widget_color_schema.h"
#include "meta/challenges/screens/travel/challenge_travel_widgets.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/screens/board_details_widget.h"
#include "meta/inventory/screens/crew_action_buttons.h"
#include "meta/inventory/screens/item_details_widgets.h"
#include "meta/inventory/screens/skinnable_item_grid.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(SelectCrewSlice) {
    FIELD(_characterGrid);
    FIELD(_boardGrid);
    FIELD(_characterDetailsWidget);
    FIELD(_boardDetailsWidget);
    FIELD(_characterCrewActionButton);
    FIELD(_boardCrewActionButton);
    // The optional references from here to `_eventIconLoader` are tested before use. The grids,
    // details widgets and action buttons above are used unchecked, so they have to be assigned.
    FIELD(_headerText, OptionalReference());
    FIELD(_colorReceiver, OptionalReference());
    FIELD(_stagesIndicator, OptionalReference());
    FIELD(_eventIconRoot, OptionalReference());
    FIELD(_eventIconLoader, OptionalReference());
    FIELD(_gridParts);
    FIELD(_showGridWhenSingleElement);
    FIELD(_yOffset);
}

namespace {

// Ignores case, so "Nova" is found in a list that holds "nova".
bool Contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::any_of(ids,
                               [id](const std::string& entry) { return Strings::CompareIgnoreCase(entry, id) == 0; });
}

}  // namespace

// Any state but `SelectingCharacter` gives the board side, `Default` included.
Ref<SkinnableItemGrid> SelectCrewSlice::CurrentGrid() const {
    if (_currentState == State::SelectingCharacter) return _characterGrid;
    return _boardGrid;
}

Ref<SkinnableItemDetailsWidget> SelectCrewSlice::CurrentDetailsWidget() const {
    if (_currentState == State::SelectingCharacter) return _characterDetailsWidget;
    return _boardDetailsWidget;
}

void SelectCrewSlice::OnPrepare(SelectCrewStateInfo& stateInfo) {
    _characterGrid->OnCellClicked.Add(this, &SelectCrewSlice::HandleCellClicked);
    _boardGrid->OnCellClicked.Add(this, &SelectCrewSlice::HandleCellClicked);
    AppManagers::Boards().OnBoardAdded.Add(this, &SelectCrewSlice::HandleBoardAdded);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &SelectCrewSlice::OnGameDataProcessed);
    // Both buttons are set up through their shared base, whichever of them is shown afterwards.
    for (CrewButtonParts* button : {static_cast<CrewButtonParts*>(_characterCrewActionButton.Get()),
                                    static_cast<CrewButtonParts*>(_boardCrewActionButton.Get())}) {
        button->HandleTravel = stateInfo.HandleCrewSelected;
        button->ChallengeID = stateInfo.ChallengeId;
        button->SetChallengeRequirements(stateInfo.ChallengeRequirements);
        button->SetChallengeUIData(stateInfo.UIData);
    }
    _uiData = stateInfo.UIData;
    _challengeInstance = AppManagers::Challenges().GetChallenge(stateInfo.ChallengeId);
    if (_challengeInstance && _stagesIndicator) _stagesIndicator->Initialize(_challengeInstance, false);
    // The icon needs a challenge, its UI data and a sprite name; lacking any of these, the whole
    // root is hidden rather than left with an empty image.
    if (_eventIconRoot) {
        const bool shown = _challengeInstance && _uiData && !_uiData->SelectionScreenSprite.empty();
        _eventIconRoot->SetActive(shown);
        if (shown && _eventIconLoader) _eventIconLoader->Request(_uiData->SelectionScreenSprite);
    }
    // Characters win when both lists are filled. With both empty the state stays `Default`,
    // nothing is selected and `HandleBoardAdded` does nothing.
    _currentState = State::Default;
    if (!stateInfo.Characters.empty()) {
        _currentState = State::SelectingCharacter;
        ShowSelection(true);
    } else if (!stateInfo.Boards.empty()) {
        _currentState = State::SelectingBoard;
        ShowSelection(false);
    }
}

// `_currentState` must already match the argument, because the grid and details widget further
// down are chosen by the state and not by `characters`.
void SelectCrewSlice::ShowSelection(bool characters) {
    _itemIds = characters ? _stateInfo->Characters : _stateInfo->Boards;
    _boardGrid->GetObject().SetActive(!characters);
    _boardDetailsWidget->SetVisible(!characters);
    _boardCrewActionButton->GetObject().SetActive(!characters);
    _characterGrid->GetObject().SetActive(characters);
    _characterDetailsWidget->SetVisible(characters);
    _characterCrewActionButton->GetObject().SetActive(characters);

    ItemSkinIdentifier defaultItem("");
    if (characters) {
        // The starting item is the player's selected character if the list allows it, else the
        // first available one from the list, else the list's first entry. With "a" selected and
        // the list "b", "c", the manager is asked first, and "b" is taken if it returns an empty
        // id.
        const CharacterOutfitIdentifier selected = AppManagers::Characters().SelectedCharacter();
        CharacterOutfitIdentifier chosen =
            Contains(_itemIds, selected.Character)
                ? selected
                : AppManagers::Characters().GetFirstAvailableCharacterIdentifier(_itemIds);
        if (chosen.Character.empty() && !_itemIds.empty()) chosen = CharacterOutfitIdentifier(_itemIds.front());
        defaultItem = ItemSkinIdentifier(chosen.Character, chosen.Outfit);
    } else {
        // Same three steps as for characters, except that the manager gives the selection as a
        // plain id, which `FromID` turns into a board and upgrade.
        const std::string selected = AppManagers::Boards().SelectedBoard();
        BoardUpgradeIdentifier chosen = Contains(_itemIds, selected)
                                            ? BoardUpgradeIdentifier::FromID(selected)
                                            : AppManagers::Boards().GetFirstAvailableBoardIdentifier(_itemIds);
        if (chosen.Board.empty() && !_itemIds.empty()) chosen = BoardUpgradeIdentifier::FromID(_itemIds.front());
        defaultItem = ItemSkinIdentifier(chosen.Board, chosen.Upgrade);
    }

    // Both callers pass a non-empty list, so this hides the grid only for a single entry, unless
    // the field asks for it even then.
    const bool showGrid = _itemIds.size() >= 2 || _showGridWhenSingleElement;
    for (const Ref<SceneObject>& part : _gridParts) {
        if (part) part->SetActive(showGrid);
    }
    const Ref<SkinnableItemDetailsWidget> details = CurrentDetailsWidget();
    const Shared<ChallengeInstanceData> challenge = _challengeInstance;
    // A staged challenge doubles the offset: 40 becomes 80. Without the grid the details stay at 0
    // in either case.
    const float offset = challenge && challenge->IsStagedChallenge() ? 2 * _yOffset : _yOffset;
    details->SetYOffset(showGrid ? offset : 0);
    details->SetVisible(true);

    const Ref<SkinnableItemGrid> grid = CurrentGrid();
    // Filter, sorter and highlight are given to the grid before `BuildGrid`. Both functions read
    // `_itemIds` when they are called, not a copy made here.
    grid->SetFilter([this](const SkinnableItem& item) { return Contains(_itemIds, item.ID()); });
    grid->SetSorter([this](const SkinnableItem& a, const SkinnableItem& b) {
        const auto position = [this](const std::string& id) {
            const auto found = std::ranges::find(_itemIds, id);
            return found == _itemIds.end() ? -1 : static_cast<int>(found - _itemIds.begin());
        };
        // Keeps the order of the challenge's list: for "c", "a", "b", comparing "a" with "b" gives
        // 1 - 2 = -1, which puts "a" first.
        return position(a.ID()) - position(b.ID());
    });
    grid->SetHighlightedItem(defaultItem, false);
    // Built even when the grid is hidden, because the details below take their item from the
    // grid's highlight.
    grid->BuildGrid(showGrid);
    if (const Shared<SkinnableItem> highlighted = grid->GetHighlightedItem()) {
        details->DisplayItem(highlighted, defaultItem.SkinId(), false, false, true);
    }
    if (_headerText) {
        // The text is given as a function that holds the challenge itself, so each evaluation
        // reads its state at that moment. A completed and claimed challenge comes first, then the
        // stage, then the plain header for the kind being selected.
        _headerText->SetText([characters, challenge] {
            if (challenge && challenge->IsCompleteAndClaimed())
                return Translate("ui.challengeCity.event_completed_header");
            if (challenge && challenge->GetHighestGroupId() > 0) {
                const std::string stage =
                    fmt::format(BackslashFormat, challenge->LastSeenGroupId + 1, challenge->GetHighestGroupId() + 1);
                return AppManagers::Localization().FormatString("ui.challenge.stage", stage);
            }
            return Translate(characters ? "ui.challenge.selection_header_character"
                                        : "ui.challenge.selection_header_board");
        });
    }
    if (_colorReceiver && _uiData && !_uiData->HeaderColorSchema.empty()) {
        _colorReceiver->ApplySchema(_uiData->HeaderColorSchema);
    }
}

void SelectCrewSlice::HandleBoardAdded(const BoardUpgradeIdentifier&, RewardOrigin) {
    // A board bought here switches to its owned state at once.
    if (_currentState != State::SelectingBoard) return;
    if (const Shared<SkinnableItem> shown = _boardDetailsWidget->Item()) {
        // Fetches the board again by id, so the details get what the manager holds after the
        // purchase, and keeps the skin being looked at. Whichever board was added, the one on
        // display is refreshed.
        if (const Shared<AvailableBoard> board = AppManagers::Boards().GetBoard(shown->ID())) {
            _boardDetailsWidget->DisplayItem(board, _boardDetailsWidget->SelectedSkin(), true, false, true);
        }
    }
}

// Runs after game data has been processed. A slice opened without a known challenge is not removed
// here.
void SelectCrewSlice::OnGameDataProcessed() {
    // A challenge that has ended takes its crew selection with it.
    if (_challengeInstance && !AppManagers::Challenges().IsRunning(*_challengeInstance))
        NavigationManager::Instance().RemoveMe(this);
}

// A cell without an item is ignored. Highlight and details are set from the same cell, so the grid
// and the details widget agree on the item.
void SelectCrewSlice::HandleCellClicked(SkinnableItemGridCell& cell) {
    if (!cell.Item()) return;
    CurrentGrid()->SetHighlightedItem(cell.DisplayedItemIdentifier(), true);
    CurrentDetailsWidget()->DisplayItem(cell.Item(), cell.DisplayedSkinId(), false, false, true);
}

void SelectCrewSlice::PrepareHide() {
    ComposedPopupSliceOf::PrepareHide();
    Unsubscribe();
}

// Mirrors the four subscriptions made in `OnPrepare`; one added there needs its removal here, or
// it would still call into this slice after hiding.
void SelectCrewSlice::Unsubscribe() {
    _characterGrid->OnCellClicked.RemoveAll(this);
    _boardGrid->OnCellClicked.RemoveAll(this);
    // The boards manager is reached through `AppManagers`, so this removal is skipped once that
    // instance is gone.
    if (AppManagers::HasInstance()) AppManagers::Boards().OnBoardAdded.RemoveAll(this);
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
