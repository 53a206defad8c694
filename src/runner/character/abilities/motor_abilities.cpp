#include "runner/character/abilities/motor_abilities.h"

#include "platform/base/describe.h"
#include "platform/base/maths.h"

namespace Brantel::Vovezur {

DESCRIBE(JumpValues) {
    FIELD(JumpLimit);
    FIELD(JumpHeight);
    FIELD(JumpHeightMultiplier);
    FIELD(AirJumpHeight);
    FIELD(JumpCurveOverride);
}

DESCRIBE(RollValues) {
    FIELD(DiveSpeed);
}

DESCRIBE(LaneChangeValues) {
    FIELD(LaneChangeDuration);
}

DESCRIBE(MovementValues) {
    FIELD(MinSpeedAddition);
    FIELD(MaxSpeedAddition);
    FIELD(Gravity);
    FIELD(GravityMultiplier);
}

DESCRIBE(CollisionValues) {
    FIELD(ColliderHeight);
    FIELD(ColliderHeightMultiplier);
    FIELD(NoLowerCollision);
    FIELD(NoCornerCollision);
}

DESCRIBE(JumpAbility) {
    FIELD(Values);
}

DESCRIBE(RollAbility) {
    FIELD(Values);
}

DESCRIBE(LaneChangeAbility) {
    FIELD(Values);
}

DESCRIBE(MovementAbility) {
    FIELD(Values);
}

DESCRIBE(CollisionAbility) {
    FIELD(Values);
}

DESCRIBE(DangerousFloorAbility) {}

void MovementAbilityInstance::Initialize(MovementValues values) {
    AbilityInstance::Initialize(values);
    _t = 0.0f;
}

MovementValues MovementAbilityInstance::Values() const {
    MovementValues values = AbilityInstance::Values();
    values.MinSpeedAddition.Value *= _t;
    values.MaxSpeedAddition.Value *= _t;
    return values;
}

void MovementAbilityInstance::SetT(float t) {
    _t = Math::Clamp01(t);
}

}  // namespace Brantel::Vovezur
