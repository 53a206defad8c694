#pragma once

#include <functional>

#include "runner/character/abilities/motor_abilities.h"
#include "runner/powers/power_effect.h"

namespace Brantel::Vovezur {

class MainCharacterSystem;
class RunHoverboardEventPropagator;
class SharedSceneContext;

/// Raises the runner's speed limits smoothly while its power runs, and lowers them again after it.
class SpeedupPowerEffect : public InterruptiblePowerEffect {
public:
    void OnInitialized() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnExpired() override;

private:
    DESCRIBED(SpeedupPowerEffect);

    void OnRideStarted() override { StopStripes(); }
    void OnRideEnded() override { PlayStripes(); }
    void PlayStripes() const;
    void StopStripes() const;
    void StartRamp(bool rising, std::function<void()> done);
    Routine Ramp(bool rising, std::function<void()> done);
    void SetT(float t);

    Shared<MovementAbility> _speedAbility;
    bool _playSpeedStripes = true;
    /// In seconds.
    float _speedAdjustmentDuration = 0.5f;
    RoutineHandle _speedRoutine;
    Ref<MainCharacterSystem> _mainCharacterSystem;
    /// Holds the camera whose speed stripes play.
    Ref<SharedSceneContext> _scene;
    Shared<MovementAbilityInstance> _abilityInstance;
};

/// Raises the runner's speed limits at once, for as long as its power lasts.
class SpeedBoostPowerEffect : public InterruptiblePowerEffect {
public:
    void OnInitialized() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnExpired() override;

private:
    DESCRIBED(SpeedBoostPowerEffect);

    void OnRideStarted() override;
    void OnRideEnded() override;

    Shared<MovementAbility> _speedBoostAbility;
    bool _playSpeedStripes = true;
    Ref<MainCharacterSystem> _mainCharacterSystem;
    Shared<MovementAbilityInstance> _abilityInstance;
    Ref<SharedSceneContext> _scene;
};

/// Changes how the runner jumps, and may pull coins in during jumps, show the sneakers and end a stumble.
class JumpAbilityPowerEffect : public PowerEffect {
public:
    void OnInitialized() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnPaused() override { OnDeactivated(); }
    void OnResumed() override { OnActivated(); }

private:
    DESCRIBED(JumpAbilityPowerEffect);

    void OnJumpStarted();

    Ref<MainCharacterSystem> _characterSystem;
    Shared<JumpAbility> _ability;
    bool _enableJumpMagnet = false;
    bool _showSneakers = false;
    bool _recoverFromStumble = false;
    Shared<JumpAbilityInstance> _abilityInstance;
    Ref<RunHoverboardEventPropagator> _hoverboardController;
    /// A pause may be told more than once, and the deactivation of a paused power follows its pause: undone twice,
    /// the magnet and sneaker lists would be asked to drop an owner that they no longer hold, and warn each time.
    bool _applied = false;
};

/// Lets the runner pass under what it would hit.
class LowriderPowerEffect : public PowerEffect {
public:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    DESCRIBED(LowriderPowerEffect);
};

}  // namespace Brantel::Vovezur
