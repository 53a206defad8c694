#pragma once

#include "platform/canvas/ui_component.h"

namespace Brantel::Vovezur {

/// Scales a figure below its rectangle with the rectangle's height, so that the room that a tall screen adds to a
/// stage goes to the courier on it rather than around it. The figure keeps its size up to the reference height.
class ScaleWithHeight final : public UiComponent {
public:
    /// What the height gives: its share of the reference height, held between the least and the greatest scale.
    float ScaleFor(float height) const;

private:
    DESCRIBED(ScaleWithHeight);

    void OnEnabled() override { Apply(); }
    void OnRectResized() override { Apply(); }
    void Apply();

    Ref<Transform> _target;
    float _referenceHeight = 100;
    float _minScale = 1;
    float _maxScale = 1;
};

}  // namespace Brantel::Vovezur
