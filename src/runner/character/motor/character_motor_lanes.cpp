/*
 * Moves the runner sideways between the lanes and answers what it hits. A swipe enters through
 * `ChangeLane`, which starts a move, reverses the present one or treats the swipe as one at the
 * track's edge. The move's target, source and clock are kept in `_lane`, and
 * `ApplyLaneChangeVelocity` turns them into a sideways speed. The impact checks use the same data
 * to recognise an obstacle already reported and to turn the runner back. The middle of lane n is
 * at x = n * `CellWidth`.
 */
#include "runner/character/motor/character_motor.h"

#include <algorithm>
#include <cmath>

#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "platform/physics/character_capsule.h"
#include "platform/scene/transform.h"
#include "runner/character/motor/basic_states.h"
#include "runner/character/motor/jump_utils.h"
#include "runner/character/motor/scripted_jump_states.h"
#include "runner/track/world_constants.h"

namespace Brantel::Vovezur {
namespace {

/// How near to the lane's middle a lane change is over.
constexpr float kLaneChangeThreshold = 0.01f;
constexpr float kBounceSecondsPerLane = 0.5f;

}  // namespace

float CharacterMotor::LanePosition() const {
    return WorldBodyCenterPosition().x / WorldConstants::CellWidth;
}

int CharacterMotor::CurrentLane() const {
    return WorldConstants::GetLanePosition(WorldBodyCenterPosition().x);
}

// A faster runner crosses sooner: with a duration of 0.5 and a minimum speed of 25, a speed of 50
// gives 0.25 seconds.
float CharacterMotor::LaneChangeSeconds() const {
    // There is no forward speed from a start or a revive until the runner first touches the ground, and divided by
    // that zero a lane change would last for ever and never finish.
    const float pace = Velocity.z > 0 ? Velocity.z / _abilities->MinSpeed() : 1.0f;
    return _abilities->LaneChangeDuration() / pace;
}

// The product is negative only for a swipe against the present travel. A reversal does not clear
// the distance, so once it is reached, the move can be reversed again at once.
bool CharacterMotor::CanChangeLane(int direction) const {
    if (!_lane.IsChangingLane) return true;
    return _lane.Travel() * static_cast<float>(direction) < 0 &&
           _lane.RunDistanceWhileLaneChanging >= _config->MinimumTravelBeforeAllowingLaneChange;
}

// Works for a direction of -1 or 1, since the outer lanes have those same numbers.
bool CharacterMotor::IsChangingLaneTowardsBoundary(int direction) const {
    return (_lane.IsChangingLane ? _lane.TargetLane : CurrentLane()) == direction;
}

bool CharacterMotor::ChangeLane(int laneOffset) {
    if (laneOffset == 0 || _lane.LaneChangeSpeedModifier == 0 || !CanChangeLane(laneOffset)) return false;
    if (!_config->AllowLaneChangingTowardsBoundaries && IsChangingLaneTowardsBoundary(laneOffset)) {
        // Only the first swipe at the edge can be an impact; repeated ones do nothing until a real
        // lane change clears the flag.
        if (!std::exchange(_lane.HadBoundaryImpact, true)) ForceBoundaryImpact(laneOffset);
        return true;
    }

    _lane.HadBoundaryImpact = false;
    _lane.EntityHitThisMove = nullptr;
    _lane.HasHitThisMove = false;
    _run.CanAccelerateForward = true;
    if (_lane.IsChangingLane) {
        ReverseLaneChange(laneOffset);
    } else {
        StartLaneChange(laneOffset);
    }
    EventProvider::Motor_LaneChangeStarted.DispatchEvent(laneOffset);
    return true;
}

void CharacterMotor::StartLaneChange(int laneOffset) {
    if (_currentState.As<RollingState>()) SwitchState<RunningState>();
    const float seconds = LaneChangeSeconds();
    HeadForLane(CurrentLane() + laneOffset, seconds);
    _lane.IsChangingLane = true;
    _lane.RunDistanceWhileLaneChanging = 0.0f;
    // Must be set before `ShouldHopBetweenLanes`, which reads it.
    _lane.StartedOnRamp = _run.TouchingRamp;
    if (ShouldHopBetweenLanes()) {
        Velocity.y = JumpUtils::EvalulateInitialJumpVelocity(0, 0, _abilities->Gravity(), seconds);
    }
}

bool CharacterMotor::ShouldHopBetweenLanes() const {
    const bool isJumping = _currentState.As<JumpingState>() || _currentState.As<DeterministicJumpingState>();
    // An instant lane change has no hop: its start speed would be the zero height over a zero time, not a number, and
    // the runner would vanish from the track.
    return _config->JumpOnGroundedLaneChanges && !_lane.StartedOnRamp && _run.Grounded && !isJumping &&
           _run.LastTouchedSurface == SurfaceKind::TrainTop && _abilities->LaneChangeDuration() > 0;
}

// Finds the lane to go back to. On the way from lane 0 to 1, with an offset of -1: at 0.3 the
// position rounds to 0, the source, which becomes the target. At 0.7 it rounds to 1, so the step
// takes the target back to 0, and the return lasts 0.7 of a full change.
void CharacterMotor::ReverseLaneChange(int laneOffset) {
    const int step = std::clamp(laneOffset, -1, 1);
    const float position = LanePosition();
    int target = Math::RoundToInt(position + static_cast<float>(laneOffset - step));
    const bool isPastHalfway = target == CurrentLane() && target != Math::RoundToInt(_lane.SourceLanePosition);
    if (isPastHalfway) target += step;

    const float lanes = std::abs(position - static_cast<float>(target));
    HeadForLane(target, LaneChangeSeconds() * lanes / static_cast<float>(std::abs(laneOffset)));
}

// Starts the curve afresh from where the body is now, so a reversal in mid-move makes no sideways
// jump. The source may thus be a fraction such as 0.7.
void CharacterMotor::HeadForLane(int lane, float seconds) {
    _lane.TargetLane = lane;
    _lane.SourceLanePosition = LanePosition();
    _lane.LaneChangeElapsedTime = 0.0f;
    _lane.LaneChangeDuration = seconds;
}

// Aims at the curve's point for this moment, so a body that was held back catches up. With a
// linear curve from lane 0 to 1, 0.1 of 0.5 seconds gives lane 0.2.
void CharacterMotor::ApplyLaneChangeVelocity() {
    const float deltaTime = VovezurTime::deltaTime;
    Velocity.x = 0.0f;
    if (!_lane.IsChangingLane || deltaTime <= 0) return;

    _lane.RunDistanceWhileLaneChanging += std::abs(Velocity.z) * deltaTime;
    _lane.LaneChangeElapsedTime += deltaTime * _lane.LaneChangeSpeedModifier;
    const bool isTimeUp = _lane.LaneChangeElapsedTime > _lane.LaneChangeDuration;
    const float progress =
        isTimeUp ? 1.0f : _config->LaneChangeXCurve.Evaluate(_lane.LaneChangeElapsedTime / _lane.LaneChangeDuration);
    const float lane = progress * static_cast<float>(_lane.TargetLane) + (1 - progress) * _lane.SourceLanePosition;
    const float remaining = lane * WorldConstants::CellWidth - WorldBodyCenterPosition().x;

    // The distance is measured before this step's movement, so the last stretch is usually covered
    // in one step and the move ends in a later one. While something holds the body away, the move
    // goes on.
    if (isTimeUp && std::abs(remaining) < kLaneChangeThreshold) AbortLaneChange();
    Velocity.x = remaining / deltaTime;
}

// The runner stays in a lane change, now headed back, whatever distance it has run. From 0.4 lanes
// away the return takes 0.2 seconds. The source is rounded because a reversal may have left a
// fraction there.
void CharacterMotor::CancelLaneChanging() {
    if (!_lane.IsChangingLane) return;
    const int source = Math::RoundToInt(_lane.SourceLanePosition);
    HeadForLane(source, kBounceSecondsPerLane * std::abs(static_cast<float>(source) - LanePosition()));
}

void CharacterMotor::AbortLaneChange() {
    _lane.IsChangingLane = false;
    EventProvider::Motor_LaneChangeFinished.DispatchEvent();
}

// Shifts x alone and leaves `_lane` as it is, so a move still under way would pull the runner back
// to its curve.
void CharacterMotor::MoveToNearestLane() {
    Vector3 position = WorldPlacerPosition();
    position.x = WorldConstants::CellWidth * static_cast<float>(CurrentLane());
    _controller->GetTransform().SetPosition(position);
}

void CharacterMotor::ForceBoundaryImpact(int direction) {
    if (DisableBoundaryImpact) return;
    NotifySideImpact(direction > 0 ? HorizontalImpactType::Right : HorizontalImpactType::Left, nullptr);
}

bool CharacterMotor::CheckSideImpact(const ImpactFrameState& impact) {
    if (!IsActive || !impact.Side()) return false;
    // A known obstacle still counts as an impact for the caller, but brings no second event.
    if (_lane.EntityHitThisMove && _lane.EntityHitThisMove == impact.SideEntity) return true;
    _lane.EntityHitThisMove = impact.SideEntity;
    _lane.HasHitThisMove = true;

    using enum HorizontalImpactType;
    HorizontalImpactType type = impact.Left ? CornerLeft : CornerRight;
    // A runner already leaving the obstacle must not be turned back into it.
    const bool isMovingAway = (impact.Left && _lane.IsChangingRight()) || (impact.Right && _lane.IsChangingLeft());
    switch (impact.SideDepth) {
        case SideImpactDepth::FrontCorner:
            if (!isMovingAway) CancelLaneChanging();
            break;
        case SideImpactDepth::BackCorner:
            if (_abilities->NoCornerCollision()) return false;
            break;
        case SideImpactDepth::Middle:
            CancelLaneChanging();
            type = impact.Left ? Left : Right;
            break;
    }
    NotifySideImpact(type, impact.SideEntityType);
    return true;
}

// A hit at the legs alone is a step up. Corners count only during a lane change; otherwise a hit
// at any offset is a full one. A head hit goes before one at the middle and leaves
// `CanAccelerateForward` as it was.
bool CharacterMotor::CheckFrontalImpact(const ImpactFrameState& impact) {
    if (!IsActive) return false;
    if (!impact.Frontal && !impact.UpperFrontal) {
        if (impact.LowerFrontal) StepOntoObstacle(impact);
        return impact.LowerFrontal;
    }
    if (_lane.IsChangingLane && impact.FrontalOffset != FrontalImpactOffset::Middle) return HandleCornerImpact(impact);

    if (impact.UpperFrontal) {
        EventProvider::Motor_ImpactUpper.DispatchEvent(
            {impact.FrontalEntityType, HorizontalImpactType::Frontal, VerticalImpactType::Head});
    } else {
        _run.CanAccelerateForward = false;
        EventProvider::Motor_ImpactFrontal.DispatchEvent(
            {impact.FrontalEntityType, HorizontalImpactType::Frontal, VerticalImpactType::Center});
    }
    return true;
}

void CharacterMotor::StepOntoObstacle(const ImpactFrameState& impact) {
    const Vector3 position = WorldPlacerPosition();
    Teleport({position.x, impact.LowerFrontalTargetRootY, position.z});
    // Keeps an earlier fall or rise from carrying on at the new height.
    Velocity.y = 0.0f;
    NotifyLowerImpact(impact);
    SwitchState<RunningState>();
}

bool CharacterMotor::HandleCornerImpact(const ImpactFrameState& impact) {
    // Taken as reported only after a hit of this move: a move starts with no entity remembered, so a box with no entity
    // would count as reported before it ever was, and the runner would neither bounce nor stumble; held against the
    // box's front, it would never reach its lane to end the move, and would run in place there for good. Once a hit of
    // the move is remembered, a bare box's corner is still reported once, not again in every step of the move.
    if (_lane.HasHitThisMove && _lane.EntityHitThisMove == impact.FrontalEntity) return true;

    // Read before `ChangeLane`, which may set a new target and source.
    const float travel = _lane.Travel();
    const bool isHard = impact.FrontalEntityType && impact.FrontalEntityType->StumbleType == StumbleType::Hard;
    const bool isHeadingIn = impact.FrontalOffset == FrontalImpactOffset::LeftCorner ? travel > 0 : travel < 0;
    const bool bounces = isHeadingIn && !isHard;
    if (bounces) ChangeLane(Math::ToInt(-travel));
    // Stored after the bounce, since `ChangeLane` forgets the hit and the same corner would then
    // be reported again.
    _lane.EntityHitThisMove = impact.FrontalEntity;
    _lane.HasHitThisMove = true;
    if (!bounces && _abilities->NoCornerCollision()) return false;

    const auto corner = travel > 0 ? HorizontalImpactType::CornerLeft : HorizontalImpactType::CornerRight;
    EventProvider::Motor_ImpactFrontalLaneChange.DispatchEvent(
        {impact.FrontalEntityType, corner, VerticalImpactType::Center});
    return true;
}

void CharacterMotor::NotifyLowerImpact(const ImpactFrameState& impact) const {
    // Silences the event only; the runner has been lifted onto the obstacle all the same.
    if (_abilities->NoLowerCollision()) return;
    EventProvider::Motor_ImpactLower.DispatchEvent(
        {impact.LowerFrontalEntityType, HorizontalImpactType::Frontal, VerticalImpactType::Legs});
}

void CharacterMotor::NotifySideImpact(HorizontalImpactType type, const Shared<EntityType>& entityType) {
    EventProvider::Motor_ImpactSide.DispatchEvent({entityType, type, VerticalImpactType::Center});
}

}  // namespace Brantel::Vovezur
