#include "runner/character/motor/scripted_jump_states.h"

#include <algorithm>

#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "runner/character/collision/character_collision.h"
#include "runner/character/motor/basic_states.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/motor/jump_utils.h"

namespace Brantel::Vovezur {
namespace {

/// How long the body takes to get from where it was onto a fixed arc.
constexpr float kJoinArcSeconds = 0.5f;

void FallOrLand(CharacterMotor& motor, const ImpactFrameState& impact) {
    if (!motor.CheckFalling() && impact.Bottom) motor.SwitchState<RunningState>();
}

}  // namespace

void CustomJumpingState::SetupJump(float startZ, float startY, CustomJumpSettings settings) {
    _settings = std::move(settings);
    _jumpTime = 0.0f;
    _startY = startY;
    _startZ = startZ;
    _isFalling = false;
    _cappedY = startY + _settings.Height;
    // A jump with no forward speed is used up at once and falls freely: divided by that zero, its time would be
    // endless (or not a number), and the runner would hang on the curve's start for ever.
    _totalJumpTime = _settings.Speed > 0 ? _settings.Distance / _settings.Speed : 0.0f;
    Motor->SetJumpDisallowed(_settings.DisallowJump);
    if (_settings.EnableFastDive) Motor->SetFastDive(true);
}

void CustomJumpingState::OnBeforeMovement() {
    if (VovezurTime::deltaTime <= 0) return;
    _jumpTime += VovezurTime::deltaTime;
    _jumpT = _totalJumpTime > 0 ? _jumpTime / _totalJumpTime : Math::kInfinity;
    Motor->ApplyLaneChangeVelocity();
    if (_jumpT >= 1) return Motor->ApplyGravity();

    const float curveY = _startY + _settings.HeightCurve.Evaluate(_jumpT) * _settings.Height;
    SteerTo(std::min(curveY, _cappedY), _startZ + _jumpTime * _settings.Speed);
}

void CustomJumpingState::OnCollision(const ImpactFrameState& impact) {
    MotorState::OnCollision(impact);
    const auto isCeiling = [](const CapsuleContact& hit) { return Math::Approximately(hit.Normal, Math::kDown); };
    if (std::ranges::any_of(Motor->Collision()->Hits(), isCeiling)) _cappedY = Motor->WorldPlacerPosition().y;
}

void CustomJumpingState::OnAfterMovement(const ImpactFrameState& impact) {
    if (Motor->CheckFrontalImpact(impact)) {
        // A hit that does not kill, as while a pogo stick shields the runner, would hold it against the obstacle with
        // its jump never ending. A hit that kills has left the motor in the death state.
        const bool isHeadOn = (impact.Frontal || impact.UpperFrontal) &&
                              (!Motor->IsChangingLane() || impact.FrontalOffset == FrontalImpactOffset::Middle);
        if (isHeadOn && Motor->IsActive && Motor->CurrentState().Get() == this) Motor->SwitchState<FallingState>();
        return;
    }
    if (!_isFalling && _jumpT >= _settings.ApexTime) {
        _isFalling = true;
        EventProvider::Motor_FallStarted.DispatchEvent();
    }
    if (_jumpT >= 1) FallOrLand(*Motor, impact);
}

void CustomJumpingState::OnExit(const Shared<MotorState>& nextState) {
    AnchoredMotorState::OnExit(nextState);
    Motor->SetJumpDisallowed(false);
}

bool CustomJumpingState::ProcessInput(GestureInputType input) {
    if (input == GestureInputType::DoubleTap && _settings.DisableDoubleTapDuringJump) return true;
    return MotorState::ProcessInput(input);
}

void DeterministicJumpingState::SetupJump(float startZ, float startY, float jumpHeight, float speed) {
    _gravity = Motor->Abilities()->Gravity();
    _speed = speed;
    _startY = startY;
    _startZ = startZ;
    _jumpHeight = jumpHeight;
    // Without a forward speed the jump takes off where the runner is: divided by that zero, the time since take-off
    // would be infinite or not a number, and the arc's height with it.
    _jumpT = speed > 0 ? (Motor->WorldPlacerPosition().z - startZ) / speed : 0.0f;
    _apexTime = JumpUtils::JumpApexTime(jumpHeight, _gravity);
}

void DeterministicJumpingState::OnBeforeMovement() {
    if (VovezurTime::deltaTime <= 0) return;
    _jumpT += VovezurTime::deltaTime;
    if (_jumpT < 0) return;

    Motor->ApplyLaneChangeVelocity();
    const float arcY = _startY + JumpUtils::RelativeJumpY(_jumpT, _jumpHeight, _gravity);
    SteerTo(Math::Lerp(Motor->WorldPlacerPosition().y, arcY, _jumpT / kJoinArcSeconds), _startZ + _jumpT * _speed);
}

void DeterministicJumpingState::OnAfterMovement(const ImpactFrameState& impact) {
    if (!Motor->CheckFrontalImpact(impact)) {
        if (_jumpT > _apexTime) FallOrLand(*Motor, impact);
    } else if (Motor->IsActive) {
        // A hit that kills has left the motor in the death state, where it must stay.
        Motor->SwitchState<FallingState>();
    }
}

}  // namespace Brantel::Vovezur
