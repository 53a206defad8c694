/*
 * Answers what a recycling list asks its provider: how many cells there are, which template each
 * one takes and how to fill it. Setup stores the template and the builder, then makes the list
 * rebuild. Content cells take the first indices and padding the rest, with _numberOfElements as
 * the border. Scrolling waits in a routine, of which at most one is pending.
 */
#include "ui/widgets/lists/scrolling_grid_controller.h"

#include <algorithm>
#include <utility>

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/widgets/lists/scroll_list_snapping.h"

namespace Brantel::Vovezur {

DESCRIBE(ScrollingGridController) {
    FIELD(_recycleScrolling);
    FIELD(_elementsRoot);
    FIELD(_emptyCellPrefab);
    FIELD(_maxCellsPerRow);
    FIELD(_minCellsPerRow);
    FIELD(_minRows);
    FIELD(_scrollListSnapping, OptionalReference());
}

void ScrollingGridController::Setup(int count, Ref<UIRecycleScrollingElement> contentPrefab, Builder buildElement) {
    // Stored before the list is told of new data, because the provider methods below read them.
    _contentPrefab = contentPrefab;
    _buildElementCallback = std::move(buildElement);
    _recycleScrolling->SetProvider(this);
    RebuildGrid(count);
}

void ScrollingGridController::RebuildGrid(int newCount) {
    if (newCount >= 0) _numberOfElements = newCount;
    _recycleScrolling->NotifyNewData(true);
}

void ScrollingGridController::ScrollToSlot(int slotIndex, float forcedDuration) {
    if (!_scrollListSnapping) return;
    // A later request replaces one still waiting, so two calls in one frame scroll once, to the
    // second slot.
    _pendingScroll.Stop();
    _pendingScroll = StartRoutine(ScrollAtEndOfFrame(slotIndex, forcedDuration));
}

Routine ScrollingGridController::ScrollAtEndOfFrame(int slotIndex, float forcedDuration) {
    co_await Wait::EndOfFrame();
    const auto& slots = _recycleScrolling->RecycleScrollingSlots();
    // Checked after the wait, as the slots may have changed since the call.
    if (slotIndex < 0 || slotIndex >= std::ssize(slots) || !slots[slotIndex]) co_return;
    _scrollListSnapping->ScrollToElement(slots[slotIndex]->GetRectTransform(), forcedDuration);
}

int ScrollingGridController::GetNumberOfChildren(UIRecycleScrolling& /*list*/) {
    // A row of no cells, as content may write, would divide by zero.
    const int columns = std::max(_maxCellsPerRow, 1);
    const int rows = (_numberOfElements + columns - 1) / columns;
    // Each missing row adds _minCellsPerRow cells, then a partly filled last row is raised to that
    // minimum. For 7 elements, both cell limits at 5 and 3 rows at least, rows is 2 and cells 12;
    // the 2 left over gain 3, making 15.
    const int cells = _numberOfElements + _minCellsPerRow * std::max(_minRows - rows, 0);
    const int inLastRow = cells % columns;
    return inLastRow > 0 ? cells + std::max(_minCellsPerRow - inLastRow, 0) : cells;
}

Ref<UIRecycleScrollingElement> ScrollingGridController::GetElementPrefab(UIRecycleScrolling& /*list*/, int index) {
    return index < _numberOfElements ? _contentPrefab : _emptyCellPrefab;
}

void ScrollingGridController::BuildElement(UIRecycleScrollingElement& element, int index,
                                           UIRecycleScrollingSlot& /*slot*/) {
    // Leaves before the scale is reset, so padding keeps its own.
    if (index >= _numberOfElements) return;
    element.GetTransform().SetLocalScale(Math::kOne);
    if (_buildElementCallback) _buildElementCallback(element, index);
}

}  // namespace Brantel::Vovezur
