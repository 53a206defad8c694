/*
 * Resizes the component's own rectangle, either to what its content asks for or to a ratio of
 * width to height. `Layout` calls `Fit` per axis, X before Y, so a height derived from a width
 * reads the width already settled in that pass.
 */
#include "platform/canvas/layout/fitters.h"

#include <algorithm>
#include <cmath>

#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(SizeFitter) {
    FIELD(_width);
    FIELD(_height);
}

DESCRIBE_ENUM(AspectMode, HeightFromWidth, WidthFromHeight, FitParent, CoverParent);

DESCRIBE(AspectFitter) {
    FIELD(_mode);
    FIELD(_ratio);
}

void SizeFitter::Fit(RectAxis axis) {
    if (Fits(axis)) GetRectTransform().SetSize(axis, Layout::PreferredSize(GetRectTransform(), axis));
}

// False just for the axis that the mode takes as its input; the two parent modes decide both axes.
bool AspectFitter::Decides(RectAxis axis) const {
    return _mode != (axis == kAxisX ? AspectMode::HeightFromWidth : AspectMode::WidthFromHeight);
}

void AspectFitter::Fit(RectAxis axis) {
    if (!std::isfinite(_ratio) || _ratio <= 0) return;
    RectTransform& rect = GetRectTransform();
    const Vector2 parent = rect.ParentRect().Size();
    const Vector2 shape(_ratio, 1);
    switch (_mode) {
        case AspectMode::HeightFromWidth:
            return rect.SetSize(kAxisY, rect.Width() / _ratio);
        case AspectMode::WidthFromHeight:
            return rect.SetSize(kAxisX, rect.Height() * _ratio);
        // The `min` is a height and `shape` turns it into either side: ratio 2 in a 300 by 200
        // parent gives min(150, 200) = 150, so 300 by 150. Covering takes 200 and gives 400 by
        // 200.
        case AspectMode::FitParent:
            return rect.SetSize(axis, shape[axis] * std::min(parent.x / _ratio, parent.y));
        case AspectMode::CoverParent:
            return rect.SetSize(axis, shape[axis] * std::max(parent.x / _ratio, parent.y));
    }
}

void AspectFitter::OnLateUpdate() {
    // A rectangle that does not stretch is not told when its parent is resized.
    Assign(_knownParentSize, GetRectTransform().ParentRect().Size());
}

}  // namespace Brantel
