/*
 * Gives the runner's motor a lane change and a collision ability on activation, and ties the
 * board's event propagator to the runner as soon as one can be found. A ride withdraws this effect
 * as a user of both abilities and pauses the board's effects, and the end of the ride restores
 * them. Deactivation undoes whatever has been set up by then.
 */
#include "runner/powers/effects/teleport_power_effect.h"

#include "core/systems/system_provider.h"
#include "platform/base/describe.h"
#include "runner/character/abilities/character_motor_abilities.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/powers/boards/run_hoverboard_event_propagator.h"

namespace Brantel::Vovezur {

DESCRIBE(TeleportPowerEffect) {
    FIELD(_laneChangeAbility);
    FIELD(_collisionAbility);
}

void TeleportPowerEffect::OnInitialized() {
    _characterSystem = GetSystem<MainCharacterSystem>();
}

void TeleportPowerEffect::OnActivated() {
    CharacterMotorAbilities& abilities = *Motor().Abilities();
    _laneChangeAbilityInstance = abilities.AddAbility(MakeShared<LaneChangeAbilityInstance>(*_laneChangeAbility));
    _collisionAbilityInstance = abilities.AddAbility(MakeShared<CollisionAbilityInstance>(*_collisionAbility));
    _waitForHoverboardRoutine.Stop();
    _waitForHoverboardRoutine = StartRoutine(WaitForHoverboard());
    // Follows the creation of both instances, because the ride callbacks use them without a null
    // check.
    StartWatchingRides();
    _laneChangeAbilityInstance->RegisterUser(this);
    _collisionAbilityInstance->RegisterUser(this);
}

Routine TeleportPowerEffect::WaitForHoverboard() {
    // The board's model may still be loading.
    while (!HoverboardEventPropagator()) {
        co_await Wait::Frame();
    }
    // The loop above ends once the lookup has filled `_hoverboardController`, so it is not null
    // here.
    _hoverboardController->Initialize(&Character());
}

// Looks the propagator up again on each call until one is found, then keeps returning that one.
Ref<RunHoverboardEventPropagator> TeleportPowerEffect::HoverboardEventPropagator() {
    if (!_hoverboardController) _hoverboardController = RunHoverboardEventPropagator::OnRunner();
    return _hoverboardController;
}

void TeleportPowerEffect::OnRideStarted() {
    _laneChangeAbilityInstance->UnregisterUser(this);
    _collisionAbilityInstance->UnregisterUser(this);
    if (_hoverboardController) _hoverboardController->PauseEffects();
}

void TeleportPowerEffect::OnRideEnded() {
    _laneChangeAbilityInstance->RegisterUser(this);
    _collisionAbilityInstance->RegisterUser(this);
    if (_hoverboardController) _hoverboardController->StartEffects(&Character());
}

void TeleportPowerEffect::OnDeactivated() {
    // Comes first, so that a ride ending later cannot register this effect with the abilities
    // again.
    StopWatchingRides();
    if (_laneChangeAbilityInstance) _laneChangeAbilityInstance->UnregisterUser(this);
    if (_collisionAbilityInstance) _collisionAbilityInstance->UnregisterUser(this);
    // A wait left running could find the board later and initialize it for a power that is already
    // over.
    _waitForHoverboardRoutine.Stop();
    if (_hoverboardController) _hoverboardController->Cleanup();
}

}  // namespace Brantel::Vovezur
