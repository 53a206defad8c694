#pragma once

#include "platform/canvas/alignment.h"

namespace Brantel {

class RectTransform;

/// What a rectangle asks of a layout along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its weight when spare room is shared out.
    float flexible = 0;
    /// Whether, across a row or column, it takes all the room that there is.
    bool fills = false;
};

/// A component whose content has a natural size, such as a text or a group.
class ILayoutContent {
public:
    /// Heights are asked for once widths are settled.
    virtual float PreferredSize(RectAxis axis) = 0;

protected:
    ~ILayoutContent() = default;
};

/// Runs layout groups and fitters: each frame those whose input has changed, or any at once on request.
class Layout {
public:
    /// Queues the layout that an active rectangle takes part in. The components here do so themselves.
    static void MarkDirty(RectTransform& rect);
    static void RebuildDirty();
    /// Lays out the rectangle and everything below it now, active or not.
    static void RebuildNow(RectTransform& rect);

    /// What the rectangle asks of its group. A `LayoutElement` has the first word; else a rectangle that neither
    /// stretches nor is fitted on that axis asks for the size that it has, and any other for that of its content.
    static LayoutSize Measure(const RectTransform& rect, RectAxis axis);
    static float PreferredSize(const RectTransform& rect, RectAxis axis) { return Measure(rect, axis).preferred; }

private:
    static void RebuildQueue();
};

}  // namespace Brantel
