/*
 * Makes the speed and gravity mutators and enters them in the factory as the program starts.
 * Enabling only waits for a run to start; the base class then asks the subclass for its abilities,
 * adds them to the runner's motor and registers itself as their user. Disabling ends both the wait
 * and the use, whichever stage was reached.
 */
#include "runner/powers/mutators/ability_mutators.h"

#include "core/events/event_provider.h"
#include "json/json_dom.h"
#include "platform/animation/tweens.h"
#include "runner/character/abilities/ability_values.h"
#include "runner/character/abilities/character_motor_abilities.h"
#include "runner/character/abilities/motor_abilities.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/powers/mutators/mutator_factory.h"

namespace Brantel::Vovezur {

const MutatorClass<SpeedMutator> kSpeedMutator(MutatorKind::Speed);
const MutatorClass<GravityMutator> kGravityMutator(MutatorKind::Gravity);

namespace {

// A setting of 0 gives a toggle that is off, where 0.5 gives one that is on with the value 0.5.
ToggleFloat OnUnlessZero(float value) {
    return {value != 0, value};
}

}  // namespace

void AbilityMutator::Enable() {
    EventProvider::State_GameStartedRun.AddListener(this, &AbilityMutator::OnRunStarted);
}

void AbilityMutator::Disable() {
    // Disabled before its first run began, it would otherwise still add its abilities at the next run's start.
    EventProvider::State_GameStartedRun.RemoveListeners(this);
    // The member is emptied before the loop, so a second call finds nothing left to unregister.
    for (const Shared<CharacterAbilityInstance>& ability : std::exchange(_abilities, {})) {
        ability->UnregisterUser(this);
    }
}

void AbilityMutator::OnRunStarted() {
    // One start is enough: if the listener stayed, the next run would add the abilities again.
    EventProvider::State_GameStartedRun.RemoveListeners(this);
    for (const Shared<CharacterAbilityInstance>& ability : GetAbilities()) {
        // What the motor returns is kept, so that the user is registered with, and later taken
        // off, the same instance.
        _abilities.push_back(MainCharacterMotor()->Abilities()->AddAbility(ability));
        _abilities.back()->RegisterUser(this);
    }
}

void SpeedMutator::OnInitialize(const JsonDict& settings) {
    _minSpeed = settings.GetFloat(MinSpeedKey);
    _maxSpeed = settings.GetFloat(MaxSpeedKey);
    _rampUpTime = settings.GetFloat(RampUpTimeKey);
}

AbilityMutator::Abilities SpeedMutator::GetAbilities() {
    // The instance id keeps the names of two speed mutators apart: ids 3 and 4 give
    // "mutator_speed_change3" and "mutator_speed_change4".
    const auto ability = MakeShared<MovementAbilityInstance>(
        MovementValues{.MinSpeedAddition = OnUnlessZero(_minSpeed), .MaxSpeedAddition = OnUnlessZero(_maxSpeed)},
        fmt::format("mutator_speed_change{}", InstanceId()));
    // Set before the ramp begins, since `SetRampRatio` does nothing while this is null.
    _speedAbility = ability;
    _tween.Kill();
    if (_rampUpTime > 0) {
        _tween = Tweens::Value(this, 0.0f, 1.0f, _rampUpTime, [this](float ratio) { SetRampRatio(ratio); });
    } else {
        // Without a ramp time the whole change applies at once.
        SetRampRatio(1);
    }
    return {ability};
}

void SpeedMutator::SetRampRatio(float ratio) {
    if (_speedAbility) _speedAbility->SetT(ratio);
}

void SpeedMutator::Disable() {
    AbilityMutator::Disable();
    // The tween's callback holds a bare `this`, so it must not outlive the mutator's use.
    _tween.Kill();
    _speedAbility = nullptr;
}

void GravityMutator::OnInitialize(const JsonDict& settings) {
    _gravityMultiplier = settings.GetFloat(GravityMultiplierKey);
    _jumpHeightMultiplier = settings.GetFloat(JumpHeightMultiplierKey);
}

AbilityMutator::Abilities GravityMutator::GetAbilities() {
    // Both abilities are made even when a factor is 0; that one's toggle is then off.
    return {MakeShared<MovementAbilityInstance>(MovementValues{.GravityMultiplier = OnUnlessZero(_gravityMultiplier)},
                                                fmt::format("mutator_gravity_change_{}", InstanceId())),
            MakeShared<JumpAbilityInstance>(JumpValues{.JumpHeightMultiplier = OnUnlessZero(_jumpHeightMultiplier)},
                                            fmt::format("mutator_jump_change_{}", InstanceId()))};
}

}  // namespace Brantel::Vovezur
