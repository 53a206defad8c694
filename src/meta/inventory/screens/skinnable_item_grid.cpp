/*
 * Turns the characters or boards a manager offers into a scrolling grid of reusable cells. The
 * grid builds a filtered and sorted item list, and the grid controller calls back with an element
 * and an index for BuildElement to fill. A press travels from the cell to the grid, which raises a
 * click or a double click; a change of highlight travels back to the cells through an event they
 * join in SetData. Cells are recycled, so filling one must overwrite what its last item left, and
 * cleaning one up must detach it. Search only marks the list for rebuilding, which OnUpdate then
 * does.
 */
#include "meta/inventory/screens/skinnable_item_grid.h"

#include <algorithm>

#include "meta/inventory/screens/board_grid_cell.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "presentation/menu/render_images.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/widgets/multiplier_widgets.h"
#include "platform/animation/animator.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/base/sort.h"
#include "platform/base/text.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/image.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/lists/scrolling_grid_controller.h"

namespace Brantel::Vovezur {

DESCRIBE(SkinnableItemGrid) {
    FIELD(_gridController);
    FIELD(_cellTemplate);
}

DESCRIBE(CharacterGrid) {}
DESCRIBE(BoardGrid) {
    FIELD(_renderCamera, OptionalReference());
    FIELD(_modelsRoot, OptionalReference());
}

namespace {

// Filled at start, before any grid exists, so they live in functions rather than in the order of static start-up.
SkinnableItemGrid::Filter& CharacterListFilter() {
    static SkinnableItemGrid::Filter filter;
    return filter;
}

SkinnableItemGrid::Filter& BoardListFilter() {
    static SkinnableItemGrid::Filter filter;
    return filter;
}

template <class Item>
std::vector<Shared<SkinnableItem>> Listed(const std::vector<Shared<Item>>& all,
                                          const SkinnableItemGrid::Filter& filter) {
    std::vector<Shared<SkinnableItem>> items;
    for (const Shared<Item>& item : all) {
        // An empty filter lets all items through, and the manager's order is kept.
        if (!filter || filter(*item)) items.push_back(item);
    }
    return items;
}

}  // namespace

DESCRIBE(SkinnableItemGridCell) {
    FIELD(_selectedCellFrame, OptionalReference());
    FIELD(_cellAnimator, OptionalReference());
    FIELD(_ownedIndicator);
    FIELD(_selectedIndicator, OptionalReference());
    FIELD(_cellButton);
    FIELD(_notificationNode, OptionalReference());
    FIELD(_multiplierWidget, OptionalReference());
    FIELD(_itemCanvas);
    FIELD(_favoriteIcon, OptionalReference());
    FIELD(_fadeValue);
    METHOD(OnCellPressed);
}

DESCRIBE(CharacterGridCell) {
    FIELD(_imageLoader);
}

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return Strings::CompareIgnoreCase(a, b) == 0;
}

}  // namespace

Shared<SkinnableItem> SkinnableItemGrid::GetItem(int index) const {
    // An index out of range gives null, so GetHighlightedItem can pass on the -1 of a failed
    // lookup without a check.
    return index >= 0 && index < ItemCount() ? _items[index] : nullptr;
}

int SkinnableItemGrid::GetHighlightedItemIndex() const {
    if (_highlightedItem.ItemId().empty()) return -1;
    for (int index = 0; index < ItemCount(); ++index) {
        if (SameIgnoringCase(_items[index]->ID(), _highlightedItem.ItemId())) return index;
    }
    // Also reached when the highlighted item exists but a filter has kept it out of this list.
    return -1;
}

Shared<SkinnableItem> SkinnableItemGrid::GetHighlightedItem() const {
    return GetItem(GetHighlightedItemIndex());
}

