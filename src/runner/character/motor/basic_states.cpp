/*
 * Implements the motor's states for standing, running, jumping, falling, rolling, diving and
 * death. Before the move a state shapes Motor->Velocity, and after it most of them read the
 * contacts and pick the next state. A hook that has switched returns at once, since the motor
 * already runs another state by then.
 */
#include "runner/character/motor/basic_states.h"

#include <algorithm>
#include <utility>

#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "runner/character/motor/character_motor.h"

namespace Brantel::Vovezur {

void IdleState::OnBeforeMovement() {
    Motor->Velocity = Math::kZero;
}

void RunningState::OnBeforeMovement() {
    Motor->ApplyGravity();
    Motor->ApplyLaneChangeVelocity();
    if (Motor->Grounded()) Motor->AccelerateToTargetSpeed();
}

void RunningState::OnAfterMovement(const ImpactFrameState& impact) {
    if (Motor->CheckFrontalImpact(impact)) return;
    // Sticking comes before the fall check because it can mark the runner as grounded, which keeps
    // a small step down from starting a fall.
    Motor->StickToGround();
    Motor->CheckFalling();
}

void JumpingState::OnBeforeMovement() {
    Motor->ApplyLaneChangeVelocity();
    Motor->ApplyGravity();
    Motor->AccelerateToTargetSpeed();
}

void JumpingState::OnAfterMovement(const ImpactFrameState& impact) {
    // The runner still counts as grounded at take-off. Without this flag the jump would end in
    // running before it has left the ground.
    if (!Motor->Grounded()) _didLeaveGround = true;
    if (Motor->CheckFrontalImpact(impact) || Motor->CheckFalling()) return;
    if (_didLeaveGround && Motor->Grounded()) Motor->SwitchState<RunningState>();
}

void JumpingState::OnExit(const Shared<MotorState>& /*nextState*/) {
    // Landing resets the count just when the runner was in the air, so a jump that never rose has
    // to do it here.
    if (!_didLeaveGround) Motor->ResetJumpCount();
}

void FallingState::OnEnter(const Shared<MotorState>& /*prevState*/) {
    EventProvider::Motor_FallStarted.DispatchEvent();
}

void FallingState::OnBeforeMovement() {
    Motor->ApplyLaneChangeVelocity();
    Motor->ApplyGravity();
    // Keeps the runner moving down, so that the move can touch the ground and end the fall.
    Motor->Velocity.y = std::min(Motor->Velocity.y, -CharacterMotor::kMinimalVerticalSpeed);
}

void FallingState::OnAfterMovement(const ImpactFrameState& impact) {
    if (Motor->CheckFrontalImpact(impact)) return;
    Motor->UpdateGroundedInfo();
    if (impact.Bottom) Motor->SwitchState<RunningState>();
}

void FallingState::OnExit(const Shared<MotorState>& /*nextState*/) {
    EventProvider::Motor_FallFinished.DispatchEvent();
}

void RollingState::OnEnter(const Shared<MotorState>& prevState) {
    const auto dive = prevState.As<DivingState>();
    // A dive of 0.2 s makes the roll it turns into 0.2 s shorter.
    _rollElapsedTime = dive ? dive->DiveElapsedTime : 0.0f;
    EventProvider::Motor_RollStarted.DispatchEvent();
    _rollCancelled = false;
    Motor->ShrinkColliders(true);
    // Has to follow the change of the shrink ability, because it copies the collider height that
    // the abilities report at that moment.
    Motor->UpdateCollision();
}

void RollingState::OnBeforeMovement() {
    _rollElapsedTime += VovezurTime::deltaTime;
    if (std::exchange(_rollCancelRequested, false)) _rollCancelled = true;
    Motor->AccelerateToTargetSpeed();
    Motor->ApplyGravity();
    Motor->ApplyLaneChangeVelocity();
}

void RollingState::OnAfterMovement(const ImpactFrameState& impact) {
    if (Motor->CheckFrontalImpact(impact)) return;
    Motor->StickToGround();
    const bool isTimeUp =
        Motor->Config()->EndRollAutomatically && _rollElapsedTime > Motor->Abilities()->RollDuration();
    if (!_rollCancelled && !isTimeUp) return;
    // A roll that ends in the air goes on as a fall, otherwise as a run.
    if (!Motor->CheckFalling()) Motor->SwitchState<RunningState>();
}

void RollingState::OnExit(const Shared<MotorState>& /*nextState*/) {
    EventProvider::Motor_RollFinished.DispatchEvent();
    Motor->ShrinkColliders(false);
    Motor->UpdateCollision();
}

// Down counts as taken, so a repeated swipe neither restarts the roll nor waits in the queue.
bool RollingState::ProcessInput(GestureInputType input) {
    return input == GestureInputType::Down || MotorState::ProcessInput(input);
}

void DivingState::OnEnter(const Shared<MotorState>& /*prevState*/) {
    DiveElapsedTime = 0.0f;
    EventProvider::Motor_DiveStarted.DispatchEvent();
}

void DivingState::OnBeforeMovement() {
    DiveElapsedTime += VovezurTime::deltaTime;
    Motor->ApplyGravity();
    Motor->ApplyLaneChangeVelocity();
}

void DivingState::OnAfterMovement(const ImpactFrameState& impact) {
    if (!Motor->CheckFrontalImpact(impact) && impact.Bottom) Motor->SwitchState<RollingState>();
}

bool DivingState::ProcessInput(GestureInputType input) {
    return input == GestureInputType::Down || MotorState::ProcessInput(input);
}

void DeathState::OnEnter(const Shared<MotorState>& /*prevState*/) {
    Motor->IsActive = false;
    Motor->SetIsChangingLane(false);
    // Cuts off a rise, so that a runner who dies in a jump starts to sink at once.
    Motor->Velocity.y = std::min(Motor->Velocity.y, 0.0f);
}

void DeathState::OnBeforeMovement() {
    Motor->ApplyGravity();
    Motor->ApplyLaneChangeVelocity();
    Motor->Velocity.z = 0.0f;
}

}  // namespace Brantel::Vovezur
