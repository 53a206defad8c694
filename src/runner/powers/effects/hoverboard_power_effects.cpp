/*
 * Lets a board absorb one crash and keeps the board's model in step with the runner. While active,
 * the first effect is registered as an auto-revive owner; on a crash it clears the area at once,
 * then at the end of the frame ends its power and makes the runner jump. It also publishes the
 * cooldown to a global variable. The second effect relays motor events to the board's propagator,
 * and subscribes either when its power is activated or, if it is set up to manage itself, when it
 * is enabled.
 */
#include "runner/powers/effects/hoverboard_power_effects.h"

#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "core/variables/variable_provider.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "presentation/character/character_effects_controller.h"
#include "presentation/character/character_graphics_controller.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/powers/boards/hoverboard_system.h"
#include "runner/powers/boards/run_hoverboard_event_propagator.h"
#include "runner/powers/power.h"
#include "runner/session/revive/revive_system.h"

namespace Brantel::Vovezur {

DESCRIBE(HoverboardPowerEffect) {
    FIELD(_cooldownVariableId);
}

DESCRIBE(HoverboardVisualPowerEffect) {
    FIELD(_selfSetup);
    FIELD(_propagator, OptionalReference());
}

void HoverboardPowerEffect::OnInitialized() {
    _cooldownVariable = VariableProvider::GetFloat(_cooldownVariableId);
    _reviveSystem = GetSystem<ReviveSystem>();
    _characterSystem = GetSystem<MainCharacterSystem>();
}

void HoverboardPowerEffect::OnActivated() {
    // The flag outlives a crash, so without this reset a second activation would ignore its
    // auto-revive.
    _finished = false;
    EventProvider::Game_CharacterAutoRevive.AddListener(this, &HoverboardPowerEffect::HandleAutoRevive);
    Character().Stumble()->AddAutoReviveOwner(this);
    Character().Stumble()->RecoverIfStumbling();
    EventProvider::UniqueHoverboardStateChanged.DispatchEvent({this, true});
}

void HoverboardPowerEffect::OnDeactivated() {
    // Starts the display at full, the value that OnUpdate works out for a cooldown ratio of 0.
    TrySetValue(_cooldownVariable, 1.0f);
    EventProvider::Game_CharacterAutoRevive.RemoveListeners(this);
    Character().Stumble()->RemoveAutoReviveOwner(this);
    EventProvider::UniqueHoverboardStateChanged.DispatchEvent({this, false});
}

void HoverboardPowerEffect::OnUpdate() {
    const Ref<Power> owner = Owner();
    if (!owner) return;
    const bool cooling = owner->Status() == Power::StatusType::OnCooldown;
    // Turns the ratio round so that the display runs down: a ratio of 0.25 is shown as 0.75. In
    // any status other than cooldown it shows 0.
    TrySetValue(_cooldownVariable, cooling ? 1 - owner->CooldownRatio() : 0.0f);
}

void HoverboardPowerEffect::HandleAutoRevive() {
    // The power stays active until the end of the frame, so the status alone would let a second
    // crash in the same frame clear the area and queue another jump; the flag stops that.
    if (!Owner() || Owner()->Status() != Power::StatusType::Active || _finished) return;
    if (const Ref<CharacterGraphicsController> graphics = Character().Graphics()) {
        graphics->EffectsController()->ShowHoverboardCrashEffect();
    }
    if (_reviveSystem) _reviveSystem->ClearArea(Motor().WorldPlacerPosition());
    _finished = true;
    StartRoutine(JumpOnAtEndOfFrame());
}

Routine HoverboardPowerEffect::JumpOnAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    // The power may have ended during the wait, so its status is checked again. The jump follows
    // in either case.
    if (Owner() && Owner()->Status() == Power::StatusType::Active) Owner()->Deactivate();
    CharacterMotor& motor = Motor();
    motor.SetCanAccelerateForward(true);
    motor.Jump();
}

void HoverboardVisualPowerEffect::OnCreated() {
    _characterSystem = GetSystem<MainCharacterSystem>();
    // A propagator set in content takes the place of the search in Propagator(), but only with
    // self setup.
    if (_selfSetup && _propagator) _eventPropagator = _propagator;
}

void HoverboardVisualPowerEffect::OnEnabled() {
    if (_selfSetup) Subscribe();
}

void HoverboardVisualPowerEffect::OnDisabled() {
    if (_selfSetup) Unsubscribe();
}

void HoverboardVisualPowerEffect::Subscribe() {
    EventProvider::Motor_JumpStarted.AddListener(this, &HoverboardVisualPowerEffect::OnJumpStarted);
    EventProvider::Motor_Landed.AddListener(this, &HoverboardVisualPowerEffect::OnLanded);
    EventProvider::Motor_LaneChangeStarted.AddListener(this, &HoverboardVisualPowerEffect::OnLaneChangeStarted);
    EventProvider::Motor_LaneChangeFinished.AddListener(this, &HoverboardVisualPowerEffect::OnLaneChangeFinished);
}

void HoverboardVisualPowerEffect::Unsubscribe() {
    EventProvider::Motor_JumpStarted.RemoveListeners(this);
    EventProvider::Motor_Landed.RemoveListeners(this);
    EventProvider::Motor_LaneChangeStarted.RemoveListeners(this);
    EventProvider::Motor_LaneChangeFinished.RemoveListeners(this);
}

Ref<RunHoverboardEventPropagator> HoverboardVisualPowerEffect::Propagator() {
    if (!_eventPropagator) _eventPropagator = RunHoverboardEventPropagator::OnRunner();
    return _eventPropagator;
}

void HoverboardVisualPowerEffect::OnJumpStarted() {
    const Ref<RunHoverboardEventPropagator> propagator = Propagator();
    if (!propagator) return;
    const CharacterMotor& motor = Motor();
    // Only a jump begun off the ground and marked as an air jump counts as a double jump.
    if (motor.Grounded() || !motor.IsAirJumping()) {
        propagator->Jump();
    } else {
        propagator->DoubleJump();
    }
}

void HoverboardVisualPowerEffect::OnLanded() {
    const Ref<RunHoverboardEventPropagator> propagator = Propagator();
    // Downward speeds are negative, so a harder landing is a smaller number: -25 passes the
    // threshold of -20, and -10 does not.
    if (propagator && Motor().LastImpactVelocity().y <= LandEventTriggerThreshold) propagator->Land();
}

void HoverboardVisualPowerEffect::OnLaneChangeStarted() {
    if (const Ref<RunHoverboardEventPropagator> propagator = Propagator()) propagator->LaneChangeStarted();
}

void HoverboardVisualPowerEffect::OnLaneChangeFinished() {
    if (const Ref<RunHoverboardEventPropagator> propagator = Propagator()) propagator->LaneChangeFinished();
}

}  // namespace Brantel::Vovezur
