#include "runner/character/motor/flying_state.h"

#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "runner/character/motor/basic_states.h"
#include "runner/character/motor/character_motor.h"

namespace Brantel::Vovezur {

void FlyingState::SetupFlight(float startZ, float startY, float targetHeight, float duration, float flightSpeed,
                              float heightAdjustTime, FlightMode mode) {
    _startZ = startZ;
    _startY = startY;
    ExtendFlight(targetHeight, duration, flightSpeed);
    _heightTimer = 0.0f;
    _heightAdjustTime = heightAdjustTime;
    Motor->SetLastFlightMode(mode);
    EventProvider::Motor_FlightStarted.DispatchEvent(mode);
}

void FlyingState::ExtendFlight(float targetHeight, float duration, float flightSpeed) {
    _targetHeight = targetHeight;
    _flightSpeed = flightSpeed;
    _flightDistance = duration * flightSpeed;
    Motor->SetLandingPoint(_startZ + _flightDistance);
}

float FlyingState::HeightDelta() const {
    // No adjust time is an instant climb: divided by it, the first step's height would be not a number.
    return _heightAdjustTime > 0 ? Math::Clamp01(_heightTimer / _heightAdjustTime) : 1.0f;
}

float FlyingState::FlownDistance() const {
    return Motor->WorldPlacerPosition().z - _startZ;
}

float FlyingState::FlightDelta() const {
    // A flight of no distance is flown from the start, where the division would give not a number.
    return _flightDistance > 0 ? FlownDistance() / _flightDistance : 1.0f;
}

void FlyingState::OnEnter(const Shared<MotorState>& prevState) {
    AnchoredMotorState::OnEnter(prevState);
    Motor->SetFastDive(true);
    Motor->SetColliderEnable(false);
    Motor->DisableBoundaryImpact = true;
}

void FlyingState::OnBeforeMovement() {
    const float deltaTime = VovezurTime::deltaTime;
    if (deltaTime <= 0) return;
    if (FlownDistance() >= _flightDistance) {
        FinishFlight();
        // Also if the flight ends on the ground or still rising, or it would end again in every frame.
        if (Motor->CurrentState() == this) Motor->SwitchState<FallingState>();
        return;
    }

    _heightTimer += deltaTime;
    if (HeightDelta() >= 1) Motor->SetColliderEnable(true);
    Motor->ApplyLaneChangeVelocity();
    const float height = Math::SmoothStep(_startY, _targetHeight, HeightDelta());
    Motor->Velocity.y = (height - Motor->WorldPlacerPosition().y) / deltaTime;
    Motor->Velocity.z = _flightSpeed;
}

void FlyingState::FinishFlight() {
    EventProvider::Motor_FlightFinished.DispatchEvent(Motor->LastFlightMode());
    Motor->DisableBoundaryImpact = false;
    Motor->SetColliderEnable(true);
    Motor->SetLastFlightMode(FlightMode::None);
    Motor->SetLandingPoint(0.0f);
    Motor->ApplyGravity();
    Motor->ApplyLaneChangeVelocity();
    Motor->AccelerateToTargetSpeed();
    // No falling check here: from the exit it would switch the state in the middle of another switch, which then
    // makes its own state current over the falling one. The step that ends the flight switches to falling itself.
}

void FlyingState::OnExit(const Shared<MotorState>& nextState) {
    if (Motor->IsFlying()) FinishFlight();
    AnchoredMotorState::OnExit(nextState);
}

void FlyingState::HandleOnWorldReset(float amount) {
    _startZ -= amount;
    Motor->SetLandingPoint(Motor->LandingPoint() - amount);
}

bool FlyingState::ProcessInput(GestureInputType input) {
    if (input == GestureInputType::Left || input == GestureInputType::Right) return MotorState::ProcessInput(input);
    return input == GestureInputType::DoubleTap;
}

}  // namespace Brantel::Vovezur
