#pragma once

#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "runner/character/input/gesture_input_type.h"

namespace Brantel::Vovezur {

class CharacterMotor;
struct ImpactFrameState;

/// One kind of movement. A new one is made for each switch, and the motor calls the hooks in the order declared.
class MotorState : public Object {
public:
    /// `prevState` may be null.
    virtual void OnEnter(const Shared<MotorState>& /*prevState*/) {}
    /// Sets the motor's velocity.
    virtual void OnBeforeMovement() {}
    /// Bends the velocity along what was touched, and answers a side impact.
    virtual void OnCollision(const ImpactFrameState& impact);
    virtual void OnAfterMovement(const ImpactFrameState& /*impact*/) {}
    virtual void OnExit(const Shared<MotorState>& /*nextState*/) {}

    /// Returns whether the gesture is used up. The base jumps, dives and changes lanes, and refuses taps.
    virtual bool ProcessInput(GestureInputType input);

    /// Set by the motor before `OnEnter`.
    Ref<CharacterMotor> Motor;
};

/// A state that remembers places in the world, and so must follow when the world is moved back.
class AnchoredMotorState : public MotorState {
public:
    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnExit(const Shared<MotorState>& nextState) override;

protected:
    virtual void HandleOnWorldReset(float amount) = 0;
    /// Sets the velocity up and forward that gets the feet there in this frame, which must have a length.
    void SteerTo(float y, float z) const;
};

}  // namespace Brantel::Vovezur
