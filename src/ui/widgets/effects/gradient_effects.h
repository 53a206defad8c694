#pragma once

#include <utility>

#include "platform/base/color.h"
#include "platform/canvas/graphics/mesh_modifier.h"

namespace Brantel::Vovezur {

/// Mixes a two-colour gradient half and half into a graphic's colours. Upright or across, it runs from the middle
/// colour to the end colour; only the diagonals span both.
class GradientEffect final : public MeshModifier {
public:
    enum class GradientDirection { None, Vertical, Horizontal, DiagonalTopBottom, DiagonalBottomTop };

    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { Change(_startColor, color); }
    Color EndColor() const { return _endColor; }
    void SetEndColor(Color color) { Change(_endColor, color); }
    GradientDirection Direction() const { return _direction; }
    void SetDirection(GradientDirection direction) { Change(_direction, direction); }
    /// Whether the gradient is mixed with the graphic's own colour, or else with white.
    bool BlendColors() const { return _blendColors; }
    void SetBlendColors(bool blend) { Change(_blendColors, blend); }

    void ModifyMesh(UiMesh& mesh) override;

private:
    DESCRIBED(GradientEffect);

    template <class T>
    void Change(T& field, T value) {
        if (AssignIfDifferent(field, value)) MarkMeshDirty();
    }
    float FactorAt(Vector2 fraction) const;

    Color _startColor = Color::White();
    Color _endColor = Color::Black();
    GradientDirection _direction = GradientDirection::None;
    bool _blendColors = false;
};

/// Lays a gradient over a graphic, from its left or its bottom. It colours vertices, so inner keys may not show.
class GradientImageEffect final : public MeshModifier {
public:
    enum class Type { Horizontal, Vertical };
    enum class Blend { Override, Add, Multiply };

    /// These setters only store: the mesh takes the value at the graphic's next rebuild.
    Blend BlendMode() const { return _blendMode; }
    void SetBlendMode(Blend blend) { _blendMode = blend; }
    Type GradientType() const { return _gradientType; }
    void SetGradientType(Type type) { _gradientType = type; }
    float Offset() const { return _offset; }
    void SetOffset(float offset) { _offset = offset; }
    const ColorGradient& EffectGradient() const { return _effectGradient; }
    void SetEffectGradient(ColorGradient gradient) { _effectGradient = std::move(gradient); }
    void ApplyColors(ColorGradient gradient) { _effectGradient = std::move(gradient); }
    /// From `begin` to `end`, alpha too, and the mesh is rebuilt.
    void ApplyColors(Color begin, Color end) {
        _effectGradient = ColorGradient(begin, end);
        MarkMeshDirty();
    }
    /// The first and the last colour; transparent when there are none.
    std::pair<Color, Color> GetColors() const;

    void ModifyMesh(UiMesh& mesh) override;

private:
    DESCRIBED(GradientImageEffect);

    Type _gradientType = Type::Horizontal;
    Blend _blendMode = Blend::Multiply;
    float _offset = 0;
    ColorGradient _effectGradient{Color::Black(), Color::White()};
};

}  // namespace Brantel::Vovezur
