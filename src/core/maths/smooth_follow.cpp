/*
 * Moves an object along with a target transform: each update sets the world position first, then
 * the local Euler angles. Smoothing starts from the object's present pose and writes the result
 * back, so the next step goes on from there. The velocities outlive the frame, one for position
 * and one for rotation, and the axes that are smoothed advance them in the order x, y, z. A call
 * to the public smoothing methods from elsewhere advances the same velocities.
 */
#include "core/maths/smooth_follow.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/transform.h"

namespace Brantel {

void SmoothFollow::FastForward() {
    if (!_target) return;
    // World position but local rotation: under parents that are turned differently, the two
    // objects still face different ways.
    GetTransform().SetPosition(_target->Position());
    GetTransform().SetLocalRotation(_target->LocalRotation());
}

float SmoothFollow::SmoothPosition(float current, float target, float smoothTime) {
    return Math::SmoothDamp(current, target, _posSmoothVelocity, smoothTime, FrameTime::Delta());
}

float SmoothFollow::SmoothRotation(float current, float target, float smoothTime) {
    return Math::SmoothDampAngle(current, target, _rotSmoothVelocity, smoothTime, FrameTime::Delta());
}

void SmoothFollow::OnCreated() {
    _baseRotation = GetTransform().LocalEulerAngles();
    // A default target replaces one that was set before creation; without a default, the earlier
    // one stays.
    if (_defaultTarget) _target = _defaultTarget;
}

void SmoothFollow::OnUpdate() {
    if (!_target) return;
    FollowPosition();
    FollowRotation();
}

void SmoothFollow::FollowPosition() {
    const ToggleFloat smoothing[] = {_smoothPosX, _smoothPosY, _smoothPosZ};
    const Vector3 current = GetTransform().Position();
    // The offset is added to each step, so it would carry the object away while time stands still.
    const Vector3 offset = FrameTime::Delta() > 0.0f ? _positionOffset : Math::kZero;
    Vector3 position = _target->Position();
    for (int axis = 0; axis < 3; ++axis) {
        // `position` began as the target's, so skipping the axis copies it, without the offset.
        if (!smoothing[axis].On) continue;
        position[axis] = SmoothPosition(current[axis], position[axis], smoothing[axis].Value) + offset[axis];
    }
    GetTransform().SetPosition(position);
}

void SmoothFollow::FollowRotation() {
    const ToggleFloat smoothing[] = {_smoothRotX, _smoothRotY, _smoothRotZ};
    const Vector3 current = GetTransform().LocalEulerAngles();
    const Vector3 wanted = _target->LocalEulerAngles() + _rotationOffset;
    Vector3 angles = _baseRotation;
    for (int axis = 0; axis < 3; ++axis) {
        if (smoothing[axis].On) angles[axis] = SmoothRotation(current[axis], wanted[axis], smoothing[axis].Value);
    }
    GetTransform().SetLocalEulerAngles(angles);
}

DESCRIBE(SmoothFollow) {
    FIELD(_defaultTarget, OptionalReference());
    FIELD(_smoothPosX);
    FIELD(_smoothPosY);
    FIELD(_smoothPosZ);
    FIELD(_positionOffset);
    FIELD(_smoothRotX);
    FIELD(_smoothRotY);
    FIELD(_smoothRotZ);
    FIELD(_rotationOffset);
    METHOD(FastForward);
}

}  // namespace Brantel