void SkinnableItemGrid::BuildItemList() {
    // Items has already applied the filter shared by grids of this kind; the grid's own filter and
    // sorter come on top. Indices taken from the old list may point at other items afterwards.
    std::vector<Shared<SkinnableItem>> items = Items();
    if (_filter) std::erase_if(items, [this](const Shared<SkinnableItem>& item) { return !_filter(*item); });
    if (_sorter) {
        SafeSort(items,
                 [this](const Shared<SkinnableItem>& a, const Shared<SkinnableItem>& b) { return _sorter(*a, *b); });
    }
    _items = std::move(items);
}

void SkinnableItemGrid::BuildGrid(bool autoScroll) {
    // The list has to be ready before Setup, which takes its length and whose callback looks items
    // up by index.
    BuildItemList();
    // The list is fresh now, so a rebuild asked for earlier would only repeat the work.
    _rebuildRequested = false;
    _isSetUp = true;
    _gridController->Setup(ItemCount(), _cellTemplate,
                           [this](UIRecycleScrollingElement& element, int index) { BuildElement(element, index); });
    if (autoScroll) ScrollToHighlightItem(-1);
}

void SkinnableItemGrid::OnUpdate() {
    // Requests are gathered in one flag: three search inputs between two updates cost a single
    // rebuild, with the last text.
    if (!_rebuildRequested) return;
    _rebuildRequested = false;
    BuildItemList();
    // Before BuildGrid has run the controller has no template or callback, so only the list is
    // brought up to date.
    if (_isSetUp) _gridController->RebuildGrid(ItemCount());
}

void SkinnableItemGrid::CleanupGrid() {
    _gridController->CleanupSlots();
}

void SkinnableItemGrid::ScrollToTheTop(float duration) {
    _gridController->ScrollToSlot(0, duration);
}

void SkinnableItemGrid::ScrollToHighlightItem(float duration) {
    // Nothing scrolls when no item is highlighted or the highlighted one is not in the list.
    if (const int index = GetHighlightedItemIndex(); index >= 0) _gridController->ScrollToSlot(index, duration);
}

void SkinnableItemGrid::SetHighlightedItem(ItemSkinIdentifier identifier, bool notify) {
    _highlightedItem = std::move(identifier);
    // Without notify only the record changes and listeners hear nothing; cells filled later still
    // compare against it.
    if (notify) OnHighlightedItemChanged.Invoke(_highlightedItem);
}

void SkinnableItemGrid::ApplySearchInput(std::string text) {
    _searchInput = std::move(text);
    // The text does not shorten the list. It is handed to the cells as they are filled, and those
    // whose names do not match are faded.
    _rebuildRequested = true;
}

void SkinnableItemGrid::BuildElement(UIRecycleScrollingElement& element, int index) {
    auto* cell = dynamic_cast<SkinnableItemGridCell*>(&element);
    const Shared<SkinnableItem> item = GetItem(index);
    // An element of another type, or an index past the end of the list, is left as it is.
    if (cell == nullptr || !item) return;
    cell->SetSelectedState(false);
    // SetData switches the highlight off, so the highlight is decided after it; the search text
    // also needs the item that SetData stores.
    cell->SetData(item, this, item->ID() == SelectedItemIdentifier().ItemId());
    cell->ApplySearchInput(_searchInput);
    // Exact, unlike the lookup for scrolling.
    if (item->ID() == _highlightedItem.ItemId()) {
        SelectCell(*cell);
    } else {
        _rememberedCell = nullptr;
    }
}

void SkinnableItemGrid::SelectCell(SkinnableItemGridCell& cell) {
    // Only this cell is marked. The one marked before keeps its frame until a highlight change
    // reaches it, and the grid's highlighted item is not touched here.
    _rememberedCell = Ref<SkinnableItemGridCell>(&cell);
    cell.SetHighlightState(true);
    // Highlighting an item counts as having seen it, so its badge is cleared.
    cell.ClearNotifications();
}

