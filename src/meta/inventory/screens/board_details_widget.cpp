/*
 * Shows one board on a menu character, with a button for the plain board and one for each upgrade.
 * Enabling the widget loads the selected character, then the board onto it, and only then shows
 * the model. The board on show may be null, so nearly every step checks for it. Pressing a button
 * chooses between the player's active upgrades and a preview of one not owned. While the widget is
 * enabled, events from the boards manager repopulate it or update the model after an upgrade
 * changes.
 */
#include "meta/inventory/screens/board_details_widget.h"

#include "messaging/notifications/breadcrumb_notification_node.h"

#include <algorithm>

#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "core/localization/localized_texts.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/screens/item_action_buttons.h"
#include "meta/inventory/screens/skin_buttons.h"
#include "meta/progress/score_multiplier_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "presentation/boards/board_controller.h"
#include "presentation/boards/menu_board_controller.h"
#include "presentation/character/outfit_configs.h"
#include "presentation/menu/menu_character.h"
#include "privacy/localization/localization_helper.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(BoardDetailsWidget) {
    FIELD(_characterModel);
    FIELD(_upgradeNameText);
    FIELD(_upgradeNameGroup);
}

Shared<SkinnableItem> BoardDetailsWidget::Item() const {
    return _boardMetaData;
}

// Null clears the board, but an item that is not a board leaves the former one in place.
void BoardDetailsWidget::SetItem(Shared<SkinnableItem> item) {
    if (!item) {
        _boardMetaData = nullptr;
    } else if (Shared<AvailableBoard> board = item.As<AvailableBoard>()) {
        _boardMetaData = std::move(board);
    }
}

// The model follows only once its character is loaded; until then the load callbacks decide when
// it appears.
void BoardDetailsWidget::SetVisible(bool visible) {
    SkinnableItemDetailsWidget::SetVisible(visible);
    if (_characterLoaded) _characterModel->SetVisible(visible);
}

// The model's object is activated before the load is asked for. The handlers are added under this
// widget as owner, which is how OnDisabled finds them again.
void BoardDetailsWidget::OnEnabled() {
    SkinnableItemDetailsWidget::OnEnabled();
    _characterModel->GetObject().SetActive(true);
    if (_boardMetaData) LoadAndShowItem();
    BoardsManager& boards = AppManagers::Boards();
    boards.OnBoardUpgradeStateChanged.Add(this, &BoardDetailsWidget::HandleUpgradeStateChanged);
    boards.OnBoardAdded.Add(this, [this](const BoardUpgradeIdentifier&, RewardOrigin) { Populate(); });
    boards.OnBoardUpgradeAdded.Add(this, [this](const BoardUpgradeIdentifier&, RewardOrigin) { Populate(); });
}

void BoardDetailsWidget::OnDisabled() {
    SkinnableItemDetailsWidget::OnDisabled();
    _upgradeNameText->Clean();
    // Forgetting the character makes the next enabling load it again, even if the selection has
    // not changed.
    _characterLoaded = false;
    SetLoaded(false);
    _characterModel->CleanLoadRequest();
    _characterModel->GetObject().SetActive(false);
    // The managers can be gone when the app closes, so the widget's own cleanup comes first and
    // the handlers are removed only if the managers still exist.
    if (!AppManagers::HasInstance()) return;
    BoardsManager& boards = AppManagers::Boards();
    boards.OnBoardUpgradeStateChanged.RemoveAll(this);
    boards.OnBoardAdded.RemoveAll(this);
    boards.OnBoardUpgradeAdded.RemoveAll(this);
}

bool BoardDetailsWidget::IsFavoriteItem(std::string_view itemId) const {
    return AppManagers::Boards().IsFavoriteBoard(itemId);
}

void BoardDetailsWidget::HandleFavoriteButtonClicked() {
    if (!_boardMetaData || !_favoriteButton) return;
    // The button shows the state that the toggle returns, so it can't drift from the manager's
    // record.
    _favoriteButton->SetFavorite(AppManagers::Boards().ToggleFavoriteBoard(_boardMetaData->AsIdentifier()));
}

