/*
 * Shows one character or board in the matching details widget and closes the popup once the item
 * it was opened for has been bought. Preparing it hides both widgets, picks one by the item's
 * runtime type, then subscribes to the managers and the reward views. A purchase only raises
 * `_autoClose`, and the end of the reward views turns that flag into a back navigation. Hiding
 * takes the subscriptions down again and puts the top bar's event coins away.
 */
#include "meta/inventory/screens/item_purchase_popup.h"

#include "app/app_managers.h"
#include "core/systems/scene_systems.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/screens/item_details_widgets.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/wallet/currency_type.h"
#include "meta/widgets/top_menu_bar.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/world.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {

DESCRIBE(SkinnableItemPurchasePopup) {
    FIELD(_characterWidget);
    FIELD(_boardWidget);
    // When false, `OnItemAdded` ignores purchases, so the popup stays open until something else
    // closes it.
    FIELD(_autoCloseOnPurchase);
}

void SkinnableItemPurchasePopup::OnPrepare(SkinnableItemPurchasePopupStateInfo& stateInfo) {
    // State is reset ahead of the early returns below, so an empty or unsupported item leaves both
    // widgets hidden and no flag from an earlier showing.
    _rewardViewSystem = GetSystem<RewardViewSystem>();
    _characterWidget->SetVisible(false);
    _boardWidget->SetVisible(false);
    _autoClose = false;
    _shownWidget = nullptr;
    _showCollectionInfo = false;
    _currentItem = stateInfo.Item;
    if (!_currentItem) return;
    // This resolved id is what `OnItemAdded` compares with, so an empty request has to become the
    // id of skin 0 here.
    _selectedSkin = stateInfo.SelectedSkinId.empty() ? _currentItem->GetSkinId(0) : stateInfo.SelectedSkinId;
    const bool isBoard = dynamic_cast<const AvailableBoard*>(_currentItem.Get()) != nullptr;
    const bool isCharacter = dynamic_cast<const AvailableCharacter*>(_currentItem.Get()) != nullptr;
    if (!isBoard && !isCharacter) {
        Diagnostics::Error("Item not supported " + _currentItem->ID());
        return;
    }
    SkinnableItemDetailsWidget& widget = isBoard ? *_boardWidget : *_characterWidget;
    widget.SetVisible(true);
    widget.DisplayItem(_currentItem, _selectedSkin, false, stateInfo.AllowSelect, stateInfo.AllowSkins);
    _shownWidget = Ref<SkinnableItemDetailsWidget>(&widget);
    _showCollectionInfo = stateInfo.ShowCollectionInfo;
    UpdateEventCoinsCounter(stateInfo.SelectedSkinId);
    // Reached only with a supported item, which is why `OnSelectedItemChanged` can use
    // `_currentItem` without a null check.
    if (_rewardViewSystem) _rewardViewSystem->OnLastRewardShown.Add(this, [this] { HandleLastRewardShown(); });
    CharactersManager& characters = AppManagers::Characters();
    BoardsManager& boards = AppManagers::Boards();
    // The flag records which manager raised the event, since the identifier alone does not say
    // whether it names a character or a board.
    const auto character = [this](const CharacterOutfitIdentifier& identifier, RewardOrigin) {
        OnItemAdded(identifier, true);
    };
    const auto board = [this](const BoardUpgradeIdentifier& identifier, RewardOrigin) {
        OnItemAdded(identifier, false);
    };
    characters.OnCharacterAdded.Add(this, character);
    characters.OnOutfitAdded.Add(this, character);
    boards.OnBoardAdded.Add(this, board);
    boards.OnBoardUpgradeAdded.Add(this, board);
    _characterWidget->OnSelectionSkinChanged.Add(this, &SkinnableItemPurchasePopup::OnSelectedItemChanged);
    _boardWidget->OnSelectionSkinChanged.Add(this, &SkinnableItemPurchasePopup::OnSelectedItemChanged);
}

void SkinnableItemPurchasePopup::OnSelectedItemChanged(const std::string& skinId) {
    const Shared<ProductData> product = _currentItem->GetProduct(skinId);
    ShowEventCoins(product && product->IsBuyableWith(CurrencyType::EventCoins));
}

// Unlike the check made while browsing, this one also accepts a product that is a pack of event
// coins. Without an item or a product the counter is hidden.
void SkinnableItemPurchasePopup::UpdateEventCoinsCounter(const std::string& skinId) {
    const Shared<ProductData> product = _currentItem ? _currentItem->GetProduct(skinId) : nullptr;
    ShowEventCoins(product && product->IsBuyableWithOrPackOfEventCoins());
}

void SkinnableItemPurchasePopup::ShowEventCoins(bool show) {
    // The top bar lives in the shared scene, and only one stands at a time.
    if (const Ref<TopMenuBar> bar = World::FindFirst<TopMenuBar>()) bar->ShowEventCoinsTemporary(show, nullptr, true);
}

// Kind, item id and skin id must all match. With board "a" open on skin "b", adding board "a" with
// skin "c" or a character "a" changes nothing, while board "a" with skin "b" raises the flag.
void SkinnableItemPurchasePopup::OnItemAdded(const IItemSkinIdentifier& identifier, bool isCharacter) {
    if (!_currentItem || !_autoCloseOnPurchase) return;
    const bool showsCharacter = dynamic_cast<const AvailableCharacter*>(_currentItem.Get()) != nullptr;
    if (isCharacter != showsCharacter) return;
    if (identifier.ItemId() == _currentItem->ID() && identifier.SkinId() == _selectedSkin) _autoClose = true;
}

// The flag alone does not close the popup; waiting for this event keeps it open until the last
// reward has been shown.
void SkinnableItemPurchasePopup::HandleLastRewardShown() {
    if (_autoClose) NavigationManager::Instance().QueueGoBackNavigation();
}

void SkinnableItemPurchasePopup::ViewFullyShown() {
    ComposedPopupSliceOf::ViewFullyShown();
    // Once, when the popup has come to rest, so that the list stands by its button; a popup that is uncovered again
    // leaves it as the player left it.
    if (std::exchange(_showCollectionInfo, false) && _shownWidget) _shownWidget->ShowCollectionInfo();
}

void SkinnableItemPurchasePopup::PrepareHide() {
    ComposedPopupSliceOf::PrepareHide();
    Unsubscribe();
}

void SkinnableItemPurchasePopup::Unsubscribe() {
    ShowEventCoins(false);
    _characterWidget->OnSelectionSkinChanged.RemoveAll(this);
    _boardWidget->OnSelectionSkinChanged.RemoveAll(this);
    if (_rewardViewSystem) _rewardViewSystem->OnLastRewardShown.RemoveAll(this);
    // The managers may already be gone when the popup hides, so the removals that need no manager
    // come first.
    if (!AppManagers::HasInstance()) return;
    AppManagers::Characters().OnCharacterAdded.RemoveAll(this);
    AppManagers::Characters().OnOutfitAdded.RemoveAll(this);
    AppManagers::Boards().OnBoardAdded.RemoveAll(this);
    AppManagers::Boards().OnBoardUpgradeAdded.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
