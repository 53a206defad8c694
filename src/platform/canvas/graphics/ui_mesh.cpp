/*
 * Collects a graphic's vertices and index triples in two flat lists; a quad is four appended
 * corners that `CloseQuad` then joins by index.
 */
#include "platform/canvas/graphics/ui_mesh.h"

namespace Brantel {

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void UiMesh::AddVertex(Vector2 position, Color32 color, Vector2 uv) {
    FlatVertex& vertex = vertices.emplace_back();
    vertex.position = Vector3(position, 0);
    vertex.color = color;
    vertex.uv = uv;
}

void UiMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void UiMesh::AddQuad(const Rect& area, Color32 color, const Rect& uv) {
    AddVertex(area.Min(), color, uv.Min());
    AddVertex({area.x, area.Max().y}, color, {uv.x, uv.Max().y});
    AddVertex(area.Max(), color, uv.Max());
    AddVertex({area.Max().x, area.y}, color, {uv.Max().x, uv.y});
    CloseQuad();
}

// Needs at least four vertices, as the subtraction is unsigned. With 8 vertices `first` is 4, and
// the triangles are 4, 5, 6 and 6, 7, 4.
void UiMesh::CloseQuad() {
    const auto first = static_cast<std::uint32_t>(vertices.size() - 4);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

Rect UiMesh::Extent() const {
    if (vertices.empty()) return {};
    // Both corners start at a real vertex, not at zero, which would stretch the result to the
    // origin.
    Vector2 low = vertices.front().position;
    Vector2 high = low;
    for (const FlatVertex& vertex : vertices) {
        low = glm::min(low, Vector2(vertex.position));
        high = glm::max(high, Vector2(vertex.position));
    }
    return Rect::FromMinMax(low, high);
}

}  // namespace Brantel