void BoardDetailsWidget::Populate() {
    // The flag asks the next SelectAndPlayIntroAnimation to force the intro.
    _forcePlayAnimationIntro = true;
    ClearSelectedSkinButton();
    SkinnableItemDetailsWidget::Populate();
}

// 0 without a board. The default upgrade is passed only to complete the identifier.
int BoardDetailsWidget::GetCrewMultiplierForItem() const {
    if (!_boardMetaData) return 0;
    // The same for every upgrade of the board.
    return AppManagers::ScoreMultiplier().GetBoardCrewMultiplier(
        BoardUpgradeIdentifier(_boardMetaData->ID(), BoardUpgradeIdentifier::DefaultBoardUpgrade));
}

void BoardDetailsWidget::BuildSkinButton(NonConsumableItemSkinButton& button, int index) {
    auto* upgradeButton = dynamic_cast<BoardUpgradeButtonWidget*>(&button);
    if (upgradeButton == nullptr || !_boardMetaData) return;
    const BoardData& data = *_boardMetaData->Data;
    const auto select = NonConsumableItemSkinButton::SelectedCallback(
        this, [this](NonConsumableItemSkinButton& pressed) { HandleSkinButtonSelected(pressed); });
    // Button 0 is the plain board, which has no record among the upgrades. It is always on and
    // never locked, and nothing about it shows as purchased.
    if (index == 0) {
        upgradeButton->SetData(BoardUpgradeIdentifier::DefaultBoardUpgrade, data.DefaultVariation.Get(), select);
        upgradeButton->SetUpgradePurchaseState(false);
        upgradeButton->SetUpgradeOn(true);
        upgradeButton->SetLocked(false);
        upgradeButton->UpdateButtonNotifications(data.ID, false);
        return;
    }
    // The plain board takes the first place, so button 3 stands for upgrade 2. A missing upgrade
    // leaves its button without data.
    const Shared<BoardUpgradeData> upgrade = data.GetUpgrade(index - 1);
    if (!upgrade) return;
    const bool owned = _boardMetaData->IsUpgradeOwned(upgrade->ID);
    upgradeButton->SetData(upgrade->ID, upgrade->Variation.Get(), select);
    upgradeButton->SetUpgradePurchaseState(owned);
    upgradeButton->SetUpgradeOn(_boardMetaData->IsUpgradeOn(upgrade->ID));
    // Upgrades stay locked until the board itself is owned, whatever their own state.
    upgradeButton->SetLocked(!_boardMetaData->IsOwned());
    upgradeButton->UpdateButtonNotifications(data.ID, owned);
}

// Brings the buttons in line with what is owned now without building them again. The action button
// gets the selected skin first, and the animation comes last.
void BoardDetailsWidget::Refresh() {
    _actionButton->SetSelectedSkin(_selectedSkin);
    HideEventAndPromotionElements();
    TryShowCollectionButton();
    // Bundles are offered only for a skin that the player lacks.
    if (_boardMetaData && !_boardMetaData->IsSkinOwned(_selectedSkin)) TryShowBundleButtons();
    if (_boardMetaData) UpdateMultipliers(ItemSkinIdentifier::FromIds(_boardMetaData->ID(), _selectedSkin));
    const auto& buttons = SkinButtons();
    // The plain board's button first: its badge says whether the board itself is owned.
    if (_boardMetaData && !buttons.empty() && buttons[0]) {
        if (const auto& node = buttons[0]->NotificationNode()) node->CheckForNotifications();
        buttons[0]->UpdateButtonNotifications(_boardMetaData->ID(),
                                              AppManagers::Boards().IsOwned(_boardMetaData->AsIdentifier()));
    }
    // The same shift by one as in BuildSkinButton: three buttons cover the plain board and
    // upgrades 0 and 1.
    for (int index = 1; _boardMetaData && index < std::ssize(buttons); ++index) {
        const Shared<BoardUpgradeData> upgrade = _boardMetaData->Data->GetUpgrade(index - 1);
        if (!upgrade || !buttons[index]) continue;
        buttons[index]->SetLocked(!_boardMetaData->IsOwned());
        buttons[index]->UpdateButtonNotifications(_boardMetaData->ID(), _boardMetaData->IsUpgradeOwned(upgrade->ID));
    }
    SelectAndPlayIntroAnimation();
}

