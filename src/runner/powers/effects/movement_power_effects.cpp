/*
 * Changes how the runner moves for as long as a power lasts, by becoming a user of motor abilities
 * and letting go of them afterwards. The two speed effects and the jump effect add a new ability
 * instance on activation, while the last effect uses a shrink ability that the motor already has.
 * The speed effects keep their hold beyond deactivation: one ramps its share down first, the other
 * waits until the power expires. Both show speed stripes through the scene's camera if they are
 * set to.
 */
#include "runner/powers/effects/movement_power_effects.h"

#include "app/scenes/shared_scene_context.h"
#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "presentation/character/character_graphics_controller.h"
#include "presentation/character/character_props_controller.h"
#include "runner/character/abilities/character_motor_abilities.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/character/camera/camera_effects_controller.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/powers/boards/run_hoverboard_event_propagator.h"
#include "runner/powers/pickups/magnetizer.h"

namespace Brantel::Vovezur {
namespace {

// The scene, its camera or the effects component may be missing; the result is then null, and
// callers skip the stripes.
Ref<CameraEffectsController> CameraEffects(const Ref<SharedSceneContext>& shared) {
    const Ref<CameraController> camera = shared ? shared->MainCamera() : nullptr;
    return camera ? camera->GetComponent<CameraEffectsController>() : nullptr;
}

}  // namespace

DESCRIBE(SpeedupPowerEffect) {
    FIELD(_speedAbility);
    FIELD(_playSpeedStripes);
    FIELD(_speedAdjustmentDuration);
}

DESCRIBE(SpeedBoostPowerEffect) {
    FIELD(_speedBoostAbility);
    FIELD(_playSpeedStripes);
}

DESCRIBE(JumpAbilityPowerEffect) {
    FIELD(_ability);
    FIELD(_enableJumpMagnet);
    FIELD(_showSneakers);
    FIELD(_recoverFromStumble);
}

DESCRIBE(LowriderPowerEffect) {}

void SpeedupPowerEffect::OnInitialized() {
    _mainCharacterSystem = GetSystem<MainCharacterSystem>();
    _scene = SharedSceneContext::Current();
}

void SpeedupPowerEffect::OnActivated() {
    _abilityInstance = Motor().Abilities()->AddAbility(MakeShared<MovementAbilityInstance>(*_speedAbility));
    PlayStripes();
    StartWatchingRides();
    _abilityInstance->RegisterUser(this);
    StartRamp(/*rising=*/true, {});
}

void SpeedupPowerEffect::OnDeactivated() {
    StopStripes();
    StopWatchingRides();
    // Without an activation there is no ability to ramp down.
    if (!_abilityInstance) return;
    // The speed falls back smoothly before the ability lets go.
    StartRamp(/*rising=*/false, [this] { _abilityInstance->UnregisterUser(this); });
}

void SpeedupPowerEffect::OnExpired() {
    _speedRoutine.Stop();
    // If the falling ramp ran to its end, it has already let go and nothing is left to do. If
    // expiry cuts it short, the share is set to zero and the ability released here, since the
    // stopped routine no longer calls its callback.
    if (!_abilityInstance || !_abilityInstance->HasUser(this)) return;
    SetT(0);
    _abilityInstance->UnregisterUser(this);
}

void SpeedupPowerEffect::PlayStripes() const {
    if (!_playSpeedStripes) return;
    if (const Ref<CameraEffectsController> effects = CameraEffects(_scene)) effects->PlaySpeedStripes();
}

void SpeedupPowerEffect::StopStripes() const {
    if (!_playSpeedStripes) return;
    if (const Ref<CameraEffectsController> effects = CameraEffects(_scene)) effects->StopSpeedStripes();
}

void SpeedupPowerEffect::StartRamp(bool rising, std::function<void()> done) {
    // Rising and falling ramps share one handle, so that they never write the share against each
    // other. A stopped ramp does not run its callback.
    _speedRoutine.Stop();
    _speedRoutine = StartRoutine(Ramp(rising, std::move(done)));
}

Routine SpeedupPowerEffect::Ramp(bool rising, std::function<void()> done) {
    for (float timer = 0; timer < _speedAdjustmentDuration;) {
        // The timer moves on before the share is taken, so the last pass reaches the end of the
        // ramp. With a duration of 0.5 and frames of 0.125, a rising ramp gives 0.25, 0.5, 0.75
        // and 1, and a falling one 0.75, 0.5, 0.25 and 0.
        timer += VovezurTime::deltaTime;
        const float share = _speedAdjustmentDuration > 0 ? timer / _speedAdjustmentDuration : 1;
        SetT(rising ? share : 1 - share);
        co_await Wait::Frame();
    }
    // With no ramp time the loop above never runs, and a rising ramp would leave the speed-up at nothing for the
    // whole power; the share would divide by zero as well.
    if (_speedAdjustmentDuration <= 0) SetT(rising ? 1 : 0);
    if (done) done();
}

void SpeedupPowerEffect::SetT(float t) {
    _abilityInstance->SetT(t);
    // Sent at each step of a ramp, so that listeners can follow the speed while it changes.
    EventProvider::Game_SpeedChanged.DispatchEvent();
}

void SpeedBoostPowerEffect::OnInitialized() {
    _mainCharacterSystem = GetSystem<MainCharacterSystem>();
    _scene = SharedSceneContext::Current();
}

void SpeedBoostPowerEffect::OnActivated() {
    _abilityInstance = Motor().Abilities()->AddAbility(MakeShared<MovementAbilityInstance>(*_speedBoostAbility));
    // Used here simply to start the stripes, as at the end of a ride; OnDeactivated calls
    // OnRideStarted in the same way to stop them.
    OnRideEnded();
    StartWatchingRides();
    // There is no ramp: the full share is set before the effect becomes a user, so the boost comes
    // in whole.
    _abilityInstance->SetT(1);
    _abilityInstance->RegisterUser(this);
}

// Only the stripes end here. The ability stays registered until OnExpired.
void SpeedBoostPowerEffect::OnDeactivated() {
    OnRideStarted();
    StopWatchingRides();
}

void SpeedBoostPowerEffect::OnExpired() {
    // The boost ends with its power, which only ever expires.
    if (_abilityInstance && _abilityInstance->HasUser(this)) _abilityInstance->UnregisterUser(this);
}

void SpeedBoostPowerEffect::OnRideStarted() {
    if (!_playSpeedStripes) return;
    if (const Ref<CameraEffectsController> effects = CameraEffects(_scene)) effects->StopSpeedStripes();
}

void SpeedBoostPowerEffect::OnRideEnded() {
    if (!_playSpeedStripes) return;
    if (const Ref<CameraEffectsController> effects = CameraEffects(_scene)) effects->PlaySpeedStripes();
}

void JumpAbilityPowerEffect::OnInitialized() {
    _characterSystem = GetSystem<MainCharacterSystem>();
}

void JumpAbilityPowerEffect::OnActivated() {
    // A repeated activation does nothing, so one deactivation is enough to undo it. The flag also
    // tells OnDeactivated that the ability instance exists.
    if (std::exchange(_applied, true)) return;
    _abilityInstance = Motor().Abilities()->AddAbility(MakeShared<JumpAbilityInstance>(*_ability));
    _abilityInstance->RegisterUser(this);
    EventProvider::Motor_JumpStarted.AddListener(this, &JumpAbilityPowerEffect::OnJumpStarted);
    if (_enableJumpMagnet) Character().JumpMagnet()->AddMagnetOwner(this);
    // The graphics may be missing, in which case the sneakers are left out and the jump ability
    // still works.
    if (_showSneakers && Character().Graphics()) Character().Graphics()->PropsController()->AddSneakerOwner(this);
    if (_recoverFromStumble) Character().Stumble()->RecoverIfStumbling();
}

void JumpAbilityPowerEffect::OnDeactivated() {
    if (!std::exchange(_applied, false)) return;
    EventProvider::Motor_JumpStarted.RemoveListeners(this);
    _abilityInstance->UnregisterUser(this);
    if (_enableJumpMagnet) Character().JumpMagnet()->RemoveMagnetOwner(this);
    if (_showSneakers && Character().Graphics()) Character().Graphics()->PropsController()->RemoveSneakerOwner(this);
}

void JumpAbilityPowerEffect::OnJumpStarted() {
    // Looked up at the first jump and tried again at later ones while none is found.
    if (!_hoverboardController) _hoverboardController = RunHoverboardEventPropagator::OnRunner();
    if (!_hoverboardController) return;
    const CharacterMotor& motor = Motor();
    // On the ground, or in the air without an air jump, the board plays the plain jump.
    if (motor.Grounded() || !motor.IsAirJumping()) {
        _hoverboardController->Jump();
    } else {
        _hoverboardController->DoubleJump();
    }
}

void LowriderPowerEffect::OnActivated() {
    if (const Shared<ICharacterAbility> shrink = Motor().Abilities()->ShrinkAbility()) shrink->RegisterUser(this);
    // Comes after the registration, so that the collision is worked out with the shrink ability in
    // use.
    Motor().UpdateCollision();
}

void LowriderPowerEffect::OnDeactivated() {
    // The effect lets go first, so that the update below no longer counts it as a user of the
    // shrink ability.
    if (const Shared<ICharacterAbility> shrink = Motor().Abilities()->ShrinkAbility()) shrink->UnregisterUser(this);
    Motor().UpdateCollision();
}

}  // namespace Brantel::Vovezur
