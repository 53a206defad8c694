/*
 * Places the exhaust clouds of the flight props and makes them sway. The effects controllers turn
 * a model's attach points into transforms through PointOf and hand them to the clouds, which then
 * follow in the late update. The jetpack controller also bends its own transform for a short time
 * after StartBoost. Its poses are computed from a rotation and scale stored at creation, so the
 * changes do not add up from frame to frame.
 */
#include "runner/powers/effects/flight_visuals.h"

#include <cmath>

#include "core/maths/smooth_follow.h"
#include "core/time/vovezur_time.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "presentation/character/model_attach_points.h"

namespace Brantel::Vovezur {
namespace {

// Falls back step by step: no points give null, which leaves a cloud without a target, while a
// missing type or an empty result gives the model's own transform. The index is capped, so with
// one point found, index 1 uses entry 0. The empty test must come first, because size() - 1 wraps
// around at zero.
Ref<Transform> PointOf(const Ref<ModelAttachPoints>& points, const Shared<ModelAttachPointType>& type, size_t index) {
    if (!points) return nullptr;
    if (!type) return &points->GetTransform();
    const std::vector<Ref<Transform>> found = points->GetAttachPoints(type);
    if (found.empty()) return &points->GetTransform();
    return found[std::min(index, found.size() - 1)];
}

}  // namespace

DESCRIBE(JetpackCloudController) {
    FIELD(_rotationOffset);
    FIELD(_rotationSpeed);
    FIELD(_rotationIntensity);
    FIELD(_rotationTime);
}

DESCRIBE(JetpackEffectsController) {
    FIELD(_leftCloud);
    FIELD(_rightCloud);
    FIELD(_leftCloudAttachPoint);
    FIELD(_rightCloudAttachPoint);
    FIELD(_heightAdjustmentCurve);
    FIELD(_heightAdjustmentTime);
    FIELD(_heightAdjustmentRotationVector);
    FIELD(_heightAdjustmentScaleVector);
}

DESCRIBE(PogostickEffectsController) {
    FIELD(_cloudRotationIntensity);
    FIELD(_cloud);
    FIELD(_cloudAttachPoint);
    FIELD(_extraRotationSpeed);
    FIELD(_extraRotationOffset);
}

void JetpackCloudController::OnCreated() {
    _baseRotation = GetTransform().LocalEulerAngles();
}

void JetpackCloudController::Attach(Ref<Transform> target) {
    _target = target;
    _attached = target != nullptr;
    // Moves the cloud at once, so it does not show at its old place until the next late update.
    if (_attached) GetTransform().SetPosition(target->Position());
    _localTime = VovezurTime::time;
}

void JetpackCloudController::OnLateUpdate() {
    // The target is tested as well as the flag, since it can go away while the cloud is still
    // attached.
    if (!_attached || !_target) return;
    Transform& transform = GetTransform();
    transform.SetPosition(_target->Position());
    _localTime += VovezurTime::deltaTime;
    // Leans after the prop's turn, damped with the velocity kept from frame to frame, and sways about it.
    const float goal = _target->LocalEulerAngles().y;
    const float lean =
        Math::SmoothDampAngle(_baseRotation.y, goal, _rotationVelocity, _rotationTime, VovezurTime::deltaTime);
    // With the default speed of 4 and intensity of 6, the cloud swings 6 degrees to each side
    // about every 1.6 seconds; the offset lets two clouds swing out of step.
    const float sway = std::sin(_rotationOffset + _localTime * _rotationSpeed) * _rotationIntensity;
    transform.SetLocalEulerAngles({_baseRotation.x, lean + sway, _baseRotation.z});
}

void JetpackEffectsController::OnCreated() {
    _baseRotation = GetTransform().EulerAngles();
    _baseScale = GetTransform().LocalScale();
}

void JetpackEffectsController::AttachToJetpack(const Ref<ModelAttachPoints>& points) {
    // The left cloud asks for index 0 and the right for index 1, so two clouds that share one
    // point type still get different points when the model has two.
    if (_leftCloud) _leftCloud->Attach(PointOf(points, _leftCloudAttachPoint, 0));
    if (_rightCloud) _rightCloud->Attach(PointOf(points, _rightCloudAttachPoint, 1));
}

void JetpackEffectsController::Detach() {
    if (_leftCloud) _leftCloud->Detach();
    if (_rightCloud) _rightCloud->Detach();
}

// Restores the resting pose, because a boost interrupted halfway would otherwise leave the clouds
// tilted and stretched when they are next enabled.
void JetpackEffectsController::OnDisabled() {
    _boostTimer = 0;
    GetTransform().SetEulerAngles(_baseRotation);
    GetTransform().SetLocalScale(_baseScale);
}

void JetpackEffectsController::OnUpdate() {
    if (_boostTimer <= 0) return;
    _boostTimer -= VovezurTime::deltaTime;
    // With 0.15 left of 0.6 seconds the share is 0.75, and the default curve, falling from 1 to 0,
    // gives 0.25 of the lean and stretch. Limiting the timer to 0 makes the last frame land
    // exactly on 1, and an adjustment time of zero skips the division.
    const float share = _heightAdjustmentTime > 0 ? 1 - std::max(_boostTimer, 0.0f) / _heightAdjustmentTime : 1;
    const float k = _heightAdjustmentCurve.Evaluate(share);
    GetTransform().SetEulerAngles(_baseRotation + k * _heightAdjustmentRotationVector);
    GetTransform().SetLocalScale(_baseScale + k * _heightAdjustmentScaleVector);
}

void PogostickEffectsController::AttachToPogostick(const Ref<ModelAttachPoints>& points) {
    // Null points pass a null target on, which has the same effect as Dettach.
    if (_cloud) _cloud->SetTarget(PointOf(points, _cloudAttachPoint, 0));
}

void PogostickEffectsController::Dettach() {
    if (_cloud) _cloud->SetTarget(nullptr);
}

void PogostickEffectsController::OnLateUpdate() {
    if (!_cloud || !_cloud->Target()) return;
    // The follower has set the cloud's angles afresh in this frame's update; the swing goes on top of them.
    Transform& cloud = _cloud->GetTransform();
    const Vector3 angles = cloud.LocalEulerAngles();
    const float swing =
        std::sin(_extraRotationOffset + _extraRotationSpeed * VovezurTime::time) * _cloudRotationIntensity;
    cloud.SetLocalEulerAngles({angles.x, angles.y + swing, angles.z});
}

}  // namespace Brantel::Vovezur
