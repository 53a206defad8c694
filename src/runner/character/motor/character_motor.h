#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/scene/layer_table.h"
#include "runner/character/abilities/character_motor_abilities.h"
#include "runner/character/collision/impact_frame_state.h"
#include "runner/character/motor/character_motor_config.h"
#include "runner/character/motor/motor_state.h"
#include "runner/character/motor/motor_types.h"

namespace Brantel {
class CharacterCapsule;
}  // namespace Brantel

namespace Brantel::Vovezur {

class CharacterCollision;

/// Moves the runner. Each `UpdateMovement` lets the current `MotorState` set the velocity, moves the capsule and lets
/// the state answer what was hit. What happens is announced by the `Motor_` events of the bus.
class CharacterMotor : public Component {
public:
    static constexpr float kMinimalVerticalSpeed = 0.01f;

    Vector3 Velocity = Math::kZero;
    /// From `StartMotor` until a death or a hard reset. Impacts count and the run's clock goes only meanwhile.
    bool IsActive = false;
    /// Lets a swipe towards the edge of the track pass without a stumble.
    bool DisableBoundaryImpact = false;

    Event<SurfaceKind> OnTouchedSurfaceChange;
    /// The world has moved back along z by this much.
    Event<float> OnWorldRepositioned;

    const Shared<CharacterMotorConfig>& Config() const { return _config; }
    Ref<CharacterMotorAbilities> Abilities() const { return _abilities; }
    Ref<CharacterCollision> Collision() const { return _collision; }

    // Life cycle.

    void StartMotor(float elapsedRunTime);
    /// Stands the runner still. A soft reset keeps the run's clock.
    void ResetMotor(bool soft);
    void ResetRunAndLaneStateInfo(float elapsedRunTime);
    void UpdateMovement();

    /// Null before the first reset, start or update. Ask for a kind with `CurrentState().As<FlyingState>()`.
    const Shared<MotorState>& CurrentState() const { return _currentState; }
    void SwitchState(Shared<MotorState> newState);
    template <class T>
    Shared<T> SwitchState() {
        const Shared<T> state = MakeShared<T>();
        SwitchState(state);
        return state;
    }

    // Position and ground.

    /// At the feet.
    Vector3 WorldPlacerPosition() const;
    Vector3 WorldBodyCenterPosition() const;
    /// Stands the runner on that point, whatever is in the way.
    void Teleport(Vector3 rootPosition);
    void WorldReposition(float amount);

    bool Grounded() const { return _run.Grounded; }
    /// A ramp ahead raises it early, for the camera and the chaser.
    float LastGroundedY() const { return _run.LastGroundedY; }
    Vector3 LastImpactVelocity() const { return _impactFrameState.ImpactVelocity; }
    const Shared<EntityType>& LastGroundEntityType() const { return _impactFrameState.BottomEntityType; }
    SurfaceKind LastTouchedSurface() const { return _run.LastTouchedSurface; }
    void SetLastTouchedSurface(SurfaceKind kind) { _run.LastTouchedSurface = kind; }
    SurfaceKind GetSurfaceKind() const;
    bool TouchedDangerousSurface() const { return _run.TouchedDangerousSurface; }
    void TriggerDangerousSurfaceTouch();

    bool ColliderEnable() const;
    void SetColliderEnable(bool enable);
    /// Gives the capsule the height that the abilities ask for.
    void UpdateCollision();
    void SetLowColliderHeight();
    void SetNormalColliderHeight();

    // Forward speed.

    float ForwardSpeedTarget() const { return _run.ForwardSpeedTarget; }
    void SetForwardSpeedTarget(float speed) { _run.ForwardSpeedTarget = speed; }
    /// The target as a multiple of the initial speed.
    float SpeedModifier() const;
    float ElapsedRunTime() const { return _run.ElapsedRunTime; }
    /// Whether the run's clock goes.
    bool CanAccelerate() const;
    void SetAccelerate(bool accelerate) { _canAccelerate = accelerate; }
    /// Moves the run's clock by a share of the time that it takes to reach the top speed.
    void AdjustSpeedTarget(float offset);
    /// False after a frontal hit, which makes the next jump fail.
    bool CanAccelerateForward() const { return _run.CanAccelerateForward; }
    void SetCanAccelerateForward(bool can) { _run.CanAccelerateForward = can; }
    /// A boost lasts until the state next returns to the target speed.
    void AddSpeedBoost(float additive, float multiplier);
    void SetFixedSpeedBoost(float targetSpeed);

    // Jumping, diving and flying. What returns a bool says whether the input was taken.

    bool Jump();
    bool CanJump() const;
    bool HasMultiJumpsRemaining() const;
    bool IsInForgivingJumpTimebox() const;
    /// Since the last landing.
    int JumpCount() const { return _run.JumpCount; }
    bool IsAirJumping() const { return _run.JumpCount > 0; }
    void ResetJumpCount();
    bool JumpDisallowed() const { return _run.DisallowJump; }
    void SetJumpDisallowed(bool disallowed) { _run.DisallowJump = disallowed; }
    void ForceRelativeJump(float height);
    void ForceCustomJump(float height, KeyframeCurve curve, bool incrementJumpCounter);
    void ForceCustomJump(float startZ, float startY, CustomJumpSettings settings, bool incrementJumpCounter);
    void ForceJumpTo(float startZ, float startY, float height, float speed);

