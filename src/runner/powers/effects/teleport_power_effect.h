/*
 * Declares a power effect that holds two configured abilities, the instances made from them on
 * activation, and a board propagator that may turn up some frames later.
 */
#pragma once

#include "runner/character/abilities/motor_abilities.h"
#include "runner/powers/power_effect.h"

namespace Brantel::Vovezur {

class MainCharacterSystem;
class RunHoverboardEventPropagator;

/// A board power: lane changes of their own, and the board's warp on each of them.
class TeleportPowerEffect : public InterruptiblePowerEffect {
public:
    void OnInitialized() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    DESCRIBED(TeleportPowerEffect);

    void OnRideStarted() override;
    void OnRideEnded() override;
    Ref<RunHoverboardEventPropagator> HoverboardEventPropagator();
    Routine WaitForHoverboard();

    Shared<LaneChangeAbility> _laneChangeAbility;
    Shared<CollisionAbility> _collisionAbility;
    // Null before the first activation and replaced on each one; deactivation unregisters from it
    // but keeps the pointer.
    Shared<LaneChangeAbilityInstance> _laneChangeAbilityInstance;
    Shared<CollisionAbilityInstance> _collisionAbilityInstance;
    Ref<MainCharacterSystem> _characterSystem;
    // Stays null until the lookup succeeds, so the ride callbacks and deactivation test it first.
    Ref<RunHoverboardEventPropagator> _hoverboardController;
    RoutineHandle _waitForHoverboardRoutine;
};

}  // namespace Brantel::Vovezur
