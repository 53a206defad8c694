#pragma once

#include "core/variables/toggle_value.h"
#include "platform/animation/tween.h"
#include "platform/base/curve.h"
#include "runner/character/abilities/ability_values.h"
#include "runner/character/abilities/character_ability.h"
#include "runner/powers/power_effect.h"

namespace Brantel::Vovezur {

class EnemySystem;
class MainCharacterSystem;
class RunHoverboardEventPropagator;

/// The authored glide: a gravity that a curve scales over the glide's first seconds.
class GliderAbility : public CharacterAbilityBlueprint {
public:
    float GlideTime() const { return _glideTime; }
    const KeyframeCurve& GlidingCurve() const { return _glidingCurve; }
    float Gravity() const { return _gravity.Value; }
    bool GravityOn() const { return _gravity.On; }
    const ToggleFloat& MinSpeedAddition() const { return _minSpeedAddition; }
    const ToggleFloat& MaxSpeedAddition() const { return _maxSpeedAddition; }
    const ToggleFloat& GravityMultiplier() const { return _gravityMultiplier; }

private:
    DESCRIBED(GliderAbility);

    /// In seconds.
    float _glideTime = 1.5f;
    KeyframeCurve _glidingCurve = KeyframeCurve::Linear(0, 0, 1, 0);
    ToggleFloat _gravity{false, -100};
    ToggleFloat _minSpeedAddition;
    ToggleFloat _maxSpeedAddition;
    ToggleFloat _gravityMultiplier;
};

/// Replaces the runner's gravity while a glide lasts.
class GliderAbilityInstance : public CharacterAbilityInstance, public IMovementAbility {
public:
    explicit GliderAbilityInstance(const GliderAbility& blueprint);
    /// A glide from values given in code, under an ability id of its own.
    GliderAbilityInstance(std::string abilityId, ToggleFloat minSpeedAddition, ToggleFloat maxSpeedAddition,
                          float gravity, ToggleFloat gravityMultiplier, KeyframeCurve glideCurve, float glideTime);

    /// Takes new values; a glide under way keeps its tween until it ends.
    void Initialize(ToggleFloat minSpeedAddition, ToggleFloat maxSpeedAddition, float gravity,
                    ToggleFloat gravityMultiplier, KeyframeCurve glideCurve, float glideTime);

    MovementValues Values() const override;
    void StartGlide();
    /// `t` is the share of the glide time that has passed.
    void UpdateDynamicGravity(float t);
    void EndGlide();

    float Gravity = 0;
    bool GravityOn = false;

private:
    ToggleFloat _minSpeedAddition;
    ToggleFloat _maxSpeedAddition;
    ToggleFloat _gravityMultiplier;
    float _originalGravity = 0;
    KeyframeCurve _glideCurve;
    float _glideTime = 0;
    Tween _tweener;
};

/// A board power: each fall becomes a glide, and coins are pulled in meanwhile.
class GliderPowerEffect : public PowerEffect {
public:
    void OnInitialized() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void OnCharacterFallStarted();

private:
    DESCRIBED(GliderPowerEffect);

    void OnCharacterFallFinished();
    void OnRideStarted();
    void OnRideEnded();
    void OnPowerStateChanged(const PowerupStateData& state);
    Routine StartGlideAtEndOfFrame();
    Ref<RunHoverboardEventPropagator> Propagator();
    void SetChaserGliding(bool gliding) const;

    Shared<GliderAbility> _gliderAbility;
    Shared<GliderAbilityInstance> _gliderAbilityInstance;
    Ref<RunHoverboardEventPropagator> _hoverboardController;
    Ref<MainCharacterSystem> _characterSystem;
    Ref<EnemySystem> _enemySystem;
    RoutineHandle _startFallDelayCoroutine;
};

}  // namespace Brantel::Vovezur
