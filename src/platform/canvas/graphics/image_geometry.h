#pragma once

#include "platform/base/color.h"
#include "platform/base/maths.h"

namespace Brantel {

struct UiMesh;

/// Lays a picture over a rectangle in the ways that an `Image` offers.
struct ImageGeometry {
    /// Only `part` of the picture, given as fractions of `area`.
    void AddCropped(UiMesh& mesh, const Rect& part) const;
    /// Nine slices over `part` of the area. A border too thick for the area shrinks evenly, so corners stay round.
    void AddSliced(UiMesh& mesh, const Rect& part, bool fillCenter) const;
    /// Where `AddSliced` puts the middle slice over the whole area.
    Rect SlicedCenter() const;
    /// Repeats the picture from the bottom-left corner.
    void AddTiled(UiMesh& mesh) const;
    /// A pie slice. Angles are in turns, clockwise from the top; a negative `sweep` runs the other way.
    void AddSector(UiMesh& mesh, float start, float sweep) const;

    Rect area;
    Rect uv{0, 0, 1, 1};
    Color32 color;
    /// The picture's size in pixels, and its border: left, bottom, right, top.
    Vector2 pixels{1};
    Vector4 border{0};
    float unitsPerPixel = 1;

private:
    Vector2 SliceScale(const Rect& covered) const;
};

}  // namespace Brantel