    /// On the ground, rolls.
    bool Dive();
    /// Until the next landing.
    void SetFastDive(bool fast);
    void ShrinkColliders(bool shrink);
    void CancelRolling();

    void Fly(float targetHeight, float duration, float flightSpeed, float heightAdjustTime, FlightMode mode);
    /// The duration counts from the start of the flight.
    void ExtendFlight(float targetHeight, float duration, float flightSpeed);
    bool IsFlying() const { return _run.LastFlightMode != FlightMode::None; }
    FlightMode LastFlightMode() const { return _run.LastFlightMode; }
    void SetLastFlightMode(FlightMode mode) { _run.LastFlightMode = mode; }
    /// The z at which the flight ends; 0 when there is none.
    float LandingPoint() const { return _run.LandingPoint; }
    void SetLandingPoint(float z) { _run.LandingPoint = z; }

    // Lanes: -1, 0 and 1, from left to right.

    /// The lane that the body is nearest to.
    int CurrentLane() const;
    bool ChangeLane(int laneOffset);
    /// During a lane change, only its reversal is possible.
    bool CanChangeLane(int direction) const;
    bool IsChangingLaneTowardsBoundary(int direction) const;
    bool IsChangingLane() const { return _lane.IsChangingLane; }
    void SetIsChangingLane(bool changing) { _lane.IsChangingLane = changing; }
    /// How long a lane change takes at the present speed.
    float LaneChangeSeconds() const;
    /// Turns back to the lane that the runner came from.
    void CancelLaneChanging();
    /// Stops where the runner is.
    void AbortLaneChange();
    void MoveToNearestLane();
    void ForceBoundaryImpact(int direction);

    // What the states are made of.

    void ApplyGravity();
    void ApplyLaneChangeVelocity();
    void AccelerateToTargetSpeed() { Velocity.z = _run.ForwardSpeedTarget; }
    void AdjustVelocityToSurface(Vector3 surfaceNormal);
    void UpdateLaneChangeSpeedModifier() { _lane.LaneChangeSpeedModifier = 1.0f; }
    void StickToGround();
    void UpdateGroundedInfo();
    /// Switches to falling, and returns true, if the runner is in the air and sinking.
    bool CheckFalling();
    /// These two answer the impact, and return whether there was one.
    bool CheckFrontalImpact(const ImpactFrameState& impact);
    bool CheckSideImpact(const ImpactFrameState& impact);

    /// Tells the listeners that the runner stands on the ground again, as when it touches down.
    void NotifyLanding();

private:
    DESCRIBED(CharacterMotor);

    struct RunStateInfo {
        bool Grounded = false;
        float GroundedDistance = 0.0f;
        float TimeSinceGroundedLast = 0.0f;
        float LastGroundedY = 0.0f;
        bool CanAccelerateForward = true;
        bool TouchingRamp = false;
        float ForwardSpeedTarget = 0.0f;
        SurfaceKind LastTouchedSurface = SurfaceKind::None;
        bool TouchedDangerousSurface = false;
        int JumpCount = 0;
        float ElapsedRunTime = 0.0f;
        FlightMode LastFlightMode = FlightMode::None;
        float LandingPoint = 0.0f;
        bool DisallowJump = false;
    };

    struct LaneStateInfo {
        /// In lanes; positive to the right.
        float Travel() const { return static_cast<float>(TargetLane) - SourceLanePosition; }
        bool IsChangingRight() const { return IsChangingLane && Travel() > 0; }
        bool IsChangingLeft() const { return IsChangingLane && Travel() < 0; }

        bool IsChangingLane = false;
        float LaneChangeElapsedTime = 0.0f;
        float LaneChangeDuration = 0.0f;
        float LaneChangeSpeedModifier = 1.0f;
        float RunDistanceWhileLaneChanging = 0.0f;
        int TargetLane = 0;
        float SourceLanePosition = 0.0f;
        /// Already reported, so that scraping along one obstacle is one stumble.
        Ref<IEntityProvider> EntityHitThisMove;
        /// Whether `EntityHitThisMove` holds a hit of this move, which may be of a box with no entity.
        bool HasHitThisMove = false;
        bool StartedOnRamp = false;
        bool HadBoundaryImpact = false;
    };

    void UpdateGroundContact();
    void ProbeRamps();
    void UpdateTouchedSurface();
    void UseAbility(const Shared<ICharacterAbility>& ability, bool use);

    /// The body's x, in lanes.
    float LanePosition() const;
    void StartLaneChange(int laneOffset);
    void ReverseLaneChange(int laneOffset);
    void HeadForLane(int lane, float seconds);
    bool ShouldHopBetweenLanes() const;
    void StepOntoObstacle(const ImpactFrameState& impact);
    bool HandleCornerImpact(const ImpactFrameState& impact);
    void NotifyLowerImpact(const ImpactFrameState& impact) const;
    static void NotifySideImpact(HorizontalImpactType type, const Shared<EntityType>& entityType);

    Shared<CharacterMotorConfig> _config;
    Ref<CharacterMotorAbilities> _abilities;
    Ref<CharacterCollision> _collision;
    Ref<CharacterCapsule> _controller;
    RunStateInfo _run;
    LaneStateInfo _lane;
    ImpactFrameState _impactFrameState;
    Shared<MotorState> _currentState;
    LayerMask _surfaceLayerMask;
    bool _canAccelerate = true;
};

}  // namespace Brantel::Vovezur
