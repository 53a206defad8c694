#pragma once

#include "meta/photo_mode/input_strategy.h"
#include "platform/base/described.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/device/input.h"
#include "platform/scene/component.h"

namespace Brantel {
class Canvas;
class RectTransform;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Moves, scales (from a third to three times) and turns the background picture with the fingers, while enabled.
class ImageInputHandler final : public Component {
public:
    static constexpr float MinScale = 0.33f;
    static constexpr float MaxScale = 3.0f;

private:
    DESCRIBED(ImageInputHandler);

    void OnUpdate() override;

    Ref<RectTransform> _rectTransform;
    Ref<Canvas> _canvas;
    FingerFilter _fingers;
};

}  // namespace Brantel::Vovezur
