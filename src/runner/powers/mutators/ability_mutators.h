#pragma once

#include <vector>

#include "platform/animation/tween.h"
#include "runner/powers/mutators/mutator.h"

namespace Brantel::Vovezur {

class MovementAbilityInstance;

class CharacterAbilityInstance;

/// Gives the runner abilities, from the first run after it is enabled.
class AbilityMutator : public Mutator {
public:
    using Mutator::Mutator;

    void Enable() override;
    void Disable() override;

protected:
    using Abilities = std::vector<Shared<CharacterAbilityInstance>>;

    virtual Abilities GetAbilities() = 0;

private:
    void OnRunStarted();

    Abilities _abilities;
};

/// Adds to the runner's speeds, over a ramp.
class SpeedMutator final : public AbilityMutator {
public:
    static constexpr std::string_view MinSpeedKey = "minSpeed";
    static constexpr std::string_view MaxSpeedKey = "maxSpeed";
    static constexpr std::string_view RampUpTimeKey = "rampUpTime";

    SpeedMutator() : AbilityMutator(MutatorKind::Speed) {}

    void Disable() override;
    /// The share of the speed change that applies, from 0 to 1; nothing before the run has begun.
    void SetRampRatio(float ratio);

private:
    void OnInitialize(const JsonDict& settings) override;
    Abilities GetAbilities() override;

    float _minSpeed = 0;
    float _maxSpeed = 0;
    float _rampUpTime = 0;
    /// Unused: the tween keeps the ramp's time.
    float _currentRampTime = 0;
    Shared<MovementAbilityInstance> _speedAbility;
    Tween _tween;
};

/// Scales gravity and the height of jumps. A factor of 0 changes nothing.
class GravityMutator final : public AbilityMutator {
public:
    static constexpr std::string_view GravityMultiplierKey = "gravityMultiplier";
    static constexpr std::string_view JumpHeightMultiplierKey = "jumpHeightMultiplier";

    GravityMutator() : AbilityMutator(MutatorKind::Gravity) {}

private:
    void OnInitialize(const JsonDict& settings) override;
    Abilities GetAbilities() override;

    float _gravityMultiplier = 0;
    float _jumpHeightMultiplier = 0;
};

}  // namespace Brantel::Vovezur
