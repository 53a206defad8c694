#pragma once

#include <optional>

#include "platform/canvas/alignment.h"

namespace Brantel {

class RectTransform;

/// A rectangle as templates write it: it fills its region on each axis for which it has no size.
struct RectPlacement {
    void ApplyTo(RectTransform& rect) const;

    Alignment Anchor = Alignment::Center;
    std::optional<float> Width;
    std::optional<float> Height;
    Vector2 At{0};
    Vector4 Margin{0};
    /// Fractions of the parent: left, bottom, right, top.
    Vector4 Region{0, 0, 1, 1};
    /// The anchor unless given.
    std::optional<Vector2> Pivot;
};

}  // namespace Brantel
