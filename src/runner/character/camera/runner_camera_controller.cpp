/*
 * Eases a camera after a runner, with a separate rule for each axis: height is smoothed and
 * bounded, sideways movement is smoothed around a remembered middle lane, and depth is taken
 * straight from the runner. UpdateCamera works on the stored height and sideways values and writes
 * them to the transform last, so a zone that stops the camera only has to prevent that write.
 * TraceHeight measures with rays and changes no state.
 */
#include "runner/character/camera/runner_camera_controller.h"

#include <algorithm>
#include <cmath>

#include "core/physics/layers.h"
#include "core/time/vovezur_time.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "runner/character/camera/camera_zone.h"
#include "runner/character/motor/character_motor.h"
#include "runner/track/world_constants.h"

namespace Brantel::Vovezur {
namespace {

// Rates, per second.
constexpr float kVerticalSpeedRate = 2.0f;
constexpr float kHeightRate = 5.0f;
constexpr float kSidewaysRate = 10.0f;

constexpr float kSidewaysShare = 0.85f;
constexpr float kCeilingGap = 1.0f;
constexpr float kCeilingLookAhead = 16.0f;

// The exponential makes the easing independent of the frame rate: at rate 10 a frame of 0.1 s
// covers 1 - e^-1, about 63% of the way, and two frames of 0.05 s towards the same target cover
// just as much.
float Approach(float from, float to, float rate) {
    return Math::Lerp(from, to, 1 - std::exp(-rate * VovezurTime::deltaTime));
}

}  // namespace

DESCRIBE(RunnerCameraConfig) {
    FIELD(DefaultCameraOffset);
    FIELD(DefaultCameraRotation);
}

DESCRIBE(RunnerCameraController) {
    FIELD(_characterMotion);
    FIELD(_config, RequiredInContent());
    FIELD(_detector);
    FIELD(_maxOffsetY);
    FIELD(_minOffsetYScale);
}

void RunnerCameraController::OnStart() {
    ResetPosition();
    _cameraCurrentHeight = DefaultCameraOffset().y;
    _cameraCurrentX = 0.0f;
    SetEnabled(true);
}

void RunnerCameraController::ResetPosition() {
    const Vector3 position = _characterMotion->WorldBodyCenterPosition() + DefaultCameraOffset();
    _cameraCurrentHeight = position.y;
    _cameraCurrentX = _cameraMiddleLanePosition = position.x;
    GetTransform().SetPositionAndRotation(position, Math::FromEuler(_config->DefaultCameraRotation));
}

void RunnerCameraController::MoveThroughPortal(Vector3 oldCharacterCenter) {
    const Vector3 shift = _characterMotion->WorldBodyCenterPosition() - oldCharacterCenter;
    GetTransform().Translate(shift);
    _cameraCurrentX = GetTransform().Position().x;
    // The middle lane moves by the same shift, so the runner's offset from it is unchanged and
    // EaseSideways sees no jump.
    _cameraMiddleLanePosition += shift.x;
}

void RunnerCameraController::UpdateCamera() {
    if (_characterMotion && Camera::Main()) UpdateCamera(_characterMotion->WorldBodyCenterPosition());
}

void RunnerCameraController::UpdateCamera(Vector3 characterCenter) {
    GetTransform().SetEulerAngles(_config->DefaultCameraRotation);
    const Vector3 target = characterCenter + DefaultCameraOffset();
    FollowVerticalSpeed(target.y);
    if (_detector->StopsCamera()) return;

    EaseHeight(std::min(target.y, _detector->GetMaxCameraHeight()), characterCenter.y);
    EaseSideways(characterCenter.x);
    GetTransform().SetPosition({_cameraCurrentX, _cameraCurrentHeight, target.z});
}

void RunnerCameraController::FollowVerticalSpeed(float targetHeight) {
    if (_characterMotion->Grounded()) {
        _velocityY = Math::Lerp(_velocityY, _characterMotion->Velocity.y, kVerticalSpeedRate * VovezurTime::deltaTime);
    }
    // The product is positive only if the speed points towards the target. A falling speed with
    // the target above, say, would drive the camera away from it and is left out.
    const bool leadsToTarget = (targetHeight - _cameraCurrentHeight) * _velocityY > 0;
    if (leadsToTarget) _cameraCurrentHeight += _velocityY * VovezurTime::deltaTime;
}

void RunnerCameraController::EaseHeight(float targetHeight, float characterY) {
    // In the air the camera may lag by the height of a jump before it follows upwards.
    const float slack = _characterMotion->Grounded() ? 0.0f : _characterMotion->Abilities()->JumpHeight();
    // With a target of 10 and a slack of 2, a camera at 7 aims for 8, one at 9 stays where it is,
    // and one at 11 aims for 10. On the ground the slack is 0 and the goal is the target itself.
    const float goal = Math::Clamp(_cameraCurrentHeight, targetHeight - slack, targetHeight);
    const float offset = DefaultCameraOffset().y;
    // These limits come last and so outrank a zone's cap. With an offset of 4 and the default
    // limits, the camera stays between 1 and 6.2 above the runner's centre.
    _cameraCurrentHeight = Math::Clamp(Approach(_cameraCurrentHeight, goal, kHeightRate),
                                       characterY + offset * _minOffsetYScale, characterY + offset + _maxOffsetY);
}

void RunnerCameraController::EaseSideways(float characterX) {
    using WorldConstants::CellWidth;
    const float offset = characterX - _cameraMiddleLanePosition;
    // Lane changes within half the track's width leave the middle lane alone; only a runner
    // further out than that moves it, by whole cells.
    if (std::abs(offset) > WorldConstants::TotalWidth / 2) {
        _cameraMiddleLanePosition += (std::floor(offset / CellWidth) - Math::Sign(offset)) * CellWidth;
    }
    // The camera goes 85% of the way out with the runner: 2 units beside the middle lane gives a
    // goal of 1.7.
    const float goal = Math::Lerp(_cameraMiddleLanePosition, characterX, kSidewaysShare);
    _cameraCurrentX = Approach(_cameraCurrentX, goal, kSidewaysRate);
}

float RunnerCameraController::TraceHeight(Vector3 characterRoot) const {
    const LayerMask solids = Layers::Environment.Mask();
    Vector3 probe = GetTransform().Position();
    // The ray starts at least two gaps below the camera, and no higher than the runner's root, so
    // that a ceiling the camera is already close to is still above the start. With the root at 0,
    // a camera height of 4 and an offset of 4, it starts at 0 and reaches up 5.
    probe.y = std::min(_cameraCurrentHeight - 2 * kCeilingGap, characterRoot.y);
    const float reach = characterRoot.y + DefaultCameraOffset().y + kCeilingGap - probe.y;
    const auto above = Physics::Raycast({probe, Math::kUp}, reach, solids);
    // Something overhead counts as a ceiling only if there is also environment below the runner.
    const bool isIndoors = above && Physics::Raycast({characterRoot, Math::kDown}, Math::kInfinity, solids);
    const float ceiling = isIndoors ? above->Point.y - kCeilingGap : Math::kInfinity;

    probe.y = isIndoors ? ceiling : _cameraCurrentHeight;
    const Ref<Camera> camera = Camera::Main();
    // Half the width and the full height of the screen is the middle of its top edge, where a
    // lower ceiling ahead would first cut into the view. A hit there replaces the height found
    // overhead.
    const Vector3 alongTopOfView = camera->ScreenPointToRay(camera->PixelSize() * Vector2(0.5f, 1.0f)).direction;
    const auto ahead = Physics::Raycast({probe, alongTopOfView}, kCeilingLookAhead, solids);
    return ahead ? ahead->Point.y - kCeilingGap : ceiling;
}

}  // namespace Brantel::Vovezur
