#pragma once

#include <functional>

#include "platform/scene/routine.h"
#include "ui/widgets/lists/recycle_scrolling.h"

namespace Brantel::Vovezur {

class ScrollListSnapping;

/// Fills a recycling grid with cells from one template, and pads it with empty cells. See `kit/recycling_grid`.
class ScrollingGridController final : public UiComponent, public IRecycleScrollingProvider {
public:
    using Builder = std::function<void(UIRecycleScrollingElement& cell, int index)>;

    /// The builder never sees an empty cell.
    void Setup(int count, Ref<UIRecycleScrollingElement> contentPrefab, Builder buildElement);
    /// A negative count keeps the old one.
    void RebuildGrid(int newCount = -1);
    /// Frees the cells and keeps their slots.
    void CleanupSlots() { _recycleScrolling->CleanupElements(false); }
    /// At the end of this frame; see `ScrollListSnapping::ScrollToElement`.
    void ScrollToSlot(int slotIndex, float forcedDuration);

    int GetNumberOfChildren(UIRecycleScrolling& list) override;
    Ref<Transform> GetElementParent(UIRecycleScrolling& /*list*/, int /*index*/) override { return _elementsRoot; }
    Ref<UIRecycleScrollingElement> GetElementPrefab(UIRecycleScrolling& list, int index) override;
    void BuildElement(UIRecycleScrollingElement& element, int index, UIRecycleScrollingSlot& slot) override;

private:
    DESCRIBED(ScrollingGridController);

    Routine ScrollAtEndOfFrame(int slotIndex, float forcedDuration);

    Ref<UIRecycleScrolling> _recycleScrolling;
    Ref<RectTransform> _elementsRoot;
    Ref<UIRecycleScrollingElement> _emptyCellPrefab;
    int _maxCellsPerRow = 5;
    int _minCellsPerRow = 0;
    int _minRows = 0;
    Ref<ScrollListSnapping> _scrollListSnapping;

    int _numberOfElements = 0;
    Ref<UIRecycleScrollingElement> _contentPrefab;
    Builder _buildElementCallback;
    RoutineHandle _pendingScroll;
};

}  // namespace Brantel::Vovezur
