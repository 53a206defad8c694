/*
 * Lists the fields of the five value structs for the reader of content. A field that content
 * leaves out keeps its struct's default, which is off, and a new one needs its line here.
 */
#include "runner/character/abilities/ability_values.h"

#include "platform/base/describe.h"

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

}  // namespace Brantel::Vovezur
