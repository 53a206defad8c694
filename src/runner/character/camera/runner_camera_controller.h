#pragma once

#include "platform/assets/asset.h"
#include "platform/base/maths.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class CameraZoneDetector;
class CharacterMotor;

class RunnerCameraConfig : public ConfigAsset {
public:
    Vector3 DefaultCameraOffset{0.0f, 4.0f, -8.0f};
    Vector3 DefaultCameraRotation{18.0f, 0.0f, 0.0f};
};

/// A follow camera that needs nothing but a motor, and respects camera zones. It moves only when told to. The game's
/// own runs use `CameraController`.
class RunnerCameraController : public Component {
public:
    Transform& TargetTransform() const { return GetTransform(); }
    Vector3 DefaultCameraOffset() const { return _config->DefaultCameraOffset; }

    void ResetPosition();
    /// Keeps the camera's place relative to a runner that was moved at a stroke.
    void MoveThroughPortal(Vector3 oldCharacterCenter);
    void UpdateCamera();
    void UpdateCamera(Vector3 characterCenter);
    /// How high the camera can be under the ceiling above and ahead of it; infinite in the open.
    float TraceHeight(Vector3 characterRoot) const;

private:
    DESCRIBED(RunnerCameraController);

    void OnCreated() override { GetObject().SetParent(nullptr); }
    void OnStart() override;
    void FollowVerticalSpeed(float targetHeight);
    void EaseHeight(float targetHeight, float characterY);
    void EaseSideways(float characterX);

    Ref<CharacterMotor> _characterMotion;
    Shared<RunnerCameraConfig> _config;
    Ref<CameraZoneDetector> _detector;
    /// The limits of the height above the runner: this much more than the offset, and this share of it.
    float _maxOffsetY = 2.2f;
    float _minOffsetYScale = 0.25f;

    float _cameraCurrentHeight = 0.0f;
    float _cameraCurrentX = 0.0f;
    float _cameraMiddleLanePosition = 0.0f;
    float _velocityY = 0.0f;
};

}  // namespace Brantel::Vovezur
