/*
 * Implements the two states in which the runner is carried: one slides it to an exit pad with its
 * collider off, the other draws it onto a point by setting its velocity. Both run on a timer that
 * starts at entry, abort a lane change under way, and allow forward acceleration again when they
 * end.
 */
#include "runner/character/motor/carried_states.h"

#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "platform/scene/transform.h"
#include "runner/character/motor/basic_states.h"
#include "runner/character/motor/character_motor.h"
#include "runner/track/pads/teleport_exit_pad.h"
#include "runner/track/world_constants.h"

namespace Brantel::Vovezur {
namespace {

constexpr float kTeleportDuration = 0.4f;
constexpr float kTreadmillMinDuration = 0.4f;
/// Gestures this early were meant for the track before the treadmill; later ones wait in the queue.
constexpr float kTreadmillDeafDuration = 0.3f * kTreadmillMinDuration;

}  // namespace

void TeleportingState::OnEnter(const Shared<MotorState>& prevState) {
    AnchoredMotorState::OnEnter(prevState);
    _timer = 0.0f;
    _velocityOnEntry = Motor->Velocity;
    _prevState = prevState;
    _entryPosition = Motor->WorldPlacerPosition();
    Motor->AbortLaneChange();
    Motor->SetColliderEnable(false);
    EventProvider::Motor_TeleportingStarted.DispatchEvent();
}

void TeleportingState::OnBeforeMovement() {
    if (VovezurTime::deltaTime <= 0) return;
    _timer += VovezurTime::deltaTime;
    const Vector3 exit = ExitPad->GetTransform().Position();
    // After 0.1 of the 0.4 s the runner is a quarter of the way along. The pad's position is read
    // anew in each step.
    Motor->Teleport(Math::Lerp(_entryPosition, exit, _timer / kTeleportDuration));
    if (_timer < kTeleportDuration) return;

    const bool wasDiving = _prevState.As<DivingState>() != nullptr;
    if (const auto curve = ExitPad->GetExitCurveOrNull(glm::length(_velocityOnEntry), wasDiving)) {
        Motor->ForceJumpTo(exit.z + WorldConstants::HalfCellDepth, exit.y, curve->Height(), curve->Speed());
    } else {
        // With no curve from the pad, the state from before the teleport is entered again, and its
        // OnEnter runs once more.
        Motor->SwitchState(_prevState);
    }
}

void TeleportingState::OnExit(const Shared<MotorState>& nextState) {
    Motor->SetCanAccelerateForward(true);
    Motor->SetColliderEnable(true);
    AnchoredMotorState::OnExit(nextState);
    EventProvider::Motor_TeleportingFinished.DispatchEvent();
}

void TreadmillingState::OnEnter(const Shared<MotorState>& prevState) {
    AnchoredMotorState::OnEnter(prevState);
    _timer = 0.0f;
    Motor->AbortLaneChange();
}

void TreadmillingState::OnBeforeMovement() {
    const float deltaTime = VovezurTime::deltaTime;
    if (deltaTime <= 0) return;
    _timer += deltaTime;
    const float pull = Math::Clamp01(_timer / kTreadmillMinDuration);
    // Divided by the frame time because the motor multiplies by it again. At 0.1 s the pull is
    // 0.25, so 2 units of distance shrink by 0.5 in that step; from 0.4 s on a step covers all of
    // it.
    const Vector3 velocity = (TargetPosition - Motor->WorldPlacerPosition()) * pull / deltaTime;
    Motor->Velocity.x = velocity.x;
    Motor->Velocity.z = velocity.z;
    Motor->ApplyGravity();
}

void TreadmillingState::OnExit(const Shared<MotorState>& nextState) {
    // Replaces the speed of the pull, which depends on the distance left and the frame time.
    Motor->Velocity.z = ExitSpeed;
    Motor->SetCanAccelerateForward(true);
    AnchoredMotorState::OnExit(nextState);
}

// True before 0.12 s uses the gesture up. False until 0.4 s leaves it queued, to be offered again.
bool TreadmillingState::ProcessInput(GestureInputType input) {
    if (_timer < kTreadmillDeafDuration) return true;
    return _timer >= kTreadmillMinDuration && MotorState::ProcessInput(input);
}

}  // namespace Brantel::Vovezur
