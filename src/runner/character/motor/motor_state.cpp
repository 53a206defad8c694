/*
 * Supplies the default reactions of the movement states: contacts bend the motor's velocity, and a
 * gesture turns into a jump, a dive or a lane change whose result tells whether it was used up.
 * Anchored states listen for the world being moved between entering and leaving, so an override of
 * either hook has to call the base one.
 */
#include "runner/character/motor/motor_state.h"

#include "core/time/vovezur_time.h"
#include "runner/character/collision/character_collision.h"
#include "runner/character/motor/character_motor.h"

namespace Brantel::Vovezur {

void MotorState::OnCollision(const ImpactFrameState& impact) {
    for (const CapsuleContact& hit : Motor->Collision()->Hits()) {
        // A ceiling's normal points down; it is passed over, so a bumped head does not bend the
        // velocity.
        if (!Math::Approximately(hit.Normal, Math::kDown)) Motor->AdjustVelocityToSurface(hit.Normal);
    }
    if (impact.Bottom) Motor->UpdateLaneChangeSpeedModifier();
    Motor->CheckSideImpact(impact);
}

bool MotorState::ProcessInput(GestureInputType input) {
    switch (input) {
        case GestureInputType::Up:
            return Motor->Jump();
        case GestureInputType::Down:
            return Motor->Dive();
        case GestureInputType::Left:
            return Motor->ChangeLane(-1);
        case GestureInputType::Right:
            return Motor->ChangeLane(1);
        default:
            return false;
    }
}

void AnchoredMotorState::OnEnter(const Shared<MotorState>& /*prevState*/) {
    Motor->OnWorldRepositioned.Add(this, &AnchoredMotorState::HandleOnWorldReset);
}

void AnchoredMotorState::OnExit(const Shared<MotorState>& /*nextState*/) {
    Motor->OnWorldRepositioned.RemoveAll(this);
}

void AnchoredMotorState::SteerTo(float y, float z) const {
    const Vector3 position = Motor->WorldPlacerPosition();
    // A gap of 0.2 in a frame of 0.02 s gives a speed of 10. The sideways part is left alone.
    Motor->Velocity.y = (y - position.y) / VovezurTime::deltaTime;
    Motor->Velocity.z = (z - position.z) / VovezurTime::deltaTime;
}

}  // namespace Brantel::Vovezur
