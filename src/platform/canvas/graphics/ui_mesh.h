#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/maths.h"
#include "platform/render/painter.h"

namespace Brantel {

/// The triangles of one graphic, in its local space.
struct UiMesh {
    /// Keeps the memory, so that a rebuild allocates nothing.
    void Clear();

    void AddVertex(Vector2 position, Color32 color, Vector2 uv);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds the vertices bottom-left, top-left, top-right and bottom-right, and their two triangles.
    void AddQuad(const Rect& area, Color32 color, const Rect& uv);
    /// Makes two triangles of the last four vertices.
    void CloseQuad();

    /// The smallest rectangle around the vertices.
    Rect Extent() const;

    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace Brantel
