#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "meta/inventory/item_identifiers.h"
#include "meta/progress/score_multiplier_data.h"
#include "platform/base/event.h"
#include "ui/widgets/lists/recycle_scrolling.h"

namespace Brantel {
class Animator;
class Camera;
class CanvasGroup;
class Image;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AddedMultiplierWidget;
class AvailableBoard;
class AvailableCharacter;
class BreadcrumbNotificationNode;
class ImageLoader;
class ScrollingGridController;
class SimpleButton;
class SkinnableItem;
class SkinnableItemGridCell;

/// What a cell knows of the grid that filled it.
class ISkinnableItemGrid {
public:
    virtual ~ISkinnableItemGrid() = default;
    virtual void HandleCellSelected(SkinnableItemGridCell& cell) = 0;
    virtual void HandleCellCleanedUp(SkinnableItemGridCell& cell) = 0;
    virtual Event<ItemSkinIdentifier>& HighlightedItemChanged() = 0;
};

/// The characters or the boards in a recycling grid, filtered and sorted. It tracks the equipped item (its manager's
/// selection, which runs) and the highlighted one (which the details show). Rebuilds wait for the next frame, so that
/// any number of requests in one frame cost one.
class SkinnableItemGrid : public UiComponent, public ISkinnableItemGrid {
public:
    using Filter = std::function<bool(const SkinnableItem&)>;
    using Sorter = std::function<int(const SkinnableItem&, const SkinnableItem&)>;

    int ItemCount() const { return static_cast<int>(_items.size()); }
    Shared<SkinnableItem> GetItem(int index) const;
    /// Ignores case; -1 for none.
    int GetHighlightedItemIndex() const;
    Shared<SkinnableItem> GetHighlightedItem() const;
    const ItemSkinIdentifier& HighlightedItem() const { return _highlightedItem; }

    void BuildItemList();
    void BuildGrid(bool autoScroll);
    void RebuildGrid() { _rebuildRequested = true; }
    void CleanupGrid();
    void HighlightSelectedItem() { _highlightedItem = SelectedItemIdentifier(); }
    void ScrollToTheTop(float duration);
    /// A negative duration grows with the distance.
    void ScrollToHighlightItem(float duration);
    void SetHighlightedItem(ItemSkinIdentifier identifier, bool notify);
    void SetFilter(Filter filter) { _filter = std::move(filter); }
    void SetSorter(Sorter sorter) { _sorter = std::move(sorter); }
    void ApplySearchInput(std::string text);
    const std::string& SearchInput() const { return _searchInput; }
    bool IsRebuildRequested() const { return _rebuildRequested; }

    void HandleCellSelected(SkinnableItemGridCell& cell) override;
    void HandleCellCleanedUp(SkinnableItemGridCell& cell) override;
    Event<ItemSkinIdentifier>& HighlightedItemChanged() override { return OnHighlightedItemChanged; }

    /// The manager's selection.
    virtual ItemSkinIdentifier SelectedItemIdentifier() const = 0;
    /// The items that the grid may list, before its search and sorting.
    std::vector<Shared<SkinnableItem>> ListedItems() const { return Items(); }

    Event<ItemSkinIdentifier> OnHighlightedItemChanged;
    Event<SkinnableItemGridCell&> OnCellDoubleClicked;
    Event<SkinnableItemGridCell&> OnCellClicked;

protected:
    void OnUpdate() override;
    /// A new list of the manager's items.
    virtual std::vector<Shared<SkinnableItem>> Items() const = 0;
    virtual void BuildElement(UIRecycleScrollingElement& element, int index);
    void SelectCell(SkinnableItemGridCell& cell);

private:
    DESCRIBED(SkinnableItemGrid);

    Ref<ScrollingGridController> _gridController;
    Ref<SkinnableItemGridCell> _cellTemplate;

    Ref<SkinnableItemGridCell> _rememberedCell;
    std::vector<Shared<SkinnableItem>> _items;
    Filter _filter;
    Sorter _sorter;
    std::string _searchInput;
    ItemSkinIdentifier _highlightedItem{""};
    bool _rebuildRequested = false;
    bool _isSetUp = false;
};

class CharacterGrid final : public SkinnableItemGrid {
public:
    ItemSkinIdentifier SelectedItemIdentifier() const override;
    /// Narrows what every character grid lists, ahead of a grid's own filter: developer builds show only their test
    /// content with it. Without one a grid lists all of the manager's characters.
    static void SetListFilter(Filter filter);

private:
    DESCRIBED(CharacterGrid);
    std::vector<Shared<SkinnableItem>> Items() const override;
};

/// Draws its boards as models: each cell's render image draws its own board, which stands under the models root in
/// front of the render camera. Without both set, the grid makes a rig of its own, far from the world's scenery.
class BoardGrid final : public SkinnableItemGrid {
public:
    ItemSkinIdentifier SelectedItemIdentifier() const override;
    /// As `CharacterGrid::SetListFilter`, for the boards.
    static void SetListFilter(Filter filter);