// Loading runs in two stages, character then board, and the second starts from the first one's
// callback. A failure in either hides the model and reports the loading as completed without
// success.
void BoardDetailsWidget::LoadAndShowItem() {
    SkinnableItemDetailsWidget::LoadAndShowItem();
    SetLoaded(false);
    if (!_boardMetaData) return;
    NotifyLoadingStarted();
    const CharacterOutfitIdentifier selected = AppManagers::Characters().SelectedCharacter();
    // A character already on the model is kept and only the board is loaded. The comparison treats
    // an empty outfit as "default", so that difference alone causes no reload.
    if (_characterLoaded && _loadedCharacter == selected) return LoadBoard();
    _loadedCharacter = selected;
    _characterModel->LoadAndShowCharacter(selected.Character, selected.Outfit, OutfitVisualMode::Menu, false,
                                          {this, [this] { LoadBoard(); }}, {this, [this] {
                                                                                // Cleared so that the next attempt loads the
                                                                                // character again instead of going straight to the
                                                                                // board.
                                                                                _characterLoaded = false;
                                                                                SetModelVisible(false);
                                                                                NotifyLoadingCompleted(false);
                                                                            }});
}

// Reached from the character's callback or directly when the character is kept. The model is
// hidden so that it is not seen with the former board while the new one loads.
void BoardDetailsWidget::LoadBoard() {
    _characterLoaded = true;
    SetModelVisible(false);
    // The board may have been cleared while the character was loading.
    if (!_boardMetaData) return;
    // Every upgrade is requested with the board, so ShowBoardWithUpgrades can change the set later
    // without asking for another load.
    _characterModel->LoadHoverboard(_boardMetaData->ID(), _boardMetaData->Data->GetAllUpgradeIds(),
                                    {this, [this] { OnBoardLoaded(); }}, {this, [this] { OnLoadFailed(); }});
}

void BoardDetailsWidget::OnBoardLoaded() {
    SetModelVisible(true);
    SetLoaded(true);
    _actionButton->SetSelectedSkin(_selectedSkin);
    NotifyLoadingCompleted(true);
    // The pressed button has the last word on the skin; the stored selection serves when no button
    // is selected.
    const Ref<NonConsumableItemSkinButton> selected = SelectedSkinButton();
    const std::string skin = selected ? selected->SkinId() : _selectedSkin;
    // A plain or owned skin shows the upgrades that are active on the board. One not owned is
    // previewed alone, so choosing "c" shows just "c", without the active ones.
    IsActiveSkin(skin) ? ShowWithActiveUpgrades() : ShowBoardWithUpgrades({skin});
    _characterModel->PrepareForHoverboardPreview();
    SelectAndPlayIntroAnimation();
}

void BoardDetailsWidget::OnLoadFailed() {
    SetModelVisible(false);
    SetLoaded(false);
    NotifyLoadingCompleted(false);
}

void BoardDetailsWidget::CleanupLoadedItem() {
    SetModelVisible(false);
    SetLoaded(false);
}

void BoardDetailsWidget::SetModelVisible(bool visible) {
    // The offset is applied again at each call, so a changed YOffset takes effect the next time
    // the model is shown or hidden.
    _characterModel->GetTransform().SetLocalPosition({0, YOffset(), 0});
    _characterModel->SetVisible(visible);
}

