/*
 * Lists the fields of `CharacterMotorConfig` by name for the platform's description of the class.
 * It holds no values: the defaults stand with the members in the header. Each entry must match a
 * member there, so a field that is added, renamed or removed in the header needs the same change
 * here.
 */
#include "runner/character/motor/character_motor_config.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(CharacterMotorConfig) {
    FIELD(Gravity);
    FIELD(StickToGround);
    FIELD(SkipHolesLookaheadDistance);
    FIELD(InitialTargetSpeed);
    FIELD(FinalTargetSpeed);
    FIELD(TargetSpeedAccelerationDuration);
    FIELD(SpeedBoostMaxSpeed);
    FIELD(LaneChangeDuration);
    FIELD(LaneChangeXCurve);
    FIELD(JumpOnGroundedLaneChanges);
    FIELD(MinimumTravelBeforeAllowingLaneChange);
    FIELD(AllowLaneChangingTowardsBoundaries);
    FIELD(JumpHeight);
    FIELD(AirJumpHeight);
    FIELD(GroundedTimeExtensionForForgivingJumps);
    FIELD(JumpDiveVelocityY);
    FIELD(RollDuration);
    FIELD(EndRollAutomatically);
    FIELD(ColliderHeight);
    FIELD(LowerImpactMaxHeight);
    FIELD(UpperImpactMinHeight);
    FIELD(LowerImpactHeightRatioThreshold);
    FIELD(CornerImpactRegionDepthMin);
    FIELD(CornerImpactRegionDepthMax);
    FIELD(CornerImpactRegionWidth);
    FIELD(SurfaceMaxUpwardsSpeed);
    FIELD(WallClimbEnabled);
}

}  // namespace Brantel::Vovezur
