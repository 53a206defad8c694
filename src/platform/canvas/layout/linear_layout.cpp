/*
 * Lines children up along one direction and sizes them one by one across it. Both passes first
 * collect what the members ask for into slots and then place from those slots, so placing does not
 * depend on the member list, which a listener can cause to be refilled.
 */
#include "platform/canvas/layout/linear_layout.h"

#include <algorithm>
#include <utility>

#include "platform/base/describe.h"
#include "platform/canvas/layout/layout_element.h"

namespace Brantel {

DESCRIBE(LinearLayout) {
    FIELD(_spacing);
    FIELD(_reversed);
}

DESCRIBE(RowLayout) {}
DESCRIBE(ColumnLayout) {}

float LinearLayout::PreferredSize(RectAxis axis) {
    // Along the direction the lengths add up; across it the largest member counts.
    if (axis == _direction) return MeasureAlong(_spareSlots, false).preferred + PaddingAlong(axis);
    float largest = 0;
    for (const RectTransform* member : Members()) {
        largest = std::max(largest, Layout::PreferredSize(*member, axis));
    }
    return largest + PaddingAlong(axis);
}

void LinearLayout::Arrange(RectAxis axis) {
    // Placing a child calls its listeners, which may measure or rebuild this very group.
    std::vector<Slot> slots = std::move(_spareSlots);
    if (axis == _direction) {
        ArrangeAlong(slots);
    } else {
        ArrangeAcross(slots, axis);
    }
    // Hands the buffer back so that the next pass can reuse its capacity.
    _spareSlots = std::move(slots);
}

LayoutSize LinearLayout::MeasureAlong(std::vector<Slot>& slots, bool sharing) {
    slots.clear();
    LayoutSize total;
    for (RectTransform* member : Members()) {
        LayoutSize size = Layout::Measure(*member, _direction);
        if (const auto* element = FindEnabled<LayoutElement>(member->GetObject()); element && element->Grow() > 0) {
            const float min = std::max(element->Min(_direction), 0.0f);
            // `Grow` replaces the flexible weight. When sharing, the preferred length drops to the
            // minimum, so the member's content does not eat into the spare room; a plain
            // measurement still reports the content.
            size = {min, sharing ? min : size.preferred, element->Grow()};
        }
        const float gap = slots.empty() ? 0 : _spacing;
        total.min += size.min + gap;
        total.preferred += size.preferred + gap;
        total.flexible += size.flexible;
        slots.push_back({member, size});
    }
    return total;
}

void LinearLayout::ArrangeAlong(std::vector<Slot>& slots) {
    const LayoutSize total = MeasureAlong(slots, true);
    if (_reversed) std::ranges::reverse(slots);
    const float room = Room(_direction);
    // The fraction of the way from minimum to preferred that everyone gets: totals of 100 and 300
    // in a room of 200 give 0.5. The totals include the gaps, which are the same at both ends.
    const float granted = room >= total.preferred ? 1 : Math::InverseLerp(total.min, total.preferred, room);
    // Spare room per unit of weight: 80 spare for weights 1 and 3 gives 20, so the members gain 20
    // and 60.
    const float share = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;
    const float length = Math::Lerp(total.min, total.preferred, granted) + share * total.flexible;

    float offset = AlignedOffset(_direction, length);
    for (const auto& [rect, wanted] : slots) {
        const float size = Math::Lerp(wanted.min, wanted.preferred, granted) + share * wanted.flexible;
        Place(*rect, _direction, offset, size);
        offset += size + _spacing;
    }
}

void LinearLayout::ArrangeAcross(std::vector<Slot>& slots, RectAxis axis) {
    slots.clear();
    for (RectTransform* member : Members()) {
        slots.push_back({member, Layout::Measure(*member, axis)});
    }
    const float room = Room(axis);
    for (const auto& [rect, wanted] : slots) {
        // The minimum beats the room, so a member that needs 120 in a room of 100 sticks out.
        const float size = std::max(wanted.min, wanted.fills ? room : std::min(room, wanted.preferred));
        Place(*rect, axis, AlignedOffset(axis, size), size);
    }
}

}  // namespace Brantel
