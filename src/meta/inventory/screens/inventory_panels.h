#pragma once

#include <memory>
#include <optional>
#include <string>

#include "meta/inventory/item_identifiers.h"
#include "meta/inventory/owned_item.h"
#include "ui/tabs/tabbed_slice.h"

namespace Brantel {
class TextInput;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AvailableBoard;
class ExpandableRectController;
class IPrioritySorter;
class SkinnableItem;
class SkinnableItemDetailsWidget;
class SkinnableItemGrid;
class SkinnableItemGridCell;
class SortingButton;
struct ItemPanelStateInfo;

/// The characters or the boards tab: a search bar, a sorting button, the grid and the details of the highlighted
/// item. A tap shows an item in the details; a second tap on it equips it when it is owned. It opens on the item that
/// its `ItemPanelStateInfo` names, else on the equipped one.
class SkinnableItemPanel : public TabbedPanel {
public:
    static constexpr int SearchInputLimit = 30;

    SkinnableItemPanel();
    ~SkinnableItemPanel() override;

    void SetSortingType(SortingType type);
    void AutoSelectItem(bool checkStateInfo);
    void InitializeDetailsPanel(const IItemSkinIdentifier& identifier);
    void SelectItem(const IItemSkinIdentifier& identifier, bool build);
    Ref<SkinnableItemGrid> Grid() const { return _itemGrid; }
    Ref<SkinnableItemDetailsWidget> Details() const { return _itemDetails; }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

    virtual std::unique_ptr<IPrioritySorter> MakeSorter() const = 0;
    virtual SortingType CurrentSortingType() const = 0;
    virtual void StoreSortingType(SortingType type) const = 0;
    virtual Shared<SkinnableItem> GetItem(std::string_view id) const = 0;
    virtual bool IsItemAvailable(const IItemSkinIdentifier& identifier) const = 0;
    virtual void SelectItem(const SkinnableItem& item) const = 0;
    /// For a grid that lists only what is owned.
    virtual bool OwnedFilter(const SkinnableItem& item) const = 0;
    virtual bool ShouldApplySliceState(const ItemPanelStateInfo& stateInfo) const = 0;
    /// The item of the strongest unseen notification, else the equipped one; none for the base.
    virtual std::unique_ptr<IItemSkinIdentifier> GetFirstSelectionItem() const = 0;
    /// The item that a notification names, from its path below the tab badge's own ("tavrin.gala").
    virtual std::unique_ptr<IItemSkinIdentifier> GetItemIdentifierFromNotification(
        std::string_view relativePath) const = 0;
    virtual void ListenToManagers() = 0;
    virtual void StopListeningToManagers() = 0;
    virtual void HandleCellClicked(SkinnableItemGridCell& cell);
    void HandleCellDoubleClicked(SkinnableItemGridCell& cell);
    void HandleSearchBarInput(std::string text);
    void HandleSortingTypeUpdated(SortingType type);
    void HandleSortPriorityUpdated();
    /// The search wants the room: the grid grows over the details.
    void HandleOnSelectSearchBar();
    void SetHighlighted(const IItemSkinIdentifier& identifier, bool notify);
    /// The tab's badge counts again.
    void UpdateTabNotification();

    Ref<SkinnableItemGrid> _itemGrid;
    Ref<SkinnableItemDetailsWidget> _itemDetails;

private:
    DESCRIBED(SkinnableItemPanel);

    /// Highlights the available item of what the tab's badge shows, with no event and no rebuild.
    void SetFocusFromNotification();

    Ref<SortingButton> _sortingButton;
    Ref<TextInput> _searchBar;
    /// Lets the grid grow over the details, and shrink back once an item is tapped.
    Ref<ExpandableRectController> _expandableArea;
    float _searchSnapTime = 0.3f;

    Ref<Slice> _parentSlice;
    bool _parentHiding = false;
    bool _shownBefore = false;
    std::unique_ptr<IPrioritySorter> _prioritySorter;
};

class CharactersPanel final : public SkinnableItemPanel {
private:
    DESCRIBED(CharactersPanel);

    std::unique_ptr<IPrioritySorter> MakeSorter() const override;
    SortingType CurrentSortingType() const override;
    void StoreSortingType(SortingType type) const override;
    Shared<SkinnableItem> GetItem(std::string_view id) const override;
    bool IsItemAvailable(const IItemSkinIdentifier& identifier) const override;
    void SelectItem(const SkinnableItem& item) const override;
    bool OwnedFilter(const SkinnableItem& item) const override;
    bool ShouldApplySliceState(const ItemPanelStateInfo& stateInfo) const override;
    std::unique_ptr<IItemSkinIdentifier> GetFirstSelectionItem() const override;
    std::unique_ptr<IItemSkinIdentifier> GetItemIdentifierFromNotification(
        std::string_view relativePath) const override;
    void ListenToManagers() override;
    void StopListeningToManagers() override;
    void HandleCellClicked(SkinnableItemGridCell& cell) override;
    void HandleSelectedCharacterChanged(const CharacterOutfitIdentifier& identifier);
};

class BoardsPanel final : public SkinnableItemPanel {
private:
    DESCRIBED(BoardsPanel);

    std::unique_ptr<IPrioritySorter> MakeSorter() const override;
    SortingType CurrentSortingType() const override;
    void StoreSortingType(SortingType type) const override;
    Shared<SkinnableItem> GetItem(std::string_view id) const override;
    bool IsItemAvailable(const IItemSkinIdentifier& identifier) const override;
    void SelectItem(const SkinnableItem& item) const override;
    bool OwnedFilter(const SkinnableItem& item) const override;
    bool ShouldApplySliceState(const ItemPanelStateInfo& stateInfo) const override;
    std::unique_ptr<IItemSkinIdentifier> GetFirstSelectionItem() const override;
    std::unique_ptr<IItemSkinIdentifier> GetItemIdentifierFromNotification(
        std::string_view relativePath) const override;
    void ListenToManagers() override;
    void StopListeningToManagers() override;
    void HandleSelectedBoardChanged(const Shared<AvailableBoard>& board);
};

/// The screen of the characters, boards, boosts and collections tabs, which the menu's views open on one tab each.
class CharactersSlice final : public TabbedSlice {
private:
    DESCRIBED(CharactersSlice);

    void OnPrepare() override;
    void OnNavigationContextReplace() override;
    /// A `CollectionStateInfo` has the collections tab inspect its collection or open the meter at its tier.
    void ApplyCollectionState();
};

}  // namespace Brantel::Vovezur
