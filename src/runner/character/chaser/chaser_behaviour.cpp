/*
 * Keeps a pair of chasing figures behind the runner. One number, the current distance, carries
 * most of the behaviour: stumbles tween it down, recovery and flight tween it up until the figures
 * are hidden, and UpdateMovement turns it into a position while the runner is alive. Jumps and
 * dives are copied with a delay, through routines that later events cancel. A kill sets a flag
 * that shuts out further reactions and hands the movement to a tween sequence, until EnterRunSetup
 * or ReviveReset clears the flag. A theme must have supplied the figures before the runner's
 * events are listened to.
 */
#include "runner/character/chaser/chaser_behaviour.h"

#include <algorithm>

#include "core/events/event_provider.h"
#include "core/physics/layers.h"
#include "core/physics/ray_cast_helper.h"
#include "core/systems/system_provider.h"
#include "core/time/vovezur_time.h"
#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "runner/character/chaser/chaser_graphics.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/motor/jump_utils.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/session/tutorial/tutorial_system.h"
#include "runner/track/themes/theme_config.h"
#include "runner/track/themes/theme_system.h"

namespace Brantel::Vovezur {
namespace {

constexpr AnimatorId kRunStart = "RunStart";
constexpr AnimatorId kJump = "Jump";
constexpr AnimatorId kLaneChangeLeft = "LaneChangeLeft";
constexpr AnimatorId kLaneChangeRight = "LaneChangeRight";
constexpr AnimatorId kStumble = "Stumble";
constexpr AnimatorId kHitByMovingTrain = "HitByMovingTrain";
constexpr AnimatorId kJumping = "Jumping";
constexpr AnimatorId kFalling = "Falling";

}  // namespace

DESCRIBE(ChaserBehaviour) {
    FIELD(_minDistance);
    FIELD(_maxDistance);
    FIELD(_catchupTime);
    FIELD(_catchupResetTime);
    FIELD(_laneChangeSmoothTime);
    FIELD(_groundHeightSmoothTime);
    FIELD(_relativePrimaryChaserJumpHeight);
    FIELD(_secondaryTrainFlyDelay);
    FIELD(_primaryTrainFlyDelay);
    FIELD(_movingTrainHitCameraDistance);
    FIELD(_trainHitCatchupTime);
    FIELD(_movingTrainType);
    FIELD(_characterFlyFallback);
    FIELD(_primaryTutorialFallbackDistance);
    FIELD(_deathRaycastDistance);
}

Ref<CharacterInfo> ChaserBehaviour::Character() {
    return GetSystem<MainCharacterSystem>()->MainCharacter();
}

CharacterMotor& ChaserBehaviour::Motor() {
    return *MainCharacterMotor();
}

void ChaserBehaviour::OnCreated() {
    // The smoothing times are copied once, here; later changes to the two fields do not reach the
    // followers.
    _followX.Duration = _laneChangeSmoothTime;
    _followY.Duration = _groundHeightSmoothTime;
    ThemeSystem::Instance().NotifyOnThemeLoaded(this,
                                                [this](const Shared<ThemeConfig>& theme) { PrepareChasers(*theme); });
}

void ChaserBehaviour::ListenToRunner() {
    EventProvider::Motor_LaneChangeStarted.AddListener(this, &ChaserBehaviour::HandleOnCharacterLaneChange);
    EventProvider::Motor_JumpStarted.AddListener(this, [this](const JumpEventData&) { HandleOnCharacterJump(); });
    EventProvider::Motor_DiveStarted.AddListener(this, &ChaserBehaviour::HandleOnCharacterDiveStarted);
    EventProvider::Motor_Landed.AddListener(this, &ChaserBehaviour::HandleOnCharacterLand);
    EventProvider::Motor_FlightStarted.AddListener(this, [this](FlightMode) { HandleOnCharacterFly(); });
    EventProvider::Motor_Stumble.AddListener(this, &ChaserBehaviour::HandleOnCharacterStumble);
    EventProvider::Motor_StumbleRecovered.AddListener(this, &ChaserBehaviour::HandleOnCharacterStumbleRecovered);
    EventProvider::Motor_Killed.AddListener(this, &ChaserBehaviour::HandleOnCharacterKilled);
    EventProvider::Tutorial_ReviveStarted.AddListener(this, &ChaserBehaviour::HandleOnCharacterKilledInTutorial);
    EventProvider::State_GameModeIntroductionOver.AddListener(this, &ChaserBehaviour::HandlePlayerStartedRun);
}

void ChaserBehaviour::PrepareChasers(const ThemeConfig& theme) {
    // A theme that names no chaser keeps the figures it has: instantiating nothing would leave every handler below
    // to follow a null graphics object.
    if (!theme.ChaserGraphicsPrefab) return;
    PrepareChasers(theme.ChaserGraphicsPrefab, &theme);
}

void ChaserBehaviour::PrepareChasers(Ref<ChaserGraphics> graphicsTemplate, const ThemeConfig* theme) {
    // A catch or a train hit still tweening would go on moving the figures about to be destroyed.
    KillTweens();
    // The runner's events are heard from the first figures on, not from the start: every handler drives the figures,
    // and a stumble or a jump in a city whose theme gave none would follow a null graphics object.
    if (_chaserGraphics) {
        _chaserGraphics->GetObject().Destroy();
    } else {
        ListenToRunner();
    }
    _chaserGraphics = Instantiate(graphicsTemplate, this);
    // The figures' places are recorded while the new instance is untouched. The catch and the
    // train hit move the figures themselves, and ResetChaserPosition needs these values to undo
    // that.
    _primaryOriginalLocalPosition = _chaserGraphics->PrimaryTransform()->LocalPosition();
    _secondaryOriginalLocalPosition = _chaserGraphics->SecondaryTransform()->LocalPosition();
    if (theme) _chaserGraphics->SetVisuals(*theme);
    // New figures stay hidden until a run's setup or a catch-up shows them, even if the theme
    // changes while the old ones were in view.
    _chaserGraphics->SetVisible(false);
    _chaserGraphics->GetTransform().SetLocalPosition(Math::kZero);
}

void ChaserBehaviour::EnterRunSetup() {
    if (!_chaserGraphics) return;
    _chaserGraphics->SetVisible(true);
    // A run opens with the chaser in view and close behind. A revive, below, puts it at the
    // greatest distance and hides it, so that the next stumble has to bring it back.
    ResetChaserPosition(_minDistance);
    _killed = false;
}

void ChaserBehaviour::ReviveReset() {
    if (!_chaserGraphics) return;
    ResetChaserPosition(_maxDistance);
    _chaserGraphics->SetVisible(false);
    _killed = false;
}

void ChaserBehaviour::ResetChaserPosition(float distance) {
    // Also after a revive, or the figures would come back in the pose of the catch.
    _chaserGraphics->StopDelayedTriggers();
    _chaserGraphics->SetTrigger(kRunStart);
    _currentDistanceToCharacter = distance;
    // The sideways value is set outright and not eased, or the chaser would slide across the lanes
    // from where it last stood.
    _followX.Value = Motor().WorldBodyCenterPosition().x;
    _followY.Value = 0.0f;
    _primaryChaserY = 0.0f;
    // A chaser caught or revived while still rising would keep that speed and, standing on the ground again, hop
    // straight back up at the start of the next stretch.
    _jumpVelocity = 0.0f;
    _chaserGraphics->PrimaryTransform()->SetLocalPosition(_primaryOriginalLocalPosition);
    _chaserGraphics->SecondaryTransform()->SetLocalPosition(_secondaryOriginalLocalPosition);
    // The tweens must end before the position is written, or one still running would overwrite the
    // distance or the figures' places just restored.
    KillTweens();
    UpdateMovement();
}

void ChaserBehaviour::ResetWorldPosition() {
    // A catch still tweening would carry the chaser away from the origin again in the menu's first frames.
    KillTweens();
    GetTransform().SetLocalPosition(Math::kZero);
    // Left as the catch showed it, the chaser would stand in the menu beside the courier, who stands there.
    if (_chaserGraphics) _chaserGraphics->SetVisible(false);
}

void ChaserBehaviour::WorldReposition(float amount) {
    GetTransform().Translate(Math::kBack * amount);
}

void ChaserBehaviour::KillTweens() {
    _currentTween.Kill();
    _sequence.Kill();
}

// This is the time the chaser needs to reach the spot where the runner acted, so that it jumps at
// the same obstacle: a distance of 4 at a target speed of 20 gives 0.2 s.
float ChaserBehaviour::ReactionDelay() const {
    // Before the run has a target speed the quotient would be infinite, and a delayed jump or dive would wait for
    // ever: the chaser then reacts at once.
    const float speed = Motor().ForwardSpeedTarget();
    return speed > 0 ? _currentDistanceToCharacter / speed : 0.0f;
}

void ChaserBehaviour::UpdateMovement() {
    // Once the runner is dead the position belongs to the final tweens, and writing it here as
    // well would fight them.
    if (!_chaserGraphics || !Character()->Stumble()->IsAlive()) return;
    const CharacterMotor& motor = Motor();
    const Vector3 runner = motor.WorldBodyCenterPosition();
    _followX.Target = runner.x;
    // The height follows the ground the runner last stood on, not its body, so a jump of the
    // runner does not lift the chaser directly.
    _followY.Target = motor.LastGroundedY();
    _followX.Update();
    _followY.Update();

    if (IsInAir()) _jumpVelocity += motor.Config()->Gravity * VovezurTime::deltaTime;
    // The followed ground height is the floor of the movement. From a height of 1 with a speed of
    // -30, a frame of 0.05 s would lead to -0.5, and a ground at 0 holds the chaser at 0.
    _primaryChaserY = std::max(_primaryChaserY + _jumpVelocity * VovezurTime::deltaTime, _followY.Value);
    if (IsGliderAbilityActive && !IsInAir()) _chaserGraphics->SetBool(kJumping, false);
    // Depth is not smoothed: a runner at 50 and a distance of 3 put the chaser at 47, so each
    // change of the distance shows at once.
    GetTransform().SetLocalPosition({_followX.Value, _primaryChaserY, runner.z - _currentDistanceToCharacter});
}

void ChaserBehaviour::HandleOnCharacterLaneChange(int direction) {
    // A figure in the air keeps its jump pose, and a direction of 0 names no side to lean to.
    if (IsInAir() || _killed || direction == 0) return;
    _chaserGraphics->SetTrigger(direction < 0 ? kLaneChangeLeft : kLaneChangeRight);
}

void ChaserBehaviour::HandleOnCharacterJump() {
    if (IsInAir() || _killed) return;
    // Only the latest reaction may be pending. A dive made before the chaser has copied the jump
    // cancels that jump, and the other way round.
    StopAllRoutines();
    StartRoutine(DoDelayedJump());
}

Routine ChaserBehaviour::DoDelayedJump() {
    co_await Wait::Seconds(ReactionDelay());
    _chaserGraphics->SetTrigger(kJump);
    _chaserGraphics->SetBool(kJumping, true);
    const CharacterMotorConfig& config = *Motor().Config();
    // The speed is set only after the wait, and UpdateMovement carries out the arc from there. The
    // height is the runner's configured one scaled by the chaser's share: a jump height of 2 and a
    // share of 0.5 would give a jump of 1.
    _jumpVelocity =
        JumpUtils::InitialJumpVelocity(config.JumpHeight * _relativePrimaryChaserJumpHeight, config.Gravity);
}

void ChaserBehaviour::HandleOnCharacterDiveStarted() {
    if (_killed) return;
    StopAllRoutines();
    StartRoutine(DoDelayedDive());
}

Routine ChaserBehaviour::DoDelayedDive() {
    co_await Wait::Seconds(ReactionDelay());
    _chaserGraphics->SetBool(kJumping, false);
    _chaserGraphics->SetBool(kFalling, true);
    // The dive's speed replaces whatever was left of the jump's, so a chaser that is still rising
    // turns downwards at once.
    _jumpVelocity = Motor().Config()->JumpDiveVelocityY;
}

void ChaserBehaviour::HandleOnCharacterLand() {
    // Value and target are set together, which ends any easing still under way and puts the floor
    // at the landing height straight away.
    _followY.Value = _followY.Target = Motor().LastGroundedY();
    // A jump or dive that is still waiting is dropped here: once the runner is down, the chaser
    // would only act it out late.
    StopAllRoutines();
    _chaserGraphics->SetBool(kJumping, false);
    _chaserGraphics->SetBool(kFalling, false);
}

Tween ChaserBehaviour::DoCatchupTween(float distance, float seconds) {
    // The old tween has to go first, as both would write the same distance in turn. The new one
    // starts from the present distance, so a stumble in the middle of a retreat turns the chaser
    // round without a jump.
    _currentTween.Kill();
    _currentTween = Tweens::Value(this, _currentDistanceToCharacter, distance, seconds,
                                  [this](float value) { _currentDistanceToCharacter = value; });
    return _currentTween;
}

void ChaserBehaviour::DoCatchupDecayTween(float seconds) {
    // The figures are hidden only when the greatest distance has been reached, so they are seen
    // falling back and do not vanish on the spot.
    DoCatchupTween(_maxDistance, seconds).OnComplete([this] { FinishCatchupDecay(); });
}

void ChaserBehaviour::FinishCatchupDecay() {
    _chaserGraphics->SetVisible(false);
}

void ChaserBehaviour::DoCatchup() {
    // They are shown before the tween starts, so that the whole approach is visible.
    _chaserGraphics->SetVisible(true);
    DoCatchupTween(_minDistance, _catchupTime);
}

void ChaserBehaviour::HandlePlayerStartedRun() {
    _chaserGraphics->PlayStartupAudio();
}

void ChaserBehaviour::HandleOnCharacterStumble(const Shared<DeathCause>& cause) {
    // While a tutorial allows revives, a stumble brings no chaser closer. Without a tutorial
    // system the stumble counts as usual.
    if (const Ref<ITutorialSystem> tutorials = GetSystem<ITutorialSystem>();
        tutorials && tutorials->IsReviveAllowed()) {
        return;
    }
    if (_killed) return;
    // The stumble animation needs both directions of the impact to be known; the catch-up below
    // happens either way.
    if (cause->HorizontalImpact != HorizontalImpactType::Unknown &&
        cause->VerticalImpact != VerticalImpactType::Unknown) {
        _chaserGraphics->SetTrigger(kStumble);
    }
    // The sound belongs to a first stumble. One that kills, or a secondary one, closes the
    // distance without it.
    if (!cause->IsDeathStumble && !cause->IsSecondaryStumble) _chaserGraphics->PlayCatchupAudio();
    DoCatchup();
}

void ChaserBehaviour::HandleOnCharacterStumbleRecovered() {
    DoCatchupDecayTween(_catchupResetTime);
}

void ChaserBehaviour::HandleOnCharacterFly() {
    // A hidden chaser has no retreat to show, so its distance is left as it is.
    if (_chaserGraphics->IsVisible()) DoCatchupDecayTween(_characterFlyFallback);
}

void ChaserBehaviour::HandleOnCharacterKilledInTutorial() {
    if (_chaserGraphics->IsVisible()) DoCatchupTween(_primaryTutorialFallbackDistance, _catchupTime);
}

void ChaserBehaviour::HandleOnCharacterKilled(const Shared<DeathCause>& cause) {
    // The flag is set and the routines are stopped before anything else, or a delayed jump could
    // still set its trigger in the middle of the catch.
    _killed = true;
    StopAllRoutines();
    // The train's own ending needs all three: a known entity type, the name of the moving train's
    // type, and a head-on hit. A moving train struck from the side leads to the ordinary catch.
    if (cause->EntityType && SameName(cause->EntityType, _movingTrainType) && cause->IsHeadOn()) {
        return HandleOnHitByMovingTrain();
    }
    _chaserGraphics->SetVisible(true);
    // The time comes from the same death animation as the trigger, which keeps the approach in
    // step with the pose.
    DoFinalCatchupTween(cause->DeathAnimation->CatchupTime);
    _chaserGraphics->SetTrigger(cause->DeathAnimation->Trigger);
}

void ChaserBehaviour::DoFinalCatchupTween(float seconds) {
    KillTweens();
    Vector3 spot = Motor().WorldPlacerPosition();
    const LayerMask solids = Layers::Environment.Mask() | Layers::Ground.Mask() | Layers::UpperFloor.Mask();
    // The ground is looked for below the runner's body, so that a catch in mid-air still ends on
    // the floor. If nothing lies within the distance, the height of the motor's placer is kept.
    if (RayCastHelper::RaycastNearest(Motor().WorldBodyCenterPosition(), Math::kDown, _deathRaycastDistance, solids)) {
        spot.y = RayCastHelper::LastResult[0].Point.y;
    }
    // The root goes to the runner while both figures lose their offsets from it, all in the same
    // time, so they arrive together.
    _sequence = TweenSequence::Start(this)
                    .Append(Tweens::MoveLocal(&GetTransform(), spot, seconds))
                    .Join(Tweens::MoveLocal(_chaserGraphics->PrimaryTransform(), Math::kZero, seconds))
                    .Join(Tweens::MoveLocal(_chaserGraphics->SecondaryTransform(), Math::kZero, seconds));
}

void ChaserBehaviour::HandleOnHitByMovingTrain() {
    const Ref<Camera> camera = Camera::Main();
    // Unlike the ordinary catch, this one does not bring in a hidden chaser: only one already in
    // view is hit as well.
    if (!_chaserGraphics->IsVisible() || !camera) return;
    KillTweens();
    const Vector3 eye = camera->GetTransform().Position();
    // The spot lies at ground level in front of the camera: an eye at (2, 5, 30) and a distance of
    // 4 give (2, 0, 34). The figures are moved in world space, as the spot depends on the camera
    // and not on their root.
    const Vector3 spot(eye.x, 0.0f, eye.z + _movingTrainHitCameraDistance);
    _sequence = TweenSequence::Start(this)
                    .Append(Tweens::Move(_chaserGraphics->PrimaryTransform(), spot, _trainHitCatchupTime))
                    .Join(Tweens::Move(_chaserGraphics->SecondaryTransform(), spot, _trainHitCatchupTime));
    // The two figures get the same trigger at times of their own. ResetChaserPosition stops those
    // still waiting, or they would go off in the next run.
    _chaserGraphics->SetTriggersDelayed(kHitByMovingTrain, _secondaryTrainFlyDelay, _primaryTrainFlyDelay);
}

}  // namespace Brantel::Vovezur