// The list is kept in a member, and the model is handed that member, not the argument that was
// moved from.
void BoardDetailsWidget::ShowBoardWithUpgrades(std::vector<std::string> upgrades) {
    _shownUpgrades = std::move(upgrades);
    _characterModel->ShowHoverboardWithUpgrades(_shownUpgrades);
}

void BoardDetailsWidget::ShowWithActiveUpgrades() {
    if (_boardMetaData) ShowBoardWithUpgrades(_boardMetaData->GetActiveUpgrades());
}

void BoardDetailsWidget::SelectAndPlayIntroAnimation() {
    if (const Ref<MenuBoardController> board = _characterModel->BoardController()) {
        _characterModel->PlayHoverboardPreviewAnimation(board->GetMenuIntroAnimation(), board->GetMenuIdleAnimation(),
                                                        _forcePlayAnimationIntro);
    }
    // The force lasts for one call; later calls leave it to the model whether the intro plays
    // again.
    _forcePlayAnimationIntro = false;
}

// Asks about ownership, not about the switch: an owned upgrade that is off counts too, and
// GetActiveUpgrades then settles what is worn.
bool BoardDetailsWidget::IsActiveSkin(const std::string& skinId) const {
    return skinId.empty() || skinId == BoardUpgradeIdentifier::DefaultBoardUpgrade ||
           (_boardMetaData && _boardMetaData->IsUpgradeOwned(skinId));
}

Shared<PlayerVisualInfo> BoardDetailsWidget::GetPhotoModeVisualInfo() const {
    if (!_boardMetaData) return nullptr;
    return PlayerVisualInfo::FromBoard(_boardMetaData->AsIdentifier(), _boardMetaData->GetActiveUpgrades());
}

std::string BoardDetailsWidget::GetLocalizedItemName() const {
    return _boardMetaData ? LocalizationHelper::GetBoardName(_boardMetaData->ID()) : std::string();
}

// The variation's own description comes first; without one, the board's description is used.
std::string BoardDetailsWidget::GetLocalizedSkinName() const {
    if (_displayedVariationData && !_displayedVariationData->Description.empty()) {
        return Translate(_displayedVariationData->Description);
    }
    return _boardMetaData ? LocalizationHelper::GetBoardDescription(_boardMetaData->ID()) : std::string();
}

// The description label and the power name exclude each other: this needs a variation without
// power or none at all, while ShowSkinDetails shows the name group only for one with power.
bool BoardDetailsWidget::ShouldShowSkinName(const std::string& /*skinId*/) const {
    return _boardMetaData && _boardMetaData->Data->ShowDescriptionLabel &&
           (!_displayedVariationData || _displayedVariationData->PowerType == HoverboardPowerType::None);
}

void BoardDetailsWidget::ShowSkinDetails(const std::string& skinId) {
    // Set before the base is called, because GetLocalizedSkinName and ShouldShowSkinName read it.
    _displayedVariationData = _boardMetaData ? _boardMetaData->GetVariationData(skinId) : nullptr;
    const bool hasPower = _displayedVariationData && _displayedVariationData->PowerType != HoverboardPowerType::None;
    _upgradeNameGroup->SetActive(hasPower);
    if (hasPower) {
        // The text is given as a function that reads the member when it runs, by which time the
        // variation may be null; hence the second check. A variation's own name wins over the
        // general name of its power.
        _upgradeNameText->SetText([this] {
            if (!_displayedVariationData) return std::string();
            if (!_displayedVariationData->VariationName.empty()) {
                return Translate(_displayedVariationData->VariationName);
            }
            return LocalizationHelper::GetBoardPowerName(_displayedVariationData.Get());
        });
    }
    SkinnableItemDetailsWidget::ShowSkinDetails(skinId);
}

