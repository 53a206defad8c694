#pragma once

#include "platform/canvas/ui_component.h"

namespace Brantel {

/// Cuts off drawing and hits outside its rectangle, for everything below its object. The cut is upright on the canvas.
class RectMask final : public UiComponent {
public:
    /// Left, bottom, right, top; positive is inwards.
    Vector4 Padding() const { return _padding; }
    void SetPadding(Vector4 padding) { _padding = padding; }

private:
    DESCRIBED(RectMask);

    Vector4 _padding{0};
};

}  // namespace Brantel
