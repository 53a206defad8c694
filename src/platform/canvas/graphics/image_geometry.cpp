/*
 * Appends the quads and triangles of each way to draw an image to a UiMesh. Positions and texture
 * coordinates are cut by the same fractions of `area` and `uv`, which keeps the picture aligned
 * when only a part is shown. AddSliced and SlicedCenter share SliceScale, so the reported centre
 * is the middle cell as drawn over the whole area.
 */
#include "platform/canvas/graphics/image_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/canvas/graphics/ui_mesh.h"

namespace Brantel {
namespace {

// Bounds a tiled image to 64 x 64 quads, however small its sprite.
constexpr float kMostTilesAcross = 64;
constexpr float kEighthTurn = 0.125f;

Rect PartOf(const Rect& whole, const Rect& part) {
    // `part` is in fractions: 0.5 to 1 of a span from 10 to 30 is 20 to 30.
    return Rect::FromMinMax(whole.Min() + part.Min() * whole.Size(), whole.Min() + part.Max() * whole.Size());
}

/// The factor, at most 1, that makes a border fit a size on each axis.
Vector2 BorderFit(Vector2 size, Vector2 border) {
    // A border of 40 in a size of 30 gives 0.75. It divides only by a border larger than the size,
    // so a zero border is harmless.
    return {border.x > size.x ? size.x / border.x : 1, border.y > size.y ? size.y / border.y : 1};
}

std::array<Vector2, 4> SliceLines(const Rect& outer, Vector2 low, Vector2 high) {
    return {outer.Min(), outer.Min() + low, outer.Max() - high, outer.Max()};
}

Rect Cell(const std::array<Vector2, 4>& lines, int column, int row) {
    return Rect::FromMinMax({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
}

/// Where a ray from the centre of the unit square leaves it.
Vector2 PointOnEdge(float turns) {
    const Vector2 direction(std::sin(turns * 2 * Math::kPi), std::cos(turns * 2 * Math::kPi));
    // Dividing by the larger component pushes the point out to the square's side: an eighth of a
    // turn gives (1, 1), the top right corner.
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void ImageGeometry::AddCropped(UiMesh& mesh, const Rect& part) const {
    mesh.AddQuad(PartOf(area, part), color, PartOf(uv, part));
}

/// Canvas units for each border pixel of the sliced `covered` part of the area.
Vector2 ImageGeometry::SliceScale(const Rect& covered) const {
    const Vector2 low(border.x, border.y);
    const Vector2 high(border.z, border.w);
    // The first fit uses one factor for both axes, so corners keep their shape; the second
    // squeezes each axis separately when a fill leaves too little room. With borders of 20 on
    // every side at one unit per pixel, a 100 x 30 area gives min(1, 0.75) = 0.75. A covered part
    // 20 wide then needs 30 for its borders, so x is scaled by a further 20 / 30 to 0.5.
    const Vector2 wholeFit = BorderFit(area.Size(), (low + high) * unitsPerPixel);
    const Vector2 scale(unitsPerPixel * std::min(wholeFit.x, wholeFit.y));
    return scale * BorderFit(covered.Size(), (low + high) * scale);
}

void ImageGeometry::AddSliced(UiMesh& mesh, const Rect& part, bool fillCenter) const {
    const Vector2 low(border.x, border.y);
    const Vector2 high(border.z, border.w);
    const Rect covered = PartOf(area, part);
    const Vector2 scale = SliceScale(covered);

    const auto positions = SliceLines(covered, low * scale, high * scale);
    // Here the border is unscaled, as a share of the sprite: 8 of 32 pixels is a quarter of the uv
    // rectangle.
    const auto uvs = SliceLines(uv, low / pixels * uv.Size(), high / pixels * uv.Size());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = Cell(positions, column, row);
            // Cells of no size occur where the sprite has no border on a side, or where the
            // borders use up the whole length.
            if (!cell.IsEmpty() && (fillCenter || row != 1 || column != 1)) {
                mesh.AddQuad(cell, color, Cell(uvs, column, row));
            }
        }
    }
}

Rect ImageGeometry::SlicedCenter() const {
    const Vector2 scale = SliceScale(area);
    return Rect::FromMinMax(area.Min() + Vector2(border.x, border.y) * scale,
                            area.Max() - Vector2(border.z, border.w) * scale);
}

void ImageGeometry::AddTiled(UiMesh& mesh) const {
    // Tiles grow when there would be too many: 10-unit tiles over 1000 units become 1000 / 64 =
    // 15.625 wide.
    const Vector2 tile = glm::max(pixels * unitsPerPixel, area.Size() / kMostTilesAcross);
    const Vector2 tiles = area.Size() / tile;
    for (int row = 0; row < Math::CeilToInt(tiles.y); ++row) {
        for (int column = 0; column < Math::CeilToInt(tiles.x); ++column) {
            const Vector2 index(column, row);
            // Cuts the last tile in a row or column: 250 units of 100-unit tiles make 2.5, so the
            // third is half as wide and shows half the texture.
            const Vector2 shown = glm::min(tiles - index, 1.0f);
            const Vector2 corner = area.Min() + index * tile;
            mesh.AddQuad(Rect::FromMinMax(corner, corner + shown * tile), color, PartOf(uv, {0, 0, shown.x, shown.y}));
        }
    }
}

void ImageGeometry::AddSector(UiMesh& mesh, float start, float sweep) const {
    const auto addPoint = [&](Vector2 fraction) {
        mesh.AddVertex(area.Min() + fraction * area.Size(), color, uv.Min() + fraction * uv.Size());
    };
    // Taken before adding points, since the mesh may already hold vertices. The start point
    // follows at center + 1, which is what the triangle indices below count on.
    const auto center = static_cast<std::uint32_t>(mesh.vertices.size());
    addPoint(Vector2(0.5f));
    addPoint(PointOnEdge(start));
    // Steps of an eighth from the middle of a side land on every corner.
    const auto steps = static_cast<std::uint32_t>(Math::CeilToInt(std::abs(sweep) / kEighthTurn));
    for (std::uint32_t step = 1; step <= steps; ++step) {
        // The last step is cut to the sweep: 0.3 takes three steps, to 0.125, 0.25 and 0.3.
        const float swept = std::min(static_cast<float>(step) * kEighthTurn, std::abs(sweep));
        addPoint(PointOnEdge(start + std::copysign(swept, sweep)));
        mesh.AddTriangle(center, center + step, center + step + 1);
    }
}

}  // namespace Brantel
