/*
 * Serves three separate camera needs: holding a camera on a target's pose with a shake on top,
 * fitting the field of view to the screen's aspect, and carrying a point from one camera's view
 * into another's. The shake's tween only stores an offset, which shows once the late update adds
 * it to the target's position.
 */
#include "runner/character/camera/camera_components.h"

#include <algorithm>

#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE(MainCameraController) {
    FIELD(_shakeStrength);
    FIELD(_shakeDuration);
    FIELD(CurrentTransformTarget, OptionalReference());
    METHOD(Shake);
}

DESCRIBE(CameraFovScreenAspectAdjuster) {
    FIELD(_camera);
    FIELD(_maxAspect);
    FIELD(_maxFov);
    FIELD(_scalingAspect);
    FIELD(_scalingFov);
    AFTER_LOAD(RefreshScalingAspect);
}

void MainCameraController::Shake() {
    const ShakeSettings settings{.Strength = {_shakeStrength, _shakeStrength, 0.0f}};
    Tweens::Shake(this, _shakeDuration, settings, [this](Vector3 offset) { _shake = offset; });
}

void MainCameraController::OnLateUpdate() {
    if (!CurrentTransformTarget) return;
    GetTransform().SetPositionAndRotation(CurrentTransformTarget->Position() + _shake,
                                          CurrentTransformTarget->Rotation());
}

void CameraFovScreenAspectAdjuster::RefreshFOV() {
    if (_camera) _camera->SetFieldOfView(ComputeFov());
}

float CameraFovScreenAspectAdjuster::ComputeFov() const {
    // With the defaults, an aspect of 0.5625 gives 0 and so 70, and 6/13 gives 1 and so 90. Wider
    // screens come out negative and are held at 0; still narrower ones go past 1, beyond 90.
    const float narrowing = (_camera->Aspect() - _maxAspect) / (_scalingAspect - _maxAspect);
    return Math::LerpUnclamped(_maxFov, _scalingFov, std::max(narrowing, 0.0f));
}

void CameraFovScreenAspectAdjuster::RefreshScalingAspect() {
    constexpr float kLeastDifference = 0.0001f;
    // Keeps the divisor in ComputeFov below zero, even if the content gives two equal aspects.
    _scalingAspect = std::min(_scalingAspect, _maxAspect - kLeastDifference);
}

Vector3 CameraUtils::ConvertPositionBetweenCameraSpaces(const Camera& source, const Camera& target, Vector3 position,
                                                        float distance) {
    // The source's own depth is dropped here; the given distance takes its place.
    return target.ViewportToWorldPoint({Vector2(source.WorldToViewportPoint(position)), distance});
}

Vector3 CameraUtils::ConvertPositionBetweenCameraSpaces(const Camera& source, const Camera& target, Vector3 position) {
    const float distance = glm::distance(source.GetTransform().Position(), position);
    return ConvertPositionBetweenCameraSpaces(source, target, position, distance);
}

}  // namespace Brantel::Vovezur
