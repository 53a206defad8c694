#pragma once

#include "platform/base/color.h"
#include "platform/canvas/graphics/mesh_modifier.h"

namespace Brantel::Vovezur {

/// Mirrors a graphic about the centre of its rectangle.
class FlipEffect final : public MeshModifier {
public:
    enum class FlipType { None, Horizontal, Vertical, Both };

    FlipType Flip() const { return _flip; }
    void SetFlip(FlipType flip);

    void ModifyMesh(UiMesh& mesh) override;

private:
    DESCRIBED(FlipEffect);

    FlipType _flip = FlipType::None;
};

/// Draws a simple image four times in one colour, mirrored into a square that reaches right and down from its
/// rectangle.
class SquareRepeatImageEffect final : public MeshModifier {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);

    void ModifyMesh(UiMesh& mesh) override;

private:
    DESCRIBED(SquareRepeatImageEffect);

    Color _color = Color::White();
};

enum class RepeatQuadType { Horizontal, Vertical, Both };

/// Repeats a graphic to the right, upwards or along the diagonal.
class RepeatQuadImageEffect final : public MeshModifier {
public:
    void ModifyMesh(UiMesh& mesh) override;

private:
    DESCRIBED(RepeatQuadImageEffect);

    /// The gaps between the copies.
    float _offsetX = 0;
    float _offsetY = 0;
    int _amount = 1;
    RepeatQuadType _type = RepeatQuadType::Horizontal;
};

}  // namespace Brantel::Vovezur
