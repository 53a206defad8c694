/*
 * Connects effects to their power and the main character, and lets some of them follow the
 * runner's rides. A subclass starts and stops the watching itself; in between, several events are
 * reduced to two hooks, ride started and ride ended.
 */
#include "runner/powers/power_effect.h"

#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "platform/base/describe.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/powers/power.h"
#include "runner/powers/power_type.h"

namespace Brantel::Vovezur {

DESCRIBE(PowerEffect) {}
DESCRIBE(InterruptiblePowerEffect) {}

void PowerEffect::Initialize(Ref<Power> owner) {
    // Set before the hook, so that OnInitialized can already use Owner().
    _owner = owner;
    OnInitialized();
}

CharacterInfo& PowerEffect::Character() {
    return *GetSystem<MainCharacterSystem>()->MainCharacter();
}

CharacterMotor& PowerEffect::Motor() {
    return *MainCharacterMotor();
}

void InterruptiblePowerEffect::StartWatchingRides() {
    EventProvider::Pickups_Jetpack.AddListener(this, &InterruptiblePowerEffect::OnRideStarted);
    EventProvider::Pickups_PogoStick.AddListener(this, &InterruptiblePowerEffect::OnRideStarted);
    EventProvider::Powerup_PogoStickDisabled.AddListener(this, &InterruptiblePowerEffect::OnRideEnded);
    EventProvider::Powerup_StateChanged.AddListener(this, &InterruptiblePowerEffect::OnPowerStateChanged);
}

// Must mirror the listeners added above: one left behind would still call this effect after it
// stopped watching.
void InterruptiblePowerEffect::StopWatchingRides() {
    EventProvider::Pickups_Jetpack.RemoveListeners(this);
    EventProvider::Pickups_PogoStick.RemoveListeners(this);
    EventProvider::Powerup_PogoStickDisabled.RemoveListeners(this);
    EventProvider::Powerup_StateChanged.RemoveListeners(this);
}

void InterruptiblePowerEffect::OnPowerStateChanged(const PowerupStateData& state) {
    // A jetpack's end arrives as a general change of power state, so the other powers' changes are
    // filtered out here.
    if (state.HasEnded(PowerType::Jetpack)) OnRideEnded();
}

}  // namespace Brantel::Vovezur
