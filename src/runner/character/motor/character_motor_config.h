#pragma once

#include "platform/assets/asset.h"
#include "platform/base/curve.h"

namespace Brantel::Vovezur {

/// The runner's movement values before abilities change them; in world units and seconds.
class CharacterMotorConfig : public ConfigAsset {
public:
    float Gravity = -40.0f;
    bool StickToGround = true;
    /// Gaps in the ground up to this long are run across.
    float SkipHolesLookaheadDistance = 4.0f;

    float InitialTargetSpeed = 25.0f;
    float FinalTargetSpeed = 35.0f;
    /// The run time from the one to the other; 0 stops the run's clock.
    float TargetSpeedAccelerationDuration = 60.0f;
    float SpeedBoostMaxSpeed = 40.0f;

    /// At the minimum speed.
    float LaneChangeDuration = 0.5f;
    KeyframeCurve LaneChangeXCurve = KeyframeCurve::Linear(0, 0, 1, 1);
    /// Whether a lane change on a train's roof is a hop.
    bool JumpOnGroundedLaneChanges = true;
    /// How far the runner must go before a lane change can be reversed.
    float MinimumTravelBeforeAllowingLaneChange = 5.625f;
    bool AllowLaneChangingTowardsBoundaries = false;

    float JumpHeight = 3.0f;
    float AirJumpHeight = 3.0f;
    /// How long after running off an edge a jump is still taken.
    float GroundedTimeExtensionForForgivingJumps = 0.5f;
    float JumpDiveVelocityY = -50.0f;
    float RollDuration = 1.5f;
    /// Otherwise a roll lasts until it is cancelled.
    bool EndRollAutomatically = false;

    /// The first roll applies it, so it must be the height of the character's capsule.
    float ColliderHeight = 1.0f;
    /// The shares of the capsule's height that part hits at the legs, the middle and the head.
    float LowerImpactMaxHeight = 0.33f;
    float UpperImpactMinHeight = 0.66f;
    /// The highest edge that the runner trips over and gets onto, as a share of its height.
    float LowerImpactHeightRatioThreshold = 0.8f;
    /// How far from an obstacle's ends a side hit is one on the corner, at the initial and the final speed.
    float CornerImpactRegionDepthMin = 8.0f;
    float CornerImpactRegionDepthMax = 15.0f;
    float CornerImpactRegionWidth = 5.66f;
    float SurfaceMaxUpwardsSpeed = 75.0f;
    bool WallClimbEnabled = false;
};

}  // namespace Brantel::Vovezur
