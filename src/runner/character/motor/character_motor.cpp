/*
 * Moves the runner and keeps what the states share: velocity, ground contact, jump count, speed
 * target and lane data. UpdateMovement is the heart of a step: the current state sets the
 * velocity, the controller moves, the contacts are gathered, and the state reacts to them. Jumps,
 * dives and flights work by switching the state and then setting it up. Run and lane data are
 * replaced as a whole when the motor starts or resets.
 */
#include "runner/character/motor/character_motor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/events/event_provider.h"
#include "core/physics/layers.h"
#include "core/physics/ray_cast_helper.h"
#include "core/time/vovezur_time.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/transform.h"
#include "runner/character/collision/character_collision.h"
#include "runner/character/motor/basic_states.h"
#include "runner/character/motor/flying_state.h"
#include "runner/character/motor/jump_utils.h"
#include "runner/character/motor/scripted_jump_states.h"

namespace Brantel::Vovezur {
namespace {

constexpr float kDefaultCapsuleHeight = 2.1f;
constexpr float kRampRayDistance = 50.0f;
/// How much of the height of a ramp right ahead is anticipated.
constexpr float kRampAnticipation = 0.25f;
/// From the body's centre, as a share of its height.
constexpr float kSurfaceRayLength = 0.6f;

std::optional<RayHit> CastAtSolids(Vector3 origin, Vector3 direction, float distance, LayerMask layers) {
    // The result is copied out, since LastResult belongs to the helper and the next cast can
    // replace it.
    if (!RayCastHelper::Raycast(origin, direction, distance, layers, Triggers::Ignore)) return std::nullopt;
    return RayCastHelper::LastResult[0];
}

// Just the first hit counts, so a ramp behind another solid of the environment is not found.
std::optional<RayHit> FindRamp(Vector3 origin, Vector3 direction) {
    const auto hit = CastAtSolids(origin, direction, kRampRayDistance, Layers::Environment.Mask());
    return hit && hit->Other->GetObject().Tag() == "Ramp" ? hit : std::nullopt;
}

// The normal must have unit length, or the result is scaled by its square.
Vector3 ProjectOnNormal(Vector3 vector, Vector3 normal) {
    return normal * glm::dot(vector, normal);
}

}  // namespace

DESCRIBE(CharacterMotor) {
    FIELD(_config, RequiredInContent());
    FIELD(_abilities);
    FIELD(_collision);
    FIELD(_controller);
}

void CharacterMotor::StartMotor(float elapsedRunTime) {
    // Comes first because it replaces the whole run data, which the steps below and the entered
    // state then build on.
    ResetRunAndLaneStateInfo(elapsedRunTime);
    Velocity = Math::kZero;
    IsActive = true;
    DisableBoundaryImpact = false;
    SetColliderEnable(true);
    _surfaceLayerMask = Layers::Environment.Mask() | Layers::Ground.Mask() | Layers::UpperFloor.Mask();
    SwitchState<RunningState>();
    EventProvider::Motor_LaneChangeFinished.DispatchEvent();
}

void CharacterMotor::ResetMotor(bool soft) {
    // Switched before the reset, not after it: the reset clears the flight mode, and a flight that ended after it would
    // find none and never raise its finish, leaving the power that flew it waiting for an end that never comes.
    SwitchState<IdleState>();
    if (!soft) {
        Velocity.z = 0.0f;
        IsActive = false;
        _abilities->ProcessAbilities(_config);
    }
    // A soft reset keeps the time run so far, while the speed target, jump count and lane data
    // start afresh in both cases.
    ResetRunAndLaneStateInfo(soft ? _run.ElapsedRunTime : 0.0f);
}

void CharacterMotor::ResetRunAndLaneStateInfo(float elapsedRunTime) {
    _run = {.ForwardSpeedTarget = _config->InitialTargetSpeed, .ElapsedRunTime = elapsedRunTime};
    _lane = {};
}

// The old state leaves while it is still the current one. The new one is current and has its Motor
// before OnEnter, which may use the motor or switch again. The new state must not be null.
void CharacterMotor::SwitchState(Shared<MotorState> newState) {
    const Shared<MotorState> previous = _currentState;
    if (previous) previous->OnExit(newState);
    _currentState = newState;
    newState->Motor = this;
    newState->OnEnter(previous);
}

// A hook that switches hands the rest of the step to the new state: one entered in
// OnBeforeMovement gets this step's OnCollision and OnAfterMovement.
void CharacterMotor::UpdateMovement() {
    // A state may replace itself in any hook, so each is called through a handle that keeps it alive.
    const auto state = [this] { return _currentState; };

    if (CanAccelerate()) _run.ElapsedRunTime += VovezurTime::deltaTime;
    if (_currentState) {
        state()->OnBeforeMovement();
    } else {
        SwitchState<IdleState>();
    }

    // Emptied right before the move, so that the frame holds the contacts of this move alone.
    _collision->ClearImpactFrame();
    _controller->Move(Velocity * VovezurTime::deltaTime);
    // This copy outlives the step: ApplyGravity reads it before the next move. UpdateGroundContact
    // may change its Bottom, so OnAfterMovement can see another value than OnCollision.
    _impactFrameState = _collision->ImpactFrame();
    state()->OnCollision(_collision->ImpactFrame());

    // Runs before the state's hook, which relies on Grounded being up to date.
    UpdateGroundContact();
    ProbeRamps();
    state()->OnAfterMovement(_impactFrameState);
    UpdateTouchedSurface();
}

void CharacterMotor::UpdateGroundContact() {
    // A paused step moves nowhere, and so touches nothing.
    if (Math::Approximately(VovezurTime::timeScale, 0.0f)) _impactFrameState.Bottom = _run.Grounded;

    if (!_impactFrameState.Bottom) {
        // Losing contact at a tiny vertical speed leaves the runner grounded, so brief gaps under
        // the feet do not count as leaving the ground.
        if (std::abs(Velocity.y) > kMinimalVerticalSpeed) _run.Grounded = false;
    } else if (!_run.Grounded) {
        // Runs once for a landing, as Grounded is false just until here. The small downward speed
        // replaces that of the fall and keeps the runner pressed to the ground.
        _run.Grounded = true;
        Velocity.y = -kMinimalVerticalSpeed;
        _run.GroundedDistance = 0.0f;
        _run.LastGroundedY = WorldPlacerPosition().y;
        ResetJumpCount();
        SetFastDive(false);
        NotifyLanding();
    }
}

void CharacterMotor::NotifyLanding() {
    EventProvider::Motor_Landed.DispatchEvent();
}

void CharacterMotor::ProbeRamps() {
    const Vector3 center = WorldBodyCenterPosition();
    _run.TouchingRamp = false;
    if (const auto below = FindRamp(center, Math::kDown)) {
        _run.LastGroundedY = std::max(_run.LastGroundedY, below->Point.y);
        _run.TouchingRamp = true;
    }
    const auto ahead = FindRamp(center, Math::kForward);
    if (ahead && ahead->Point.y > _run.LastGroundedY) {
        const float nearness = 1 - ahead->Distance / kRampRayDistance;
        // A ramp 10 units ahead has a nearness of 0.8 and so a weight of 0.2: with a last height
        // of 0 and a hit at 2, the height becomes 0.4.
        _run.LastGroundedY = Math::Lerp(_run.LastGroundedY, ahead->Point.y, nearness * kRampAnticipation);
        _run.TouchingRamp = true;
    }
}

void CharacterMotor::UpdateTouchedSurface() {
    const SurfaceKind kind = GetSurfaceKind();
    // The new kind is stored before the comparison, so a change is reported once and a steady
    // surface stays silent.
    if (std::exchange(_run.LastTouchedSurface, kind) != kind) OnTouchedSurfaceChange(kind);
}

SurfaceKind CharacterMotor::GetSurfaceKind() const {
    // The ray starts in the middle of the body. At a height of 2.1 it is 1.26 long and ends 0.21
    // below the capsule.
    const float length = kSurfaceRayLength * _controller->Height();
    const auto hit = CastAtSolids(WorldBodyCenterPosition(), Math::kDown, length, _surfaceLayerMask);
    if (!hit) return SurfaceKind::None;
    const auto entity = hit->Other->GetComponent<IEntityProvider>();
    const Shared<EntityType> type = entity ? entity->GetEntityType() : nullptr;
    // A solid without an entity type is Default; None means that nothing was hit.
    return type ? type->SurfaceKind : SurfaceKind::Default;
}

void CharacterMotor::TriggerDangerousSurfaceTouch() {
    // Stays set until ResetJumpCount clears it together with the jump count.
    _run.TouchedDangerousSurface = true;
    EventProvider::Motor_TouchedDangerousSurface.DispatchEvent();
}

Vector3 CharacterMotor::WorldPlacerPosition() const {
    return _controller->GetTransform().Position();
}

Vector3 CharacterMotor::WorldBodyCenterPosition() const {
    return WorldPlacerPosition() + _controller->Center();
}

void CharacterMotor::Teleport(Vector3 rootPosition) {
    const Vector3 center = rootPosition + Math::kUp * (_controller->Height() / 2 + _controller->SkinWidth());
    _controller->GetTransform().SetPosition(center - _controller->Center());
}

void CharacterMotor::WorldReposition(float amount) {
    // Moved before the event, so listeners that ask for the position get the new one.
    _controller->GetTransform().Translate(Math::kBack * amount);
    OnWorldRepositioned(amount);
}

void CharacterMotor::ApplyGravity() {
    // The contact is from the last move, so at take-off it still shows ground. The jump count lets
    // gravity act from the first step of a jump.
    if (_impactFrameState.Bottom && _run.JumpCount < 1) return;
    Velocity.y += _abilities->Gravity() * VovezurTime::deltaTime;
}

void CharacterMotor::StickToGround() {
    if (!_config->StickToGround || (_lane.IsChangingLane && !_lane.StartedOnRamp)) return;

    const LayerMask layers = Layers::Environment.Mask() | Layers::Ground.Mask();
    const Vector3 center = WorldBodyCenterPosition();
    const float reach = 1 + _controller->Height();
    auto hit = CastAtSolids(center, Math::kDown, reach, layers);
    if (!hit) {
        // With nothing below, a shorter ray further ahead looks for the far side of a hole, so
        // that the runner can cross a narrow one without falling.
        const Vector3 ahead = center + Math::kForward * _config->SkipHolesLookaheadDistance;
        hit = CastAtSolids(ahead, Math::kDown, reach / 2, layers);
    }
    if (hit) {
        // Above the ground the fall goes on, or a step down would be a long float.
        const float slowest = std::min(-kMinimalVerticalSpeed, _impactFrameState.Bottom ? 0.0f : Velocity.y);
        // Takes the part that points into the surface out of the fall speed. At 10 forward and 0
        // vertical, a downhill normal of (0, 0.8, 0.6) gives -4.8, which presses the runner down
        // the slope. On flat ground the term is 0, and uphill it is positive, so the slowest fall
        // speed wins.
        Velocity.y = std::min(slowest, Velocity.y - ProjectOnNormal(Velocity, hit->Normal).y);
        _run.Grounded = true;
    }
    UpdateGroundedInfo();
}

void CharacterMotor::UpdateGroundedInfo() {
    if (!_run.Grounded) {
        _run.TimeSinceGroundedLast += VovezurTime::deltaTime;
        return;
    }
    _run.TimeSinceGroundedLast = 0.0f;
    _run.GroundedDistance += std::abs(Velocity.z) * VovezurTime::deltaTime;
    // Overwrites the height that ProbeRamps may have raised earlier in the step.
    _run.LastGroundedY = WorldPlacerPosition().y;
}

// True means that the state has been switched, so the calling state must do nothing more.
bool CharacterMotor::CheckFalling() {
    if (_run.Grounded || Velocity.y >= 0) return false;
    SwitchState<FallingState>();
    return true;
}

// Velocity.z is left alone, so a slope does not slow the run, and the cap keeps a steep one from
// throwing the runner upwards.
void CharacterMotor::AdjustVelocityToSurface(Vector3 surfaceNormal) {
    const Vector3 intoSurface = ProjectOnNormal(Velocity, surfaceNormal);
    Velocity.x -= intoSurface.x;
    Velocity.y = std::min(Velocity.y - intoSurface.y, _config->SurfaceMaxUpwardsSpeed);
}

bool CharacterMotor::ColliderEnable() const {
    return _collision->ColliderEnable();
}

void CharacterMotor::SetColliderEnable(bool enable) {
    _collision->SetColliderEnable(enable);
}

void CharacterMotor::UpdateCollision() {
    const float height = _abilities->ColliderHeight();
    _controller->SetHeight(height);
    // Half the height above the origin keeps the capsule's foot there, so a lower capsule loses
    // height at the top.
    _controller->SetCenter(Math::kUp * (height / 2));
}

void CharacterMotor::SetLowColliderHeight() {
    _controller->SetHeight(1.0f);
    // Here the origin is the middle of the normal capsule. With a radius of 0.5 the centre moves
    // to -0.55 and the foot is at -1.05, just where the normal capsule has it.
    _controller->SetCenter(Math::kDown * (kDefaultCapsuleHeight / 2 - _controller->Radius()));
}

void CharacterMotor::SetNormalColliderHeight() {
    _controller->SetHeight(kDefaultCapsuleHeight);
    _controller->SetCenter(Math::kZero);
}

float CharacterMotor::SpeedModifier() const {
    // A target of 15 from an initial 10 gives 1.5. A target of 0 counts as unmodified.
    return _run.ForwardSpeedTarget != 0 ? _run.ForwardSpeedTarget / _config->InitialTargetSpeed : 1.0f;
}

bool CharacterMotor::CanAccelerate() const {
    return IsActive && _config->TargetSpeedAccelerationDuration > 0 && _canAccelerate;
}

void CharacterMotor::AdjustSpeedTarget(float offset) {
    // Shifts the run time rather than the target itself: an offset of 0.1 with a duration of 60 s
    // adds 6 s, and a negative one goes back.
    _run.ElapsedRunTime += _config->TargetSpeedAccelerationDuration * offset;
}

void CharacterMotor::AddSpeedBoost(float additive, float multiplier) {
    // The sum comes first: at a speed of 10, adding 2 with a factor of 1.5 asks for 18, which is
    // then capped.
    SetFixedSpeedBoost((Velocity.z + additive) * multiplier);
}

void CharacterMotor::SetFixedSpeedBoost(float targetSpeed) {
    Velocity.z = std::min(_config->SpeedBoostMaxSpeed, targetSpeed);
}

bool CharacterMotor::IsInForgivingJumpTimebox() const {
    return _run.TimeSinceGroundedLast < _config->GroundedTimeExtensionForForgivingJumps;
}

bool CharacterMotor::HasMultiJumpsRemaining() const {
    const int limit = _abilities->JumpLimit();
    return limit > 1 && _run.JumpCount < limit;
}

bool CharacterMotor::CanJump() const {
    if (_run.DisallowJump) return false;
    // The first jump is also granted shortly after leaving the ground. Later than that, a limit
    // above 1 still allows jumps in the air, even if none was made from the ground.
    if ((_run.Grounded || IsInForgivingJumpTimebox()) && _run.JumpCount == 0) return true;
    return HasMultiJumpsRemaining();
}

bool CharacterMotor::Jump() {
    const bool canJump = CanJump();
    // While forward acceleration is held back, the call leaves out the jump and just releases it,
    // yet still returns true if a jump was possible.
    if (canJump && _run.CanAccelerateForward) {
        const float height = IsAirJumping() ? _abilities->AirJumpHeight() : _abilities->JumpHeight();
        if (auto curve = _abilities->JumpCurveOverride()) {
            ForceCustomJump(height, std::move(*curve), false);
        } else {
            ForceRelativeJump(height);
        }
        // Counted after the switch, because a JumpingState that never left the ground resets the
        // count on exit. The custom jump is told not to count, or this one would count twice.
        ++_run.JumpCount;
    }
    _run.CanAccelerateForward = true;
    return canJump;
}

void CharacterMotor::ResetJumpCount() {
    _run.JumpCount = 0;
    _run.TouchedDangerousSurface = false;
}

void CharacterMotor::ForceRelativeJump(float height) {
    SwitchState<JumpingState>();
    // Set after the switch, so that no exit or entry hook can overwrite the take-off speed.
    Velocity.y = JumpUtils::InitialJumpVelocity(height, _abilities->Gravity());
    EventProvider::Motor_JumpStarted.DispatchEvent({.IsUserTriggeredJump = true});
}

void CharacterMotor::ForceCustomJump(float height, KeyframeCurve curve, bool incrementJumpCounter) {
    const Vector3 start = WorldPlacerPosition();
    CustomJumpSettings settings{
        .HeightCurve = std::move(curve),
        .Speed = _run.ForwardSpeedTarget,
        .Height = height,
        .Distance = JumpUtils::JumpApexTime(height, _config->Gravity) * _run.ForwardSpeedTarget,
        .ApexTime = 0.5f,
        .IsUserTriggeredJump = true,
    };
    ForceCustomJump(start.z, start.y, std::move(settings), incrementJumpCounter);
}

void CharacterMotor::ForceCustomJump(float startZ, float startY, CustomJumpSettings settings,
                                     bool incrementJumpCounter) {
    settings.Height = std::max(settings.Height, 0.0f);
    SwitchState<CustomJumpingState>()->SetupJump(startZ, startY, settings);
    EventProvider::Motor_JumpStarted.DispatchEvent({settings.IsUserTriggeredJump});
    if (incrementJumpCounter) ++_run.JumpCount;
    _run.CanAccelerateForward = true;
}

// Leaves the jump count as it is, so a launch from a pad uses up none of the player's jumps.
void CharacterMotor::ForceJumpTo(float startZ, float startY, float height, float speed) {
    SwitchState<DeterministicJumpingState>()->SetupJump(startZ, startY, std::max(height, 0.0f), speed);
    EventProvider::Motor_JumpStarted.DispatchEvent({.IsUserTriggeredJump = true});
    _run.CanAccelerateForward = true;
}

bool CharacterMotor::Dive() {
    _run.CanAccelerateForward = true;
    if (_run.Grounded) {
        SwitchState<RollingState>();
    } else {
        // Replaces the vertical speed at once, so a dive also breaks off a rise.
        Velocity.y = _abilities->DiveSpeed();
        SwitchState<DivingState>();
    }
    return true;
}

void CharacterMotor::UseAbility(const Shared<ICharacterAbility>& ability, bool use) {
    if (!ability) return;
    if (use) {
        ability->RegisterUser(this);
    } else {
        ability->UnregisterUser(this);
    }
}

void CharacterMotor::SetFastDive(bool fast) {
    UseAbility(_abilities->FastDiveAbility(), fast);
}

void CharacterMotor::ShrinkColliders(bool shrink) {
    UseAbility(_abilities->ShrinkAbility(), shrink);
}

void CharacterMotor::CancelRolling() {
    // Does nothing in other states, and a roll ends in its next step rather than inside this call.
    if (const auto roll = _currentState.As<RollingState>()) roll->CancelRoll();
}

void CharacterMotor::Fly(float targetHeight, float duration, float flightSpeed, float heightAdjustTime,
                         FlightMode mode) {
    const Vector3 start = WorldPlacerPosition();
    SwitchState<FlyingState>()->SetupFlight(start.z, start.y, std::max(targetHeight, 0.0f), duration, flightSpeed,
                                            heightAdjustTime, mode);
    _run.CanAccelerateForward = true;
    // A flight counts as a jump, which also lets gravity act while the last contact still shows
    // ground.
    ++_run.JumpCount;
}

void CharacterMotor::ExtendFlight(float targetHeight, float duration, float flightSpeed) {
    // Acts on a flight under way; without one it warns and starts none.
    if (const auto flight = _currentState.As<FlyingState>()) {
        flight->ExtendFlight(std::max(targetHeight, 0.0f), duration, flightSpeed);
    } else {
        Diagnostics::Warning("Trying to extend non-existing flight");
    }
}

}  // namespace Brantel::Vovezur
