/*
 * Turns the runner's falls into slow glides while the power is active. Activation adds an ability
 * instance to the motor, and the motor's fall events then start and end a tween on that instance,
 * which rewrites its gravity from a curve; the board's propagator hears of the same glides. During
 * a jetpack or pogo stick ride the effect gives up its registration as user of the ability, but
 * goes on listening for falls. Deactivation has to undo what activation set up, including a glide
 * start that is still waiting for the end of the frame.
 */
#include "runner/powers/effects/glider_power.h"

#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "runner/character/abilities/character_motor_abilities.h"
#include "runner/character/character_info.h"
#include "runner/character/chaser/chaser_behaviour.h"
#include "runner/character/motor/basic_states.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/enemy_system.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/powers/boards/run_hoverboard_event_propagator.h"
#include "runner/powers/pickups/magnetizer.h"
#include "runner/powers/power_type.h"

namespace Brantel::Vovezur {
namespace {

/// Never weaker than this, so that a glide always goes down.
constexpr float kWeakestGlideGravity = -0.01f;

}  // namespace

DESCRIBE(GliderAbility) {
    FIELD(_glideTime);
    FIELD(_glidingCurve);
    FIELD(_gravity);
    FIELD(_minSpeedAddition, "minSpeedAddition");
    FIELD(_maxSpeedAddition, "maxSpeedAddition");
    FIELD(_gravityMultiplier, "gravityMultiplier");
}

DESCRIBE(GliderPowerEffect) {
    FIELD(_gliderAbility);
}

// Takes only the value of the blueprint's gravity, not its switch: the instance's own GravityOn
// stays false until a glide starts.
GliderAbilityInstance::GliderAbilityInstance(const GliderAbility& blueprint)
    : CharacterAbilityInstance(blueprint.AbilityID()),
      _minSpeedAddition(blueprint.MinSpeedAddition()),
      _maxSpeedAddition(blueprint.MaxSpeedAddition()),
      _gravityMultiplier(blueprint.GravityMultiplier()),
      _originalGravity(blueprint.Gravity()),
      _glideCurve(blueprint.GlidingCurve()),
      _glideTime(blueprint.GlideTime()) {}

GliderAbilityInstance::GliderAbilityInstance(std::string abilityId, ToggleFloat minSpeedAddition,
                                             ToggleFloat maxSpeedAddition, float gravity, ToggleFloat gravityMultiplier,
                                             KeyframeCurve glideCurve, float glideTime)
    : CharacterAbilityInstance(std::move(abilityId)) {
    Initialize(minSpeedAddition, maxSpeedAddition, gravity, gravityMultiplier, std::move(glideCurve), glideTime);
}

// A running tween reads the gravity and the curve afresh at each step, so new ones act on the
// current glide at once, while a new glide time counts only from the next StartGlide.
void GliderAbilityInstance::Initialize(ToggleFloat minSpeedAddition, ToggleFloat maxSpeedAddition, float gravity,
                                       ToggleFloat gravityMultiplier, KeyframeCurve glideCurve, float glideTime) {
    _minSpeedAddition = minSpeedAddition;
    _maxSpeedAddition = maxSpeedAddition;
    _originalGravity = gravity;
    _gravityMultiplier = gravityMultiplier;
    _glideCurve = std::move(glideCurve);
    _glideTime = glideTime;
}

// Outside a glide the gravity entry is switched off, while the speed additions and the multiplier
// are given out whether the runner glides or not.
MovementValues GliderAbilityInstance::Values() const {
    return {.MinSpeedAddition = _minSpeedAddition,
            .MaxSpeedAddition = _maxSpeedAddition,
            .Gravity = {GravityOn, Gravity},
            .GravityMultiplier = _gravityMultiplier};
}

void GliderAbilityInstance::StartGlide() {
    // A glide begun before the last one's tween has run out would leave both writing the gravity, each frame from
    // another point of the curve.
    _tweener.Kill();
    _tweener = Tweens::Value(this, 0.0f, 1.0f, _glideTime, [this](float t) { UpdateDynamicGravity(t); });
    GravityOn = true;
}

void GliderAbilityInstance::UpdateDynamicGravity(float t) {
    // Gravity is negative, so the smaller number is the stronger pull. With an authored gravity of
    // -100, a curve value of 0.3 gives -30, while a value of 0 is held at -0.01.
    Gravity = std::min(_originalGravity * _glideCurve.Evaluate(t), kWeakestGlideGravity);
}

void GliderAbilityInstance::EndGlide() {
    _tweener.Kill();
    // Gravity keeps its last value; the switch alone takes it out of Values().
    GravityOn = false;
}

void GliderPowerEffect::OnInitialized() {
    _characterSystem = GetSystem<MainCharacterSystem>();
    _enemySystem = GetSystem<EnemySystem>();
}

void GliderPowerEffect::OnActivated() {
    EventProvider::Motor_FallStarted.AddListener(this, &GliderPowerEffect::OnCharacterFallStarted);
    EventProvider::Motor_FallFinished.AddListener(this, &GliderPowerEffect::OnCharacterFallFinished);
    // Each activation makes a new instance from the blueprint and lets go of the one before.
    _gliderAbilityInstance = Motor().Abilities()->AddAbility(MakeShared<GliderAbilityInstance>(*_gliderAbility));
    Character().JumpMagnet()->AddMagnetOwner(this);
    EventProvider::Pickups_Jetpack.AddListener(this, &GliderPowerEffect::OnRideStarted);
    EventProvider::Powerup_StateChanged.AddListener(this, &GliderPowerEffect::OnPowerStateChanged);
    EventProvider::Pickups_PogoStick.AddListener(this, &GliderPowerEffect::OnRideStarted);
    EventProvider::Powerup_PogoStickDisabled.AddListener(this, &GliderPowerEffect::OnRideEnded);
    SetChaserGliding(true);
    _gliderAbilityInstance->RegisterUser(this);
    // A fall already under way sent its start event before the listener was added, so its glide
    // has to be started by hand. Clearing the vertical speed drops what the fall has gathered so
    // far.
    if (Motor().CurrentState().As<FallingState>()) {
        Motor().Velocity.y = 0;
        _startFallDelayCoroutine.Stop();
        _startFallDelayCoroutine = StartRoutine(StartGlideAtEndOfFrame());
    }
}

Routine GliderPowerEffect::StartGlideAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    // Goes through the event's own handler, so that the board's propagator is told as well.
    OnCharacterFallStarted();
}