void SkinnableItemGrid::HandleCellSelected(SkinnableItemGridCell& cell) {
    // Items are compared by ID and no time limit applies. Pressing A and then A again gives a
    // click and a double click, while A, B, A gives three clicks.
    if (_rememberedCell && _rememberedCell->Item() && cell.Item() &&
        _rememberedCell->Item()->ID() == cell.Item()->ID()) {
        OnCellDoubleClicked.Invoke(cell);
        return;
    }
    SelectCell(cell);
    OnCellClicked.Invoke(cell);
}

void SkinnableItemGrid::HandleCellCleanedUp(SkinnableItemGridCell& cell) {
    // The cell is about to serve another item, so it must not go on counting as the one pressed
    // last. Other cells being cleaned up leave the memory alone.
    if (_rememberedCell.Get() == &cell) _rememberedCell = nullptr;
}

ItemSkinIdentifier CharacterGrid::SelectedItemIdentifier() const {
    const CharacterOutfitIdentifier selected = AppManagers::Characters().SelectedCharacter();
    return ItemSkinIdentifier(selected.Character, selected.Outfit);
}

void CharacterGrid::SetListFilter(Filter filter) {
    // The filter is shared by all character grids. Setting it rebuilds nothing, so it shows the
    // next time a grid builds its list.
    CharacterListFilter() = std::move(filter);
}

std::vector<Shared<SkinnableItem>> CharacterGrid::Items() const {
    return Listed(AppManagers::Characters().GetAvailableCharacters(), CharacterListFilter());
}

ItemSkinIdentifier BoardGrid::SelectedItemIdentifier() const {
    // The selected board arrives as one ID and is split into board and upgrade, because cells are
    // matched by the board part alone.
    const BoardUpgradeIdentifier selected = BoardUpgradeIdentifier::FromID(AppManagers::Boards().SelectedBoard());
    return ItemSkinIdentifier(selected.Board, selected.Upgrade);
}

void BoardGrid::SetListFilter(Filter filter) {
    BoardListFilter() = std::move(filter);
}

std::vector<Shared<SkinnableItem>> BoardGrid::Items() const {
    return Listed(AppManagers::Boards().GetAvailableBoards(), BoardListFilter());
}

void BoardGrid::OnCreated() {
    SkinnableItemGrid::OnCreated();
    // Camera and models root belong together, so if content left out either one, both are replaced
    // by those of a new rig.
    if (!_renderCamera || !_modelsRoot) MakeRenderRig();
}

void BoardGrid::OnDestroyed() {
    // Only a rig made by this grid is destroyed; one supplied by content is not the grid's to
    // remove.
    if (_ownRig) _ownRig->Destroy();
    SkinnableItemGrid::OnDestroyed();
}

void BoardGrid::MakeRenderRig() {
    const OffscreenRenderRig rig = MakeBoardRenderRig("BoardGridRenderRig");
    _ownRig = rig.Object;
    _renderCamera = rig.Camera;
    _modelsRoot = rig.ModelsRoot;
}

void BoardGrid::BuildElement(UIRecycleScrollingElement& element, int index) {
    if (const Ref<BoardGridCell> cell = element.GetComponent<BoardGridCell>()) {
        // Handed over before the base fills the cell, so that the camera and models root are
        // already there when the item arrives.
        cell->SetRenderElements(_renderCamera, _modelsRoot);
    }
    SkinnableItemGrid::BuildElement(element, index);
}

void SkinnableItemGridCell::OnCreated() {
    UIRecycleScrollingElement::OnCreated();
    // Joined once per cell and not per item, since a recycled cell keeps its button; OnCellPressed
    // passes the cell with whatever item it holds by then.
    _cellButton->OnClick.Add(this, [this] { OnCellPressed(); });
}

void SkinnableItemGridCell::OnCellPressed() {
    if (_grid != nullptr) _grid->HandleCellSelected(*this);
}

