#include "ui/widgets/effects/shape_effects.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(FlipEffect::FlipType, None, Horizontal, Vertical, Both);
DESCRIBE_ENUM(RepeatQuadType, Horizontal, Vertical, Both);

DESCRIBE(FlipEffect) {
    FIELD(_flip);
}

DESCRIBE(SquareRepeatImageEffect) {
    FIELD(_color);
}

DESCRIBE(RepeatQuadImageEffect) {
    FIELD(_offsetX);
    FIELD(_offsetY);
    FIELD(_amount);
    FIELD(_type);
}

void FlipEffect::SetFlip(FlipType flip) {
    if (AssignIfDifferent(_flip, flip)) MarkMeshDirty();
}

void FlipEffect::ModifyMesh(UiMesh& mesh) {
    const Vector2 center = GetRectTransform().LocalRect().Center();
    for (FlatVertex& vertex : mesh.vertices) {
        if (_flip == FlipType::Horizontal || _flip == FlipType::Both)
            vertex.position.x = 2 * center.x - vertex.position.x;
        if (_flip == FlipType::Vertical || _flip == FlipType::Both)
            vertex.position.y = 2 * center.y - vertex.position.y;
    }
}

void SquareRepeatImageEffect::SetColor(Color color) {
    // Rebuilt at once, where a receiver sets the colour beside its graphic's: the effect paints every vertex in its own
    // colour, so a graphic whose own colour did not change would not rebuild, and a new schema's stripes would keep the
    // old colour until something else touched the graphic.
    if (AssignIfDifferent(_color, color)) MarkMeshDirty();
}

void SquareRepeatImageEffect::ModifyMesh(UiMesh& mesh) {
    if (mesh.vertices.size() < 3) return;
    const Vector2 low = mesh.vertices[0].uv;
    const Vector2 high = mesh.vertices[2].uv;
    const Rect area = GetRectTransform().LocalRect();
    mesh.Clear();
    for (const Vector2& tile : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        const Rect place{area.x + tile.x * area.width, area.y - tile.y * area.height, area.width, area.height};
        mesh.AddQuad(place, Color32(_color), Rect::FromMinMax(glm::mix(low, high, tile), glm::mix(high, low, tile)));
    }
}

void RepeatQuadImageEffect::ModifyMesh(UiMesh& mesh) {
    if (_amount < 1) return mesh.Clear();
    const Vector2 size = GetRectTransform().Size();
    const Vector3 step(_type == RepeatQuadType::Vertical ? 0 : size.x + _offsetX,
                       _type == RepeatQuadType::Horizontal ? 0 : size.y + _offsetY, 0);
    // The copies keep the mesh's own triangles rather than regrouping its vertices in fours: a quad here need not list
    // its corners around its edge, and fours taken as (first, second, third) and (third, fourth, first) would then
    // draw crossed triangles.
    const size_t vertexCount = mesh.vertices.size();
    const size_t indexCount = mesh.indices.size();
    for (int copy = 1; copy < _amount; ++copy) {
        for (size_t i = 0; i < indexCount; ++i) {
            mesh.indices.push_back(static_cast<std::uint32_t>(mesh.indices[i] + mesh.vertices.size()));
        }
        for (size_t i = 0; i < vertexCount; ++i) {
            FlatVertex vertex = mesh.vertices[i];
            vertex.position += step * static_cast<float>(copy);
            mesh.vertices.push_back(vertex);
        }
    }
}

}  // namespace Brantel::Vovezur
