#pragma once

#include "platform/base/maths.h"
#include "platform/scene/component.h"

namespace Brantel {
class Camera;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Gives its object the pose of a target, after the frame's updates.
class MainCameraController : public Component {
public:
    void Shake();

    Ref<Transform> CurrentTransformTarget;

private:
    DESCRIBED(MainCameraController);

    void OnLateUpdate() override;

    float _shakeStrength = 1.5f;
    float _shakeDuration = 0.4f;
    Vector3 _shake;
};

/// Widens a camera's field of view on tall screens, so that as much is seen from side to side.
class CameraFovScreenAspectAdjuster : public Component {
public:
    void RefreshFOV();
    float ComputeFov() const;
    /// How much wider than on the widest screens `ComputeFov` is here: 0 unless the screen is taller than
    /// `_maxAspect`. A camera whose field of view is set each frame adds this to its own.
    float Widening() const { return _camera ? ComputeFov() - _maxFov : 0.0f; }

private:
    DESCRIBED(CameraFovScreenAspectAdjuster);

    void OnEnabled() override { RefreshFOV(); }
    void RefreshScalingAspect();

    Ref<Camera> _camera;
    /// Screens at least this wide get `_maxFov`. Narrower ones follow the line through the second pair.
    float _maxAspect = 9.0f / 16.0f;
    float _maxFov = 70.0f;
    float _scalingAspect = 6.0f / 13.0f;
    float _scalingFov = 90.0f;
};

namespace CameraUtils {

/// The point that `target` sees at the same spot of its picture as `source` sees `position`, at that depth or else at
/// the same distance.
Vector3 ConvertPositionBetweenCameraSpaces(const Camera& source, const Camera& target, Vector3 position,
                                           float distance);
Vector3 ConvertPositionBetweenCameraSpaces(const Camera& source, const Camera& target, Vector3 position);

}  // namespace CameraUtils

}  // namespace Brantel::Vovezur