void GliderPowerEffect::OnCharacterFallStarted() {
    // The instance is null until the first activation, and this method can be called from outside
    // before that.
    if (!_gliderAbilityInstance) return;
    _gliderAbilityInstance->StartGlide();
    if (const Ref<RunHoverboardEventPropagator> propagator = Propagator()) propagator->StartGlide();
}

void GliderPowerEffect::OnCharacterFallFinished() {
    if (!_gliderAbilityInstance) return;
    _gliderAbilityInstance->EndGlide();
    if (const Ref<RunHoverboardEventPropagator> propagator = Propagator()) propagator->EndGlide();
}

// Falls during a ride still run the tween, but on an ability that this effect no longer uses.
void GliderPowerEffect::OnRideStarted() {
    if (_gliderAbilityInstance) _gliderAbilityInstance->UnregisterUser(this);
}

void GliderPowerEffect::OnRideEnded() {
    if (_gliderAbilityInstance) _gliderAbilityInstance->RegisterUser(this);
}

// The pogo stick has an event of its own for its end; the jetpack's end has to be picked out of
// the general power state changes.
void GliderPowerEffect::OnPowerStateChanged(const PowerupStateData& state) {
    if (state.HasEnded(PowerType::Jetpack)) OnRideEnded();
}

void GliderPowerEffect::OnDeactivated() {
    EventProvider::Motor_FallStarted.RemoveListeners(this);
    EventProvider::Motor_FallFinished.RemoveListeners(this);
    Character().JumpMagnet()->RemoveMagnetOwner(this);
    EventProvider::Pickups_Jetpack.RemoveListeners(this);
    EventProvider::Powerup_StateChanged.RemoveListeners(this);
    EventProvider::Pickups_PogoStick.RemoveListeners(this);
    EventProvider::Powerup_PogoStickDisabled.RemoveListeners(this);
    // The next activation looks the propagator up again.
    _hoverboardController = nullptr;
    SetChaserGliding(false);
    if (_gliderAbilityInstance) {
        _gliderAbilityInstance->EndGlide();
        _gliderAbilityInstance->UnregisterUser(this);
    }
    // The instance stays set after deactivation, so the null check in OnCharacterFallStarted would
    // not hold back a start that is still waiting; it would begin a glide after the power has
    // ended.
    _startFallDelayCoroutine.Stop();
}

Ref<RunHoverboardEventPropagator> GliderPowerEffect::Propagator() {
    // An empty result is not remembered as final: the next call searches again.
    if (!_hoverboardController) _hoverboardController = RunHoverboardEventPropagator::OnRunner();
    return _hoverboardController;
}

void GliderPowerEffect::SetChaserGliding(bool gliding) const {
    if (const Ref<ChaserBehaviour> chaser = _enemySystem ? _enemySystem->ChaserBehaviour() : nullptr) {
        chaser->IsGliderAbilityActive = gliding;
    }
}

}  // namespace Brantel::Vovezur
