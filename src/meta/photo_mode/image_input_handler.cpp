/*
 * Lets the player move, scale and turn an image by touch, one finger dragging it and two pinching
 * and twisting it, with each update building on the image's current transform.
 */
#include "meta/photo_mode/image_input_handler.h"

#include <algorithm>

#include "meta/photo_mode/input_strategy.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/canvas/canvas.h"

namespace Brantel::Vovezur {

DESCRIBE(ImageInputHandler) {
    FIELD(_rectTransform);
    FIELD(_canvas, OptionalReference());
}

void ImageInputHandler::OnUpdate() {
    const std::vector<Touch> fingers = _fingers.Update();
    if (!_rectTransform || fingers.empty()) return;
    if (fingers.size() == 1) {
        const float scale = _canvas ? _canvas->ScaleFactor() : 1.0f;
        // Finger movement is in screen pixels and the position in canvas units, so 30 pixels at a
        // scale factor of 2 move the image by 15. A factor of zero or below counts as 1, which
        // avoids dividing by zero.
        const Vector2 move = fingers.front().delta / (scale > 0 ? scale : 1.0f);
        Vector3 position = _rectTransform->LocalPosition();
        position.x += move.x;
        position.y += move.y;
        _rectTransform->SetLocalPosition(position);
        return;
    }
    const TwoFingerGesture gesture = TwoFingerGesture::Between(fingers[0], fingers[1]);
    Vector3 size = _rectTransform->LocalScale() * gesture.pinchScale;
    // Each axis is clamped by itself after the pinch is multiplied in. Two updates of 1.1 take a
    // scale of 1 to 1.21, as long as that lies within the limits.
    for (int axis = 0; axis < 3; ++axis)
        size[axis] = std::clamp(size[axis], MinScale, MaxScale);
    _rectTransform->SetLocalScale(size);
    const Quaternion twist = glm::angleAxis(glm::radians(gesture.twistDegrees), Math::kForward);
    // With the twist on the left, it is applied after the existing rotation, so the image turns
    // about the parent's forward axis, however it is already turned.
    _rectTransform->SetLocalRotation(twist * _rectTransform->LocalRotation());
}

}  // namespace Brantel::Vovezur
