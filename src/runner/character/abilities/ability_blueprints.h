#pragma once

#include "runner/character/abilities/ability_values.h"
#include "runner/character/abilities/character_ability.h"

namespace Brantel::Vovezur {

/// The motor's abilities as content gives them; `motor_abilities.h` has the instances that the motor runs.
/// In content: `{ "type": "JumpAbility", "abilityId": "x", "values": { "jumpHeight": [true, 36] } }`.
template <class TValues>
class AbilityBlueprint : public CharacterAbilityBlueprint {
public:
    TValues Values;
};

class JumpAbility : public AbilityBlueprint<JumpValues> {};
class RollAbility : public AbilityBlueprint<RollValues> {};
class LaneChangeAbility : public AbilityBlueprint<LaneChangeValues> {};
class MovementAbility : public AbilityBlueprint<MovementValues> {};
class CollisionAbility : public AbilityBlueprint<CollisionValues> {};
class DangerousFloorAbility : public CharacterAbilityBlueprint {};

}  // namespace Brantel::Vovezur
