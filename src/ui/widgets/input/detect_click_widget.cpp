#include "ui/widgets/input/detect_click_widget.h"

#include <algorithm>

#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
#include "platform/device/input.h"
#include "platform/render/camera.h"

namespace Brantel::Vovezur {

DESCRIBE(DetectClickWidget) {
    FIELD(_referenceCamera, OptionalReference());
    FIELD(_useNegativeAreaCheck);
    FIELD(_getCameraFromCanvas);
    FIELD(_noClickArea, OptionalReference());
    FIELD(_activateOnTouchDown);
    FIELD(_onClick);
}

void DetectClickWidget::OnUpdate() {
    const std::span<const Touch> touches = Input::Touches();
    // The keyboard's and the right button's stand-ins for gestures are no touch of the interface's: counted, a swipe
    // of the run's keys would close every tooltip.
    const auto touch = std::ranges::find_if(touches, [](const Touch& t) { return t.source != TouchSource::Gesture; });
    if (touch == touches.end()) return;

    if (touch->phase == TouchPhase::Began && !_isClicking && IsOutside(touch->position)) {
        _isClicking = !_activateOnTouchDown;
        if (_activateOnTouchDown) _onClick();
    } else if (touch->IsLifted() && std::exchange(_isClicking, false)) {
        // A cancelled touch clears the press too, or the next touch's end would count for it.
        if (touch->phase == TouchPhase::Ended && IsOutside(touch->position)) _onClick();
    }
}

void DetectClickWidget::LookUpCamera() {
    if (_referenceCamera || !_getCameraFromCanvas) return;
    if (const Ref<Canvas> canvas = GetCanvas()) {
        _referenceCamera = canvas->GetCamera();
    } else {
        AppLegacyLoggers::Instance().UI.Warning(
            "TouchOutsideButton: 'Get Camera from Canvas' selected, but no Canvas found in parent hierarchy");
    }
}

bool DetectClickWidget::IsOutside(Vector2 screenPoint) const {
    if (!_useNegativeAreaCheck || !_noClickArea) return true;
    const Ref<Camera> camera = _referenceCamera ? _referenceCamera : Camera::Main();
    return !_noClickArea->ContainsScreenPoint(screenPoint, camera.Get());
}

}  // namespace Brantel::Vovezur
