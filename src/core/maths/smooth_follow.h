#pragma once

#include "core/variables/toggle_value.h"
#include "platform/scene/component.h"

namespace Brantel {

/// Follows a transform, axis by axis. A toggle that is on holds that axis's smoothing time. A position axis that is off
/// copies the target's; a rotation axis that is off keeps the angle that the object was created with.
class SmoothFollow : public Component {
public:
    Ref<Transform> Target() const { return _target; }
    void SetTarget(Ref<Transform> target) { _target = target; }

    /// Jumps to the target's position and local angles, without the offsets.
    void FastForward();

    /// One step each, with the velocity that the three axes share.
    float SmoothPosition(float current, float target, float smoothTime);
    float SmoothRotation(float current, float target, float smoothTime);

private:
    DESCRIBED(SmoothFollow);

    void OnCreated() override;
    void OnUpdate() override;
    void FollowPosition();
    void FollowRotation();

    Ref<Transform> _defaultTarget;
    ToggleFloat _smoothPosX;
    ToggleFloat _smoothPosY;
    ToggleFloat _smoothPosZ;
    Vector3 _positionOffset = Math::kZero;
    ToggleFloat _smoothRotX;
    ToggleFloat _smoothRotY;
    ToggleFloat _smoothRotZ;
    Vector3 _rotationOffset = Math::kZero;

    Ref<Transform> _target;
    float _posSmoothVelocity = 0.0f;
    float _rotSmoothVelocity = 0.0f;
    Vector3 _baseRotation = Math::kZero;
};

}  // namespace Brantel
