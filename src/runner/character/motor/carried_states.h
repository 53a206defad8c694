#pragma once

#include "platform/base/maths.h"
#include "runner/character/motor/motor_state.h"

namespace Brantel::Vovezur {

class TeleportExitPad;

/// Slides the runner through anything to an exit pad, which launches it. Set `ExitPad` before switching to it.
class TeleportingState : public AnchoredMotorState {
public:
    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnBeforeMovement() override;
    void OnExit(const Shared<MotorState>& nextState) override;
    bool ProcessInput(GestureInputType /*input*/) override { return false; }

    Ref<TeleportExitPad> ExitPad;

private:
    void HandleOnWorldReset(float amount) override { _entryPosition.z -= amount; }

    Vector3 _velocityOnEntry;
    Vector3 _entryPosition;
    float _timer = 0.0f;
    Shared<MotorState> _prevState;
};

/// Pulls the runner onto a point and holds it there until a swipe.
class TreadmillingState : public AnchoredMotorState {
public:
    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnBeforeMovement() override;
    void OnExit(const Shared<MotorState>& nextState) override;
    bool ProcessInput(GestureInputType input) override;

    Vector3 TargetPosition;
    float ExitSpeed = 0.0f;

private:
    void HandleOnWorldReset(float amount) override { TargetPosition.z -= amount; }

    float _timer = 0.0f;
};

}  // namespace Brantel::Vovezur
