/*
 * Recolours a graphic's mesh vertex by vertex, by where each lies within the mesh's extent. Both
 * `ModifyMesh` methods scale the position to 0 to 1 from the extent's minimum, then look up a
 * colour: one through `FactorAt` and two colours, the other through a gradient's keys.
 */
#include "ui/widgets/effects/gradient_effects.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(GradientEffect::GradientDirection, None, Vertical, Horizontal, DiagonalTopBottom, DiagonalBottomTop);
DESCRIBE_ENUM(GradientImageEffect::Type, Horizontal, Vertical);
DESCRIBE_ENUM(GradientImageEffect::Blend, Override, Add, Multiply);

DESCRIBE(GradientEffect) {
    FIELD(_startColor);
    FIELD(_endColor);
    FIELD(_direction);
    FIELD(_blendColors);
}

DESCRIBE(GradientImageEffect) {
    FIELD(_gradientType);
    FIELD(_blendMode);
    FIELD(_offset);
    FIELD(_effectGradient);
}

float GradientEffect::FactorAt(Vector2 fraction) const {
    switch (_direction) {
        case GradientDirection::Vertical:
            return (fraction.y + 1) / 2;
        case GradientDirection::Horizontal:
            return (fraction.x + 1) / 2;
        case GradientDirection::DiagonalTopBottom:
            // From the top left, (0, 1), which gives 0, to the bottom right, (1, 0), which gives
            // 1.
            return (1 - fraction.y + fraction.x) / 2;
        default:
            return (fraction.y + fraction.x) / 2;
    }
}

void GradientEffect::ModifyMesh(UiMesh& mesh) {
    const Rect extent = mesh.Extent();
    // An empty extent would make the division below one by zero.
    if (_direction == GradientDirection::None || extent.IsEmpty()) return;
    for (FlatVertex& vertex : mesh.vertices) {
        const float factor = FactorAt((Vector2(vertex.position) - extent.Min()) / extent.Size());
        const Color base = _blendColors ? vertex.color.ToColor() : Color::White();
        // With a white base and a black end colour, factor 1 gives mid grey: the final 0.5 keeps
        // half of the base.
        vertex.color = Color32(Math::Lerp(base, Math::Lerp(_startColor, _endColor, factor), 0.5f));
    }
}

std::pair<Color, Color> GradientImageEffect::GetColors() const {
    const std::vector<ColorGradient::Key>& keys = _effectGradient.Keys();
    if (keys.empty()) return {};
    return {keys.front().color, keys.back().color};
}

void GradientImageEffect::ModifyMesh(UiMesh& mesh) {
    const RectAxis axis = _gradientType == Type::Horizontal ? kAxisX : kAxisY;
    const Rect extent = mesh.Extent();
    // Only the gradient's own axis must have length, as only that one is divided by.
    if (extent.Size()[axis] <= 0) return;
    for (FlatVertex& vertex : mesh.vertices) {
        const float along = (vertex.position[axis] - extent.Min()[axis]) / extent.Size()[axis];
        // A positive offset moves the gradient along the axis: at 0.25, its start falls a quarter
        // of the way in.
        Color color = _effectGradient.Evaluate(along - _offset);
        if (_blendMode == Blend::Add) color = color + vertex.color.ToColor();
        // `Override` matches neither test, so the gradient's colour replaces the vertex's.
        if (_blendMode == Blend::Multiply) color = color * vertex.color.ToColor();
        vertex.color = Color32(color);
    }
}

}  // namespace Brantel::Vovezur