    Ref<Camera> RenderCamera() const { return _renderCamera; }
    Ref<Transform> ModelsRoot() const { return _modelsRoot; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void BuildElement(UIRecycleScrollingElement& element, int index) override;

private:
    DESCRIBED(BoardGrid);
    std::vector<Shared<SkinnableItem>> Items() const override;
    void MakeRenderRig();

    Ref<Camera> _renderCamera;
    Ref<Transform> _modelsRoot;
    /// The rig that the grid made, destroyed with it.
    Ref<SceneObject> _ownRig;
};

/// One cell of an item grid: the item's picture, whether it is owned, equipped and highlighted, its badge and its
/// added multipliers. Cells fade when the item's name does not match the search.
class SkinnableItemGridCell : public UIRecycleScrollingElement {
public:
    virtual void SetData(Shared<SkinnableItem> item, ISkinnableItemGrid* grid, bool isSelectedItem);
    virtual void UpdateVisuals();
    void CleanupElement() override;
    virtual void SetHighlightState(bool on);
    void SetSelectedState(bool on);
    virtual void RefreshSelected(std::string skin);
    void RefreshOwnedIndicator();
    /// Points the badge at the cell's item, then `UpdateNotifications`.
    void ShowNotificationIcon();
    void UpdateNotifications();
    /// Marks seen what lies under the cell's badge.
    void ClearNotifications();
    void ApplySearchInput(std::string_view text);
    void HandleHighlightedItemChanged(const ItemSkinIdentifier& identifier);
    void HandleSelectedItemChanged(const ItemSkinIdentifier& identifier);

    const Shared<SkinnableItem>& Item() const { return _item; }
    const std::string& DisplayedSkinId() const { return _displayedSkinId; }
    virtual ItemSkinIdentifier DisplayedItemIdentifier() const = 0;
    virtual TemporaryMultiplierType MultiplierType() const = 0;
    virtual std::string GetNotificationPath() const = 0;
    bool IsHighlighted() const { return _highlighted; }
    bool IsSelectedItem() const { return _selectedIndicator && _selectedIndicator->IsActiveSelf(); }
    /// The cell's button binds it.
    void OnCellPressed();

protected:
    void OnCreated() override;
    void OnDisabled() override { DisableCell(); }
    virtual void DisableCell();
    void SetItemMultiplier();
    void ShowFavorite(bool favorite);

    std::string _displayedSkinId;

private:
    DESCRIBED(SkinnableItemGridCell);

    Ref<Image> _selectedCellFrame;
    Ref<Animator> _cellAnimator;
    Ref<SceneObject> _ownedIndicator;
    Ref<SceneObject> _selectedIndicator;
    Ref<SimpleButton> _cellButton;
    /// The cell's badge, at GetNotificationPath; selecting the cell marks what it shows as seen.
    Ref<BreadcrumbNotificationNode> _notificationNode;
    Ref<AddedMultiplierWidget> _multiplierWidget;
    Ref<CanvasGroup> _itemCanvas;
    Ref<SceneObject> _favoriteIcon;
    float _fadeValue = 0.5f;

    ISkinnableItemGrid* _grid = nullptr;
    Shared<SkinnableItem> _item;
    bool _highlighted = false;
};

/// A character in the outfit that it last wore, as a picture; the silhouette stands in for a missing one.
class CharacterGridCell final : public SkinnableItemGridCell {
public:
    static constexpr auto FallbackCharacter = "silhouette";
    static constexpr auto FallbackOutfit = "default";
    static constexpr auto PreviewFormat = "{0}_{1}_preview_small";

    void UpdateVisuals() override;
    void RefreshSelected(std::string skin) override;
    void CleanupElement() override;
    ItemSkinIdentifier DisplayedItemIdentifier() const override;
    TemporaryMultiplierType MultiplierType() const override { return TemporaryMultiplierType::Character; }
    std::string GetNotificationPath() const override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void DisableCell() override;

private:
    DESCRIBED(CharacterGridCell);

    Ref<ImageLoader> _imageLoader;
};

}  // namespace Brantel::Vovezur
