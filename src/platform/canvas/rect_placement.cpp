/*
 * Translates a placement into anchors, pivot and offsets. An axis without a size keeps the region
 * as its anchors and the margins as its offsets, so it stretches with the parent.
 */
#include "platform/canvas/rect_placement.h"

#include "platform/base/describe.h"
#include "platform/canvas/rect_transform.h"

namespace Brantel {

DESCRIBE_ENUM(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

DESCRIBE(RectPlacement) {
    FIELD(Anchor, "anchor");
    FIELD(Width, "width");
    FIELD(Height, "height");
    FIELD(At, "at");
    FIELD(Margin, "margin");
    FIELD(Region, "region");
    FIELD(Pivot, "pivot");
}

void RectPlacement::ApplyTo(RectTransform& rect) const {
    const Vector2 point = AlignmentPoint(Anchor);
    Vector2 anchorMin(Region.x, Region.y);
    Vector2 anchorMax(Region.z, Region.w);
    Vector2 offsetMin(Margin.x, Margin.y);
    Vector2 offsetMax(-Margin.z, -Margin.w);
    for (const RectAxis axis : {kAxisX, kAxisY}) {
        const std::optional<float> size = axis == kAxisX ? Width : Height;
        if (!size) continue;
        // A given size collapses both anchors to one point. Centred with width 100 and side
        // margins 10 and 30, the offsets meet at -10 and become -60 and 40.
        anchorMin[axis] = anchorMax[axis] = Math::Lerp(anchorMin[axis], anchorMax[axis], point[axis]);
        offsetMin[axis] = Math::Lerp(offsetMin[axis], offsetMax[axis], point[axis]) - *size * point[axis];
        offsetMax[axis] = offsetMin[axis] + *size;
    }
    rect.SetAnchors(anchorMin, anchorMax);
    // The pivot goes before the offsets, because `SetOffsets` derives the anchored position from
    // it.
    rect.SetPivot(Pivot.value_or(point));
    rect.SetOffsets(offsetMin + At, offsetMax + At);
}

}  // namespace Brantel
