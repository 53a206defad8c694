#include "ui/widgets/input/detect_click_widget.h"

#include <algorithm>

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
#include "platform/device/input.h"
#include "platform/render/camera.h"

namespace Brantel::Vovezur {

DESCRIBE(DetectClickWidget) {
    FIELD(_referenceCamera, OptionalReference());
    FIELD(_useNegativeAreaCheck);
    FIELD(_noClickArea, OptionalReference());
    FIELD(_activateOnTouchDown);
    FIELD(_onClick);
}

void DetectClickWidget::OnUpdate() {
    const std::span<const Touch> touches = Input::Touches();
    const auto touch = std::ranges::find_if(touches, [](const Touch& t) { return t.source != TouchSource::Gesture; });
    if (touch == touches.end()) return;

    if (touch->phase == TouchPhase::Began && IsOutside(touch->position)) {
        _isClicking = !_activateOnTouchDown;
        if (_activateOnTouchDown) _onClick();
    } else if (touch->IsLifted() && std::exchange(_isClicking, false)) {
        if (touch->phase == TouchPhase::Ended && IsOutside(touch->position)) _onClick();
    }
}

bool DetectClickWidget::IsOutside(Vector2 screenPoint) const {
    if (!_useNegativeAreaCheck || !_noClickArea) return true;
    const Ref<Canvas> canvas = GetCanvas();
    const Camera* camera = _referenceCamera || !canvas ? _referenceCamera.Get() : canvas->EventCamera();
    return !_noClickArea->ContainsScreenPoint(screenPoint, camera);
}

}  // namespace Brantel::Vovezur
