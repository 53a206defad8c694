#pragma once

#include "runner/character/motor/motor_state.h"
#include "runner/character/motor/motor_types.h"

namespace Brantel::Vovezur {

/// Follows a height curve over a fixed distance, and falls freely once that is used up.
class CustomJumpingState : public AnchoredMotorState {
public:
    void SetupJump(float startZ, float startY, CustomJumpSettings settings);
    /// The progress along the curve; it goes on past 1.
    float JumpT() const { return _jumpT; }

    void OnBeforeMovement() override;
    void OnCollision(const ImpactFrameState& impact) override;
    void OnAfterMovement(const ImpactFrameState& impact) override;
    void OnExit(const Shared<MotorState>& nextState) override;
    bool ProcessInput(GestureInputType input) override;

private:
    void HandleOnWorldReset(float amount) override { _startZ -= amount; }

    CustomJumpSettings _settings;
    float _jumpTime = 0.0f;
    float _totalJumpTime = 0.0f;
    float _jumpT = 0.0f;
    float _startY = 0.0f;
    float _startZ = 0.0f;
    /// Lowered when the head meets a ceiling.
    float _cappedY = 0.0f;
    bool _isFalling = false;
};

/// Rises on the same arc from a fixed point, however the runner came there.
class DeterministicJumpingState : public AnchoredMotorState {
public:
    void SetupJump(float startZ, float startY, float jumpHeight, float speed);

    void OnBeforeMovement() override;
    void OnAfterMovement(const ImpactFrameState& impact) override;

private:
    void HandleOnWorldReset(float amount) override { _startZ -= amount; }

    float _speed = 0.0f;
    /// Seconds since take-off; negative while the runner is short of the start.
    float _jumpT = 0.0f;
    float _startY = 0.0f;
    float _startZ = 0.0f;
    float _jumpHeight = 0.0f;
    float _apexTime = 0.0f;
    float _gravity = 0.0f;
};

}  // namespace Brantel::Vovezur
