#pragma once

#include "runner/character/motor/motor_state.h"

namespace Brantel::Vovezur {

/// Stands still and swallows every gesture.
class IdleState : public MotorState {
public:
    void OnBeforeMovement() override;
    bool ProcessInput(GestureInputType /*input*/) override { return true; }
};

class RunningState : public MotorState {
public:
    void OnBeforeMovement() override;
    void OnAfterMovement(const ImpactFrameState& impact) override;
};

/// The rising half of a jump under gravity.
class JumpingState : public MotorState {
public:
    void OnBeforeMovement() override;
    void OnAfterMovement(const ImpactFrameState& impact) override;
    void OnExit(const Shared<MotorState>& nextState) override;

private:
    bool _didLeaveGround = false;
};

class FallingState : public MotorState {
public:
    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnBeforeMovement() override;
    void OnAfterMovement(const ImpactFrameState& impact) override;
    void OnExit(const Shared<MotorState>& nextState) override;
};

/// Runs with a lower capsule.
class RollingState : public MotorState {
public:
    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnBeforeMovement() override;
    void OnAfterMovement(const ImpactFrameState& impact) override;
    void OnExit(const Shared<MotorState>& nextState) override;
    bool ProcessInput(GestureInputType input) override;

    /// Ends the roll with the next step.
    void CancelRoll() { _rollCancelRequested = true; }

private:
    float _rollElapsedTime = 0.0f;
    bool _rollCancelled = false;
    bool _rollCancelRequested = false;
};

/// Drops to the ground and goes on as a roll, of which the dive's time is a part.
class DivingState : public MotorState {
public:
    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnBeforeMovement() override;
    void OnAfterMovement(const ImpactFrameState& impact) override;
    bool ProcessInput(GestureInputType input) override;

    float DiveElapsedTime = 0.0f;
};

/// Sinks to the ground on the spot and swallows every gesture.
class DeathState : public MotorState {
public:
    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnBeforeMovement() override;
    bool ProcessInput(GestureInputType /*input*/) override { return true; }
};

}  // namespace Brantel::Vovezur