// A press on a new button changes the model and then the selection. A press on the selected one
// replays the animation for the plain board, toggles an owned upgrade, and does nothing for one
// not owned.
void BoardDetailsWidget::HandleSkinButtonSelected(NonConsumableItemSkinButton& skinButton) {
    // Taken at the start, against the button that was selected before this press.
    const bool same = SelectedSkinButton().Get() == &skinButton;
    const std::string& skin = skinButton.SkinId();
    const bool plain = skin.empty() || skin == BoardUpgradeIdentifier::DefaultBoardUpgrade;
    const bool owned = !plain && _boardMetaData && _boardMetaData->IsUpgradeOwned(skin);
    if (same) {
        if (plain) return SelectAndPlayIntroAnimation();
        if (owned) {
            // The switch goes through the action button, and only if that is the board kind.
            if (auto* button = dynamic_cast<BoardActionButtonWidget*>(_actionButton.Get()))
                button->ToggleShownUpgrade();
        }
        return;
    }
    if (plain || owned) {
        ShowWithActiveUpgrades();
    } else {
        ShowBoardWithUpgrades({skin});
    }
    SelectAndPlayIntroAnimation();
    SkinnableItemDetailsWidget::HandleSkinButtonSelected(skinButton);
}

// Finds which upgrade was just switched on, so that its own animation can be played, then updates
// the selected button and the model.
void BoardDetailsWidget::HandleUpgradeStateChanged(const BoardUpgradeIdentifier& identifier) {
    const Shared<AvailableBoard> board = AppManagers::Boards().GetBoard(identifier.Board);
    if (!board) return;
    const std::vector<std::string> active = board->GetActiveUpgrades();
    std::string added;
    // An upgrade counts as added only if the same board was remembered with at least one active
    // upgrade and now has more. From "a" to "a" and "b", removing "a" leaves "b". A first upgrade,
    // a removal or a change of board gives none.
    if (board->ID() == _previouslyDisplayedBoardID && !_previouslyDisplayedBoardID.empty() &&
        !_previouslyDisplayedBoardActiveUpgrades.empty() &&
        active.size() > _previouslyDisplayedBoardActiveUpgrades.size()) {
        std::vector<std::string> left = active;
        for (const std::string& remembered : _previouslyDisplayedBoardActiveUpgrades) {
            // One match is removed for each remembered entry, so a repeated id is counted as often
            // as it occurs.
            if (const auto found = std::ranges::find(left, remembered); found != left.end()) left.erase(found);
        }
        if (!left.empty()) added = left.front();
    }
    // Remembered before the early return below, so a change to another board also replaces the
    // basis of the next comparison.
    _previouslyDisplayedBoardID = board->ID();
    _previouslyDisplayedBoardActiveUpgrades = active;
    _lastAddedUpgrade = added;
    const Ref<NonConsumableItemSkinButton> selected = SelectedSkinButton();
    // Only a change to the board on show touches the buttons and the model: another board's change would show this
    // board with its own upgrades and play the other board's animation on it.
    if (!selected || !_boardMetaData || board->ID() != _boardMetaData->ID()) return;
    if (auto* button = dynamic_cast<BoardUpgradeButtonWidget*>(selected.Get())) {
        button->SetUpgradePurchaseState(board->IsUpgradeOwned(selected->SkinId()));
        const bool plain = selected->SkinId() == BoardUpgradeIdentifier::DefaultBoardUpgrade;
        // The plain board has no switch, so its button always shows as on.
        button->SetUpgradeOn(plain || board->IsUpgradeOn(selected->SkinId()));
    }
    ShowWithActiveUpgrades();
    SetModelVisible(true);
    // Without an added upgrade, the model is asked for its preview animation with no upgrade
    // named.
    if (_lastAddedUpgrade.empty()) {
        _characterModel->PlayHoverboardPreviewAnimation();
    } else {
        _characterModel->PlayHoverboardPreviewAnimation(_lastAddedUpgrade);
    }
    // The badge is checked last, after the button and the model show the new state.
    if (const auto& node = selected->NotificationNode()) node->CheckForNotifications();
}

}  // namespace Brantel::Vovezur
