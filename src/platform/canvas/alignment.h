#pragma once

#include "platform/base/maths.h"

namespace Brantel {

/// Indexes a `Vector2`.
enum RectAxis { kAxisX = 0, kAxisY = 1 };

enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// The point of a rectangle that an alignment names, from (0, 0) at the bottom left to (1, 1).
inline Vector2 AlignmentPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, index / 3) * 0.5f;
}

/// Moves the edges inwards. Insets are always given as left, bottom, right, top.
inline Rect Inset(const Rect& rect, Vector4 insets) {
    return Rect::FromMinMax(rect.Min() + Vector2(insets.x, insets.y), rect.Max() - Vector2(insets.z, insets.w));
}

}  // namespace Brantel