void SkinnableItemGridCell::SetData(Shared<SkinnableItem> item, ISkinnableItemGrid* grid, bool isSelectedItem) {
    // When a cell moves to another grid, its listener must leave the old one, or that grid's
    // highlight changes would still reach it.
    if (_grid != nullptr && _grid != grid) _grid->HighlightedItemChanged().RemoveAll(this);
    _grid = grid;
    _item = std::move(item);
    SetSelectedState(isSelectedItem);
    RefreshOwnedIndicator();
    // Has to follow the assignment of the item, from which subclasses build the notification path.
    ShowNotificationIcon();
    SetHighlightState(false);
    SetItemMultiplier();
    if (_grid != nullptr) {
        // A cell is filled many times for the same grid. Removing first keeps it at one listener
        // instead of one more with each filling.
        _grid->HighlightedItemChanged().RemoveAll(this);
        _grid->HighlightedItemChanged().Add(
            this, [this](const ItemSkinIdentifier& identifier) { HandleHighlightedItemChanged(identifier); });
    }
    // Comes last because it is virtual: subclasses draw here and rely on the item being set.
    UpdateVisuals();
}

void SkinnableItemGridCell::UpdateVisuals() {
    UpdateNotifications();
    if (_item) ShowFavorite(_item->IsFavorite());
}

void SkinnableItemGridCell::ShowNotificationIcon() {
    if (!_notificationNode) return;
    _notificationNode->SetPath(GetNotificationPath());
    UpdateNotifications();
}

void SkinnableItemGridCell::UpdateNotifications() {
    if (!_notificationNode) return;
    // The badge is switched on before it checks, so a notification it finds can be drawn straight
    // away.
    _notificationNode->GetObject().SetActive(true);
    _notificationNode->CheckForNotifications();
}

void SkinnableItemGridCell::ClearNotifications() {
    if (_notificationNode) _notificationNode->ClearNotification();
}

void SkinnableItemGridCell::ShowFavorite(bool favorite) {
    if (_favoriteIcon) _favoriteIcon->SetActive(favorite);
}

void SkinnableItemGridCell::CleanupElement() {
    UIRecycleScrollingElement::CleanupElement();
    if (_grid != nullptr) {
        // The grid is told while the cell still holds its item. The grid pointer itself stays, so
        // the cell can be filled again, and the null item makes later events pass it by.
        _grid->HandleCellCleanedUp(*this);
        _grid->HighlightedItemChanged().RemoveAll(this);
    }
    _item = nullptr;
}

void SkinnableItemGridCell::DisableCell() {
    if (_grid != nullptr) _grid->HighlightedItemChanged().RemoveAll(this);
    // Goes further than CleanupElement: with no grid, presses on the cell do nothing until SetData
    // gives it one again.
    _grid = nullptr;
}

void SkinnableItemGridCell::SetHighlightState(bool on) {
    _highlighted = on;
    if (_selectedCellFrame) _selectedCellFrame->SetEnabled(on);
    if (_cellAnimator) _cellAnimator->SetBool("Selected", on);
}

void SkinnableItemGridCell::SetSelectedState(bool on) {
    if (_selectedIndicator) _selectedIndicator->SetActive(on);
}

void SkinnableItemGridCell::RefreshSelected(std::string skin) {
    RefreshOwnedIndicator();
    _displayedSkinId = std::move(skin);
}

void SkinnableItemGridCell::RefreshOwnedIndicator() {
    // A cell without an item shows no owned mark.
    _ownedIndicator->SetActive(_item && _item->IsOwned());
}

void SkinnableItemGridCell::SetItemMultiplier() {
    if (!_multiplierWidget || !_item) return;
    _multiplierWidget->SetItemMultipliers(ItemSkinIdentifier(_item->ID()), MultiplierType());
}

void SkinnableItemGridCell::ApplySearchInput(std::string_view text) {
    if (!_item) return;
    // With a fade value of 0.4, a matching item is drawn at 1.0 and any other at 0.4. Both cases
    // are set, so a recycled cell does not stay faded.
    _itemCanvas->SetAlpha(_item->IsNamePartialMatched(text) ? 1.0f : _fadeValue);
}

