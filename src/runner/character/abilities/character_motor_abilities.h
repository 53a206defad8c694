#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/component.h"
#include "runner/character/abilities/ability_values.h"
#include "runner/character/abilities/motor_abilities.h"

namespace Brantel::Vovezur {

class CharacterMotorConfig;

/// Holds the runner's abilities, one for each id, and combines those that have users with the motor's configuration.
/// Multipliers of several abilities add up: two of 1.5 give 3.
class CharacterMotorAbilities : public Component {
public:
    /// Returns the ability that is now held under its id, which is the earlier one if there was one.
    template <class T>
    Shared<T> AddAbility(Shared<T> ability, bool process = true) {
        return Cast<T>(Add(ability, process));
    }
    /// Null if there is none. Throws if it is of another class.
    template <class T = ICharacterAbility>
    Shared<T> GetAbility(std::string_view id) const {
        return Cast<T>(_abilities.GetOrDefault(id));
    }
    /// Whether the blueprint's ability is held and has users.
    bool IsInEffect(const Shared<CharacterAbilityBlueprint>& blueprint) const;
    void ProcessAbilities(Shared<CharacterMotorConfig> config);

    /// Null if the character has no such blueprint.
    Shared<ICharacterAbility> ShrinkAbility() const;
    Shared<ICharacterAbility> FastDiveAbility() const;

    float MinSpeed() const;
    float MaxSpeed() const;
    /// What the abilities add to the configured speeds.
    float MinSpeedAbilities() const;
    float MaxSpeedAbilities() const;
    float Gravity() const;
    float JumpHeight() const;
    float AirJumpHeight() const;
    int JumpLimit() const;
    std::optional<KeyframeCurve> JumpCurveOverride() const;
    /// At the minimum speed.
    float LaneChangeDuration() const;
    float ColliderHeight() const;
    bool NoLowerCollision() const;
    bool NoCornerCollision() const;
    float DiveSpeed() const;
    float RollDuration() const;

private:
    DESCRIBED(CharacterMotorAbilities);

    template <class T>
    static Shared<T> Cast(const Shared<ICharacterAbility>& ability) {
        const Shared<T> typed = ability.template As<T>();
        if (ability && !typed) throw InvalidCastException("Another kind of ability has the id " + ability->AbilityID());
        return typed;
    }

    void OnCreated() override;
    Shared<ICharacterAbility> Add(Shared<ICharacterAbility> ability, bool process);
    void OnUserCountChanged(int count);
    float JumpHeightMultiplier() const;

    Shared<CollisionAbility> _shrinkAbility;
    Shared<RollAbility> _fastDiveAbility;
    CaseBlindMap<Shared<ICharacterAbility>> _abilities;
    Shared<CharacterMotorConfig> _config;
    // These point into `_abilities`, from which nothing is ever removed.
    std::vector<const IMovementAbility*> _movementAbilities;
    std::vector<const IJumpAbility*> _jumpAbilities;
    std::vector<const ILaneChangeAbility*> _laneChangeAbilities;
    std::vector<const ICollisionAbility*> _collisionAbilities;
    std::vector<const IRollAbility*> _rollAbilities;
};

}  // namespace Brantel::Vovezur
