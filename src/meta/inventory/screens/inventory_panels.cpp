/*
 * Runs the characters tab and the boards tab: a grid of items, a details widget, and an optional
 * search bar, sorting button and expandable area. The base panel holds the shared flow and reaches
 * each tab's manager, profile section and identifier type through virtual hooks. Enabling
 * subscribes to the widgets, gives the grid its sorter, picks an item, fills the details and only
 * then listens to the managers; disabling takes those subscriptions back. The pick goes from the
 * slice's state info to unseen notifications to the equipped item, with the grid's first as a
 * stand-by. The slice at the end hands a collection state on to the collections tab.
 */
#include "meta/inventory/screens/inventory_panels.h"

#include <algorithm>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "messaging/notifications/notifications_data.h"
#include "meta/collections/screens/collection_state_info.h"
#include "meta/collections/screens/collections_overview.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/screens/item_details_widgets.h"
#include "meta/inventory/screens/item_panel_state_info.h"
#include "meta/inventory/screens/item_priority_sorter.h"
#include "meta/inventory/screens/skinnable_item_grid.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/canvas/input/text_input.h"
#include "platform/scene/scene_object.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/components/expandable_rect_controller.h"
#include "ui/tabs/tabbed_slice_state_info.h"

namespace Brantel::Vovezur {
namespace {

/// Whether the grid lists the item ("item" or "item.skin"). A developer's debug settings may narrow the lists; a screen
/// that opened on an item left out would show details that no cell of its list stands for.
bool IsListed(const Ref<SkinnableItemGrid>& grid, std::string_view id) {
    // Without a grid every id counts as listed. `ListedOrFirst` relies on this: it reads the grid
    // only after a false answer, so the grid is not null there.
    if (!grid) return true;
    // "tavrin.gala" gives "tavrin". An id without a dot is kept whole, since `find` then returns
    // `npos` and `substr` takes everything. The result is a view into `id`, used only within this
    // call.
    const std::string_view item = id.substr(0, id.find('.'));
    return std::ranges::any_of(grid->ListedItems(), [&](const Shared<SkinnableItem>& listed) {
        return listed && Strings::EqualsIgnoreCase(listed->ID(), item);
    });
}

/// The selected item when the grid lists it, else the grid's first.
std::string ListedOrFirst(const Ref<SkinnableItemGrid>& grid, const std::string& selected) {
    // The selected id comes back unchanged, in its own spelling, although the comparison ignores
    // case.
    if (IsListed(grid, selected)) return selected;
    const std::vector<Shared<SkinnableItem>> items = grid->ListedItems();
    // An empty list, or one that starts with a null entry, still gives the selected id, so the
    // callers have an id to build an identifier from even when no cell stands for it.
    return items.empty() || !items.front() ? selected : items.front()->ID();
}

/// The path of the screen's first unseen notification, by the game data's order of types, for which `accept` holds;
/// then every notification of the screen counts as seen. Empty for none.
std::string TakeFirstNotificationPath(std::string_view screenPath,
                                      const std::function<bool(const InGameNotificationInstance&)>& accept) {
    InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
    std::vector<Shared<InGameNotificationInstance>> unseen = notifications.GetNotifications(screenPath);
    const Shared<NotificationsData>& data = GameDataManager::Instance().Notifications();
    // Without loaded data a null order is passed on. The sorting works on the local vector, not on
    // the manager's own list.
    InGameNotificationsManager::ApplyPriority(unseen, data ? &data->MePriorities : nullptr);
    std::string path;
    for (const Shared<InGameNotificationInstance>& notification : unseen) {
        if (!accept(*notification)) continue;
        // A copy, so the path stays valid after the clearing below.
        path = notification->Path;
        break;
    }
    // Clears the whole screen, also when `accept` turned every notification down. The callers are
    // const getters, yet each call uses the notifications up: a second call right after the first
    // finds none and falls back on the equipped item.
    notifications.ClearNotifications(screenPath);
    return path;
}

}  // namespace

// The grid and the details are required and are used without a null test throughout the panel. The
// three optional references are tested before each use, so a layout may leave them out.
DESCRIBE(SkinnableItemPanel) {
    FIELD(_itemGrid);
    FIELD(_itemDetails);
    FIELD(_sortingButton, OptionalReference());
    FIELD(_searchBar, OptionalReference());
    FIELD(_expandableArea, OptionalReference());
    FIELD(_searchSnapTime);
}

DESCRIBE(CharactersPanel) {}
DESCRIBE(BoardsPanel) {}
DESCRIBE(CharactersSlice) {}

namespace {

// Reduces a character's or board's identifier to the plain pair of item and skin id that the
// grid's highlight is set with, so the grid need not know the concrete type.
ItemSkinIdentifier AsItemSkin(const IItemSkinIdentifier& identifier) {
    return ItemSkinIdentifier(identifier.ItemId(), identifier.SkinId());
}

}  // namespace

// Constructor and destructor are defined here because the header only forward declares
// `IPrioritySorter`. A `unique_ptr` needs the complete type to delete it, so defaulting them in
// the header would not compile there.
SkinnableItemPanel::SkinnableItemPanel() = default;
SkinnableItemPanel::~SkinnableItemPanel() = default;

void SkinnableItemPanel::OnCreated() {
    TabbedPanel::OnCreated();
    // `MakeSorter` is pure virtual in this class, so the constructor could not call it; here the
    // concrete panel's override is reached. `OnEnabled` and `OnUpdate` use the sorter without a
    // test and depend on this having run.
    _prioritySorter = MakeSorter();
}

void SkinnableItemPanel::OnStart() {
    // Lasts until `OnDestroyed`, unlike the subscriptions of `OnEnabled`, which end each time that
    // the panel is disabled.
    _prioritySorter->PriorityCacheUpdated.Add(this, &SkinnableItemPanel::HandleSortPriorityUpdated);
}

void SkinnableItemPanel::OnDestroyed() {
    // There is no sorter when the panel goes away before `OnCreated` has made one.
    if (!_prioritySorter) return;
    _prioritySorter->PriorityCacheUpdated.RemoveAll(this);
    _prioritySorter->Clear();
}

void SkinnableItemPanel::OnEnabled() {
    TabbedPanel::OnEnabled();
    // Null when the panel sits under no slice. It then gets no prepare events, and
    // `AutoSelectItem` finds no state info.
    _parentSlice = GetObject().GetComponentInParent<Slice>();
    if (_parentSlice) {
        // Each time that the slice prepares to show while this panel is enabled, the item is
        // picked anew, with the state info taken into account.
        _parentSlice->OnPrepareShow.Add(this, [this] { AutoSelectItem(true); });
        // `OnDisabled` reads this flag to tell the whole slice going away from a mere change of
        // tab.
        _parentSlice->OnPrepareHide.Add(this, [this] { _parentHiding = true; });
    }
    _itemGrid->OnCellDoubleClicked.Add(this, &SkinnableItemPanel::HandleCellDoubleClicked);
    // The call is virtual, so a tap reaches the override of `CharactersPanel` first, which then
    // passes it on to the base.
    _itemGrid->OnCellClicked.Add(this, [this](SkinnableItemGridCell& cell) { HandleCellClicked(cell); });
    if (_searchBar) {
        // The player taps the grid while searching and types on.
        _searchBar->SetHidesOnPressElsewhere(false);
        _searchBar->SetCharacterLimit(SearchInputLimit);
        _searchBar->Changed.Add(this, [this](std::string text) { HandleSearchBarInput(std::move(text)); });
        _searchBar->Selected.Add(this, [this](const std::string&) { HandleOnSelectSearchBar(); });
    }
    if (_expandableArea) {
        _expandableArea->CollapseStart.Add(this, [this] {
            if (_searchBar) _searchBar->SetText("");
        });
        // Waits for the end of the collapse, when the grid has its final height; a scroll started
        // earlier would aim at a view that is still shrinking.
        _expandableArea->Collapsed.Add(this, [this] { _itemGrid->ScrollToHighlightItem(_searchSnapTime); });
    }
    if (_sortingButton) {
        // Set before the subscription, so this first sync cannot come back as a change of sorting
        // and rebuild the grid.
        _sortingButton->SetSortingType(CurrentSortingType());
        _sortingButton->OnSortingTypeUpdated.Add(this, &SkinnableItemPanel::HandleSortingTypeUpdated);
    }
    _itemGrid->HighlightSelectedItem();
    // Writes back the type that was just read; what counts is that the grid has its sorter before
    // `AutoSelectItem` builds it.
    SetSortingType(CurrentSortingType());
    // A slice that is not prepared yet makes the pick later, through the `OnPrepareShow` handler
    // above.
    if (_parentSlice && _parentSlice->HasBeenPrepared) {
        // The state info is honoured only the first time. On a later return to the tab the flag is
        // false, so the panel does not jump back to the item that the slice was once opened for.
        AutoSelectItem(!_shownBefore);
        // Comes after the pick, so an available item named by the tab's badge takes the highlight
        // over.
        SetFocusFromNotification();
    }
    // Read back from the grid rather than remembered, so the details follow whichever of the two
    // steps above set the highlight last.
    const ItemSkinIdentifier highlighted = _itemGrid->HighlightedItem();
    InitializeDetailsPanel(highlighted);
    UpdateTabNotification();
    _shownBefore = true;
    // Must stay behind `SetFocusFromNotification`, which needs the badge's notification to find
    // its item.
    ClearNotification();
    // Comes last, so the handlers for manager events are attached only once the grid and the
    // details are set up.
    ListenToManagers();
}

void SkinnableItemPanel::OnDisabled() {
    if (_parentSlice) {
        _parentSlice->OnPrepareShow.RemoveAll(this);
        _parentSlice->OnPrepareHide.RemoveAll(this);
    }
    _itemGrid->OnCellDoubleClicked.RemoveAll(this);
    _itemGrid->OnCellClicked.RemoveAll(this);
    // A change of tab empties the grid. When the parent slice is hiding, the cells are left as
    // they are.
    if (!_parentHiding) _itemGrid->CleanupGrid();
    if (_expandableArea) {
        _expandableArea->CollapseStart.RemoveAll(this);
        _expandableArea->Collapsed.RemoveAll(this);
    }
    if (_searchBar) {
        _searchBar->SetHidesOnPressElsewhere(true);
        _searchBar->Changed.RemoveAll(this);
        _searchBar->Selected.RemoveAll(this);
        // The listeners are gone by now and the text is set silently, so nothing else would tell
        // the sorter and the grid. The two lines below reset them by hand; without them the next
        // opening would filter by a text that the bar no longer shows.
        _searchBar->SetTextSilently("");
        _prioritySorter->SetSearchInput({});
        _itemGrid->ApplySearchInput({});
    }
    if (_sortingButton) _sortingButton->OnSortingTypeUpdated.RemoveAll(this);
    _itemDetails->SetVisible(false);
    // On shutdown the managers may be gone before the panel is disabled, and there is then nothing
    // to unsubscribe from.
    if (AppManagers::HasInstance()) StopListeningToManagers();
}

void SkinnableItemPanel::OnUpdate() {
    // Drives the sorter frame by frame. When it reports new priorities through
    // `PriorityCacheUpdated`, `HandleSortPriorityUpdated` rebuilds the grid.
    _prioritySorter->Update();
}

// Stores the type in the profile and swaps the sorter, but does not rebuild the grid. A caller
// that wants the new order on screen has to do so, as `HandleSortingTypeUpdated` does.
void SkinnableItemPanel::SetSortingType(SortingType type) {
    StoreSortingType(type);
    _itemGrid->SetSorter(_prioritySorter->GetSorter(type));
}

void SkinnableItemPanel::AutoSelectItem(bool checkStateInfo) {
    std::unique_ptr<IItemSkinIdentifier> item;
    const Shared<ItemPanelStateInfo> stateInfo =
        checkStateInfo && _parentSlice ? _parentSlice->FindStateInfo<ItemPanelStateInfo>() : nullptr;
    // Each tab accepts only its own identifier type: a state that names a board leaves the
    // characters tab to its own pick, and the other way round.
    if (stateInfo && stateInfo->AutoSelectItem && ShouldApplySliceState(*stateInfo)) {
        const IItemSkinIdentifier& named = *stateInfo->AutoSelectItem;
        // Returns before `GetFirstSelectionItem`, so opening on a named item leaves the unseen
        // notifications uncleared. This overload only shows an item; the one that takes a
        // `SkinnableItem` equips it.
        return SelectItem(named, true);
    }
    item = GetFirstSelectionItem();
    if (item) SelectItem(*item, true);
}

void SkinnableItemPanel::SelectItem(const IItemSkinIdentifier& identifier, bool build) {
    // The highlight is in place before the grid is built below. No event is needed, as the details
    // are filled directly.
    _itemGrid->SetHighlightedItem(AsItemSkin(identifier), false);
    InitializeDetailsPanel(identifier);
    if (build) {
        _itemGrid->BuildGrid(true);
    } else {
        _itemGrid->RebuildGrid();
    }
}

void SkinnableItemPanel::InitializeDetailsPanel(const IItemSkinIdentifier& identifier) {
    const Shared<SkinnableItem> item = GetItem(identifier.ItemId());
    // An unknown item leaves the details as they were, hidden ones included. The highlight that
    // `SelectItem` has set before is not taken back.
    if (!item) {
        AppLegacyLoggers::Instance().UI.Warning("Attempting to navigate to non-availabe item " + identifier.ItemId());
        return;
    }
    // A named skin is honoured only for an owned item. For "tavrin.gala" an owned tavrin shows
    // gala, while one that is not owned shows its first skin, as does an identifier without a
    // skin.
    const std::string skin = identifier.SkinId().empty() || !item->IsOwned() ? item->GetSkinId(0) : identifier.SkinId();
    _itemDetails->SetVisible(true);
    _itemDetails->DisplayItem(item, skin, false, true, true);
}

void SkinnableItemPanel::SetFocusFromNotification() {
    // Has the badge check first, so that the instance read below is a current one.
    UpdateTabNotification();
    const Ref<BreadcrumbNotificationNode> badge = NotificationNode().As<BreadcrumbNotificationNode>();
    if (!badge || !badge->DisplayedNotificationInstance()) return;
    const std::string& path = badge->DisplayedNotificationInstance()->Path;
    const std::string& root = badge->NodePath();
    // With the root "a.b", the path "a.b.tavrin.gala" passes and leaves "tavrin.gala" from index 4
    // on. "a.bc.tavrin" begins with the same letters but has no dot at index 3 and is turned down.
    // The length test comes first, which keeps that index in range and the remainder non-empty.
    if (path.size() <= root.size() + 1 || !Strings::StartsWithIgnoreCase(path, root) || path[root.size()] != '.')
        return;
    const std::unique_ptr<IItemSkinIdentifier> identifier =
        GetItemIdentifierFromNotification(std::string_view(path).substr(root.size() + 1));
    if (identifier && IsItemAvailable(*identifier)) SetHighlighted(*identifier, false);
}

void SkinnableItemPanel::UpdateTabNotification() {
    if (const auto badge = NotificationNode().As<BreadcrumbNotificationNode>()) badge->CheckForNotifications();
}

void SkinnableItemPanel::SetHighlighted(const IItemSkinIdentifier& identifier, bool notify) {
    _itemGrid->SetHighlightedItem(AsItemSkin(identifier), notify);
}

void SkinnableItemPanel::HandleOnSelectSearchBar() {
    if (!_expandableArea) return;
    _expandableArea->Expand();
    _expandableArea->CancelClickExpandButton();
}

void SkinnableItemPanel::HandleCellClicked(SkinnableItemGridCell& cell) {
    if (!cell.Item()) return;
    // The handlers from `OnEnabled` react to this: the start of the collapse empties the search
    // bar, its end scrolls to the highlighted item.
    if (_expandableArea) _expandableArea->Collapse();
    _itemGrid->SetHighlightedItem(cell.DisplayedItemIdentifier(), true);
    // Shows the skin that the cell displays, bypassing `InitializeDetailsPanel`, which would put
    // an item that is not owned back to its first skin.
    _itemDetails->DisplayItem(cell.Item(), cell.DisplayedSkinId(), false, true, true);
    UpdateTabNotification();
}

void SkinnableItemPanel::HandleCellDoubleClicked(SkinnableItemGridCell& cell) {
    // The overload with one argument is the virtual one that equips. The details must have loaded
    // and the item must be owned; otherwise the second tap does nothing.
    if (_itemDetails->IsLoaded() && cell.Item() && cell.Item()->IsOwned()) SelectItem(*cell.Item());
}

void SkinnableItemPanel::HandleSortingTypeUpdated(SortingType type) {
    SetSortingType(type);
    _itemGrid->RebuildGrid();
}

void SkinnableItemPanel::HandleSortPriorityUpdated() {
    _itemGrid->RebuildGrid();
}

void SkinnableItemPanel::HandleSearchBarInput(std::string text) {
    // " comet " becomes "comet", and a text of spaces becomes empty, the same input that
    // `OnDisabled` uses to end a search.
    std::string trimmed(Strings::Trim(text));
    _prioritySorter->SetSearchInput(trimmed);
    // The sorter has to be served first, as the string is moved away here.
    _itemGrid->ApplySearchInput(std::move(trimmed));
    _itemGrid->ScrollToTheTop(_searchSnapTime);
}

std::unique_ptr<IPrioritySorter> CharactersPanel::MakeSorter() const {
    return std::make_unique<CharacterPrioritySorter>();
}

SortingType CharactersPanel::CurrentSortingType() const {
    // Each profile keeps its own sorting type, apart from that of the boards. A current profile is
    // required.
    return AppManagers::Profiles().Current()->Characters->SortingType;
}

void CharactersPanel::StoreSortingType(SortingType type) const {
    AppManagers::Profiles().Current()->Characters->SortingType = type;
}

Shared<SkinnableItem> CharactersPanel::GetItem(std::string_view id) const {
    return AppManagers::Characters().GetCharacter(id);
}

bool CharactersPanel::IsItemAvailable(const IItemSkinIdentifier& identifier) const {
    return AppManagers::Characters().IsAvailable(identifier.ItemId(), identifier.SkinId());
}

bool CharactersPanel::OwnedFilter(const SkinnableItem& item) const {
    return AppManagers::Characters().IsOwned(item.ID());
}

void CharactersPanel::SelectItem(const SkinnableItem& item) const {
    // The manager is given the concrete type, so an item that is not an `AvailableCharacter` is
    // ignored.
    if (const auto* character = dynamic_cast<const AvailableCharacter*>(&item)) {
        AppManagers::Characters().SelectCharacter(*character);
    }
}

bool CharactersPanel::ShouldApplySliceState(const ItemPanelStateInfo& stateInfo) const {
    // A state without an item gives false as well, since casting a null pointer yields null.
    return dynamic_cast<const CharacterOutfitIdentifier*>(stateInfo.AutoSelectItem.get()) != nullptr;
}

std::unique_ptr<IItemSkinIdentifier> CharactersPanel::GetFirstSelectionItem() const {
    // Only a character that the grid lists can be the target, but all notifications of the
    // category are cleared by this call.
    const std::string path = TakeFirstNotificationPath(
        InGameNotificationsHelper::CategoryCharacters, [this](const InGameNotificationInstance& found) {
            return IsListed(_itemGrid, InGameNotificationsHelper::GetCharacterId(found.Path));
        });
    if (path.empty()) {
        const CharacterOutfitIdentifier selected = AppManagers::Characters().SelectedCharacter();
        // A listed character keeps its equipped outfit. Otherwise the identifier is made from a
        // bare item id, so the outfit is dropped: with tavrin in gala equipped but not listed, and
        // comet first in the grid, the result is comet with no outfit asked for.
        if (IsListed(_itemGrid, selected.Character)) return std::make_unique<CharacterOutfitIdentifier>(selected);
        return std::make_unique<CharacterOutfitIdentifier>(
            CharacterOutfitIdentifier::FromID(ListedOrFirst(_itemGrid, selected.Character)));
    }
    return std::make_unique<CharacterOutfitIdentifier>(
        CharacterOutfitIdentifier::FromID(InGameNotificationsHelper::GetCharacterId(path)));
}

std::unique_ptr<IItemSkinIdentifier> CharactersPanel::GetItemIdentifierFromNotification(
    std::string_view relativePath) const {
    return std::make_unique<CharacterOutfitIdentifier>(CharacterOutfitIdentifier::FromID(relativePath));
}

void CharactersPanel::ListenToManagers() {
    CharactersManager& characters = AppManagers::Characters();
    characters.OnSelectedCharacterChanged.Add(this, &CharactersPanel::HandleSelectedCharacterChanged);
    // The base class is named because this class's own `SelectItem` hides the overload with two
    // arguments. A refresh brings the highlight and the details back to the equipped character,
    // even if another one was being looked at.
    characters.OnAvailableCharactersRefreshed.Add(
        this, [this] { SkinnableItemPanel::SelectItem(AppManagers::Characters().SelectedCharacter(), false); });
    characters.OnFavoriteCharacterChanged.Add(
        this, [this](const CharacterOutfitIdentifier&, bool) { _itemGrid->RebuildGrid(); });
}

// Has to mirror `ListenToManagers` event by event, since the handlers capture this panel.
void CharactersPanel::StopListeningToManagers() {
    CharactersManager& characters = AppManagers::Characters();
    characters.OnSelectedCharacterChanged.RemoveAll(this);
    characters.OnAvailableCharactersRefreshed.RemoveAll(this);
    characters.OnFavoriteCharacterChanged.RemoveAll(this);
}

void CharactersPanel::HandleCellClicked(SkinnableItemGridCell& cell) {
    if (cell.Item()) {
        // Cleared before the base handler, which ends by updating the tab's badge; the other way
        // round the badge would still count this character. It goes by the item's id, not by the
        // skin in the cell.
        AppManagers::InGameNotifications().ClearNotifications(
            InGameNotificationsHelper::CharacterNotification(cell.Item()->ID()));
    }
    SkinnableItemPanel::HandleCellClicked(cell);
}

void CharactersPanel::HandleSelectedCharacterChanged(const CharacterOutfitIdentifier& identifier) {
    const Shared<SkinnableItem> shown = _itemDetails->Item();
    // When only the outfit of the character on display changes, the details and the highlight stay
    // and just the grid is rebuilt. Another character takes over both.
    if (!shown || shown->ID() != identifier.Character) {
        InitializeDetailsPanel(identifier);
        SetHighlighted(identifier, true);
    }
    _itemGrid->RebuildGrid();
}

std::unique_ptr<IPrioritySorter> BoardsPanel::MakeSorter() const {
    return std::make_unique<BoardPrioritySorter>();
}

SortingType BoardsPanel::CurrentSortingType() const {
    return AppManagers::Profiles().Current()->Boards->SortingType;
}

void BoardsPanel::StoreSortingType(SortingType type) const {
    AppManagers::Profiles().Current()->Boards->SortingType = type;
}

Shared<SkinnableItem> BoardsPanel::GetItem(std::string_view id) const {
    return AppManagers::Boards().GetBoard(id);
}

bool BoardsPanel::IsItemAvailable(const IItemSkinIdentifier& identifier) const {
    return AppManagers::Boards().IsAvailable(identifier.ItemId(), identifier.SkinId());
}

void BoardsPanel::SelectItem(const SkinnableItem& item) const {
    // Only the id counts: upgrades are switched on and off separately, not equipped with the
    // board.
    AppManagers::Boards().SelectBoard(item.ID());
}

bool BoardsPanel::OwnedFilter(const SkinnableItem& item) const {
    return AppManagers::Boards().IsOwned(item.ID());
}

bool BoardsPanel::ShouldApplySliceState(const ItemPanelStateInfo& stateInfo) const {
    return dynamic_cast<const BoardUpgradeIdentifier*>(stateInfo.AutoSelectItem.get()) != nullptr;
}

std::unique_ptr<IItemSkinIdentifier> BoardsPanel::GetFirstSelectionItem() const {
    const std::string path = TakeFirstNotificationPath(
        InGameNotificationsHelper::CategoryBoards, [this](const InGameNotificationInstance& found) {
            const std::string boardId = InGameNotificationsHelper::GetBoardId(found.Path);
            // News about a board that is already owned does not decide where the tab opens, though
            // it is cleared with the rest. Ownership is asked by the part before the dot, so
            // "comet.default" is looked up as "comet".
            return !AppManagers::Profiles().Current()->Boards->IsOwned(boardId.substr(0, boardId.find('.'))) &&
                   IsListed(_itemGrid, boardId);
        });
    const std::string boardId = path.empty() ? ListedOrFirst(_itemGrid, AppManagers::Boards().SelectedBoard())
                                             : InGameNotificationsHelper::GetBoardId(path);
    return std::make_unique<BoardUpgradeIdentifier>(BoardUpgradeIdentifier::FromID(boardId));
}

std::unique_ptr<IItemSkinIdentifier> BoardsPanel::GetItemIdentifierFromNotification(
    std::string_view relativePath) const {
    return std::make_unique<BoardUpgradeIdentifier>(BoardUpgradeIdentifier::FromID(relativePath));
}

void BoardsPanel::ListenToManagers() {
    BoardsManager& boards = AppManagers::Boards();
    boards.OnSelectedBoardChanged.Add(this, &BoardsPanel::HandleSelectedBoardChanged);
    boards.OnBoardUpgradeStateChanged.Add(this, [this](const BoardUpgradeIdentifier&) {
        UpdateTabNotification();
        _itemGrid->RebuildGrid();
    });
    // Unlike the characters tab, this fills the details with the equipped board but leaves the
    // highlight where it is.
    boards.OnAvailableBoardsRefreshed.Add(this, [this] {
        InitializeDetailsPanel(BoardUpgradeIdentifier(AppManagers::Boards().SelectedBoard()));
        _itemGrid->RebuildGrid();
    });
    boards.OnFavoriteBoardChanged.Add(this, [this](const BoardUpgradeIdentifier&, bool) { _itemGrid->RebuildGrid(); });
    AppManagers::Characters().OnSelectedCharacterChanged.Add(this, [this](const CharacterOutfitIdentifier&) {
        // The board is shown under the new character.
        if (const Shared<SkinnableItem> shown = _itemDetails->Item()) {
            _itemDetails->DisplayItem(shown, _itemDetails->SelectedSkin(), true, true, true);
        }
    });
}

void BoardsPanel::StopListeningToManagers() {
    BoardsManager& boards = AppManagers::Boards();
    boards.OnSelectedBoardChanged.RemoveAll(this);
    boards.OnBoardUpgradeStateChanged.RemoveAll(this);
    boards.OnAvailableBoardsRefreshed.RemoveAll(this);
    boards.OnFavoriteBoardChanged.RemoveAll(this);
    // This one sits on the characters manager, not on the boards manager, and needs its own
    // removal.
    AppManagers::Characters().OnSelectedCharacterChanged.RemoveAll(this);
}

void BoardsPanel::HandleSelectedBoardChanged(const Shared<AvailableBoard>& board) {
    // The manager sends null when the selected board is not listed: the details would follow the null item and throw,
    // leaving the tab's badge and the grid unrefreshed. They keep the board they show instead.
    if (board) _itemDetails->DisplayItem(board, BoardUpgradeIdentifier::DefaultBoardUpgrade, false, true, true);
    UpdateTabNotification();
    _itemGrid->RebuildGrid();
}

void CharactersSlice::OnPrepare() {
    TabbedSlice::OnPrepare();
    ApplyCollectionState();
}

void CharactersSlice::OnNavigationContextReplace() {
    // A collection's state names its tab too, which the tabs look for as a plain tab state.
    const Shared<CollectionStateInfo> collection = FindStateInfo<CollectionStateInfo>();
    // A plain tab state that is already in the context wins over the collection's index.
    if (collection && !FindStateInfo<TabbedSliceStateInfo>()) {
        GetNavigationContext()->Set(MakeShared<TabbedSliceStateInfo>(collection->SelectedIndex));
    }
    // The tab state has to be in the context before the base class handles the replacement, and
    // the collection is applied after it, once the tab is chosen.
    TabbedSlice::OnNavigationContextReplace();
    ApplyCollectionState();
}

void CharactersSlice::ApplyCollectionState() {
    // Its tab index has selected the collections tab already.
    const Shared<CollectionStateInfo> info = FindStateInfo<CollectionStateInfo>();
    if (!info) return;
    for (const Ref<TabbedPanel>& panel : _tabPanels) {
        // Finds the overview by its type, so the position of its tab does not matter here. Panels
        // of another type and empty references are passed over.
        if (auto* overview = dynamic_cast<CollectionsOverview*>(panel.Get())) overview->AutoSelect(*info);
    }
}

}  // namespace Brantel::Vovezur