void SkinnableItemGridCell::HandleHighlightedItemChanged(const ItemSkinIdentifier& identifier) {
    // Every listening cell gets the event, so the same comparison lights the new cell and puts out
    // the old one.
    if (_item) SetHighlightState(SameIgnoringCase(identifier.ItemId(), _item->ID()));
}

void SkinnableItemGridCell::HandleSelectedItemChanged(const ItemSkinIdentifier& identifier) {
    if (_item && SameIgnoringCase(identifier.ItemId(), _item->ID())) {
        SetSelectedState(true);
        // The skin matters only to the cell of the selected item; the others merely lose their
        // mark.
        RefreshSelected(identifier.SkinId());
    } else {
        SetSelectedState(false);
    }
}

void CharacterGridCell::OnCreated() {
    SkinnableItemGridCell::OnCreated();
    CharactersManager& characters = AppManagers::Characters();
    // These listeners last from creation to destruction, not from filling to cleanup, so the
    // handlers must cope with a cell that holds no item.
    characters.OnSelectedCharacterChanged.Add(this, [this](const CharacterOutfitIdentifier& identifier) {
        HandleSelectedItemChanged(ItemSkinIdentifier(identifier.Character, identifier.Outfit));
    });
    characters.OnFavoriteCharacterChanged.Add(this, [this](const CharacterOutfitIdentifier& identifier, bool favorite) {
        if (Item() && identifier.Character == Item()->ID()) ShowFavorite(favorite);
    });
}

void CharacterGridCell::OnDestroyed() {
    // If the managers are already gone, there are no events left to leave.
    if (!AppManagers::HasInstance()) return;
    AppManagers::Characters().OnSelectedCharacterChanged.RemoveAll(this);
    AppManagers::Characters().OnFavoriteCharacterChanged.RemoveAll(this);
}

void CharacterGridCell::UpdateVisuals() {
    SkinnableItemGridCell::UpdateVisuals();
    const auto* character = dynamic_cast<const AvailableCharacter*>(Item().Get());
    // An empty cell, or an item that is not a character, keeps its present picture.
    if (character == nullptr) return;
    _displayedSkinId = character->GetLastSelectedOutfitOrDefault();
    const std::string picture = Strings::ToLower(Format(PreviewFormat, character->ID(), _displayedSkinId));
    // Both the previous picture and its fallback are dropped, so that nothing from the character
    // shown before is left when the cell is reused.
    _imageLoader->Clean();
    _imageLoader->CleanFallbacks();
    _imageLoader->RegisterAssetFallback(picture,
                                        Strings::ToLower(Format(PreviewFormat, FallbackCharacter, FallbackOutfit)));
    _imageLoader->Request(picture);
}

void CharacterGridCell::RefreshSelected(std::string skin) {
    SkinnableItemGridCell::RefreshSelected(std::move(skin));
    // UpdateVisuals reads the outfit from the character again, so the picture follows the
    // character's last selected outfit and not the skin passed in.
    if (Item()) UpdateVisuals();
}

void CharacterGridCell::CleanupElement() {
    SkinnableItemGridCell::CleanupElement();
    // The base has let go of the item by now; the loader is cleaned as well, so that an idle cell
    // does not hold on to a picture.
    _imageLoader->Clean();
}

void CharacterGridCell::DisableCell() {
    SkinnableItemGridCell::DisableCell();
    _imageLoader->Clean();
}

ItemSkinIdentifier CharacterGridCell::DisplayedItemIdentifier() const {
    if (!Item()) return ItemSkinIdentifier("");
    const CharacterOutfitIdentifier identifier = CharacterOutfitIdentifier::FromID(Item()->ID());
    return ItemSkinIdentifier(identifier.Character, identifier.Outfit);
}

std::string CharacterGridCell::GetNotificationPath() const {
    // An empty cell gives an empty path. Character "kim" gives "me.characters.kim", the prefix of
    // the paths its outfit buttons use.
    return Item() ? Format("me.characters.{0}", Item()->ID()) : std::string();
}

}  // namespace Brantel::Vovezur
