#pragma once

#include "runner/character/motor/motor_state.h"
#include "runner/character/motor/motor_types.h"

namespace Brantel::Vovezur {

/// Climbs through anything to a height, and stays there for a set distance. Only lane changes are taken.
class FlyingState : public AnchoredMotorState {
public:
    void SetupFlight(float startZ, float startY, float targetHeight, float duration, float flightSpeed,
                     float heightAdjustTime, FlightMode mode);
    /// The duration counts from the start of the flight.
    void ExtendFlight(float targetHeight, float duration, float flightSpeed);

    float TargetHeight() const { return _targetHeight; }
    /// The progress of the climb, from 0 to 1.
    float HeightDelta() const;
    /// The share of the distance that is flown.
    float FlightDelta() const;

    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnBeforeMovement() override;
    void OnExit(const Shared<MotorState>& nextState) override;
    bool ProcessInput(GestureInputType input) override;

private:
    void HandleOnWorldReset(float amount) override;
    float FlownDistance() const;
    void FinishFlight();

    float _targetHeight = 0.0f;
    float _startZ = 0.0f;
    float _startY = 0.0f;
    float _flightDistance = 0.0f;
    float _flightSpeed = 0.0f;
    float _heightAdjustTime = 0.0f;
    float _heightTimer = 0.0f;
};

}  // namespace Brantel::Vovezur
