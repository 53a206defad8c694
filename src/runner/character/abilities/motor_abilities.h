#pragma once

#include <string>
#include <string_view>

#include "runner/character/abilities/ability_blueprints.h"
#include "runner/character/abilities/ability_values.h"
#include "runner/character/abilities/character_ability.h"

namespace Brantel::Vovezur {

/// An ability with a copy of a blueprint's values, or with values from code.
template <class TValues>
class AbilityInstance : public CharacterAbilityInstance, public IAbilityValues<TValues> {
public:
    AbilityInstance(TValues values, std::string id)
        : CharacterAbilityInstance(std::move(id)), _values(std::move(values)) {}
    explicit AbilityInstance(const AbilityBlueprint<TValues>& blueprint)
        : AbilityInstance(blueprint.Values, blueprint.AbilityID()) {}

    virtual void Initialize(TValues values) { _values = std::move(values); }
    TValues Values() const override { return _values; }

private:
    TValues _values;
};

using JumpAbilityInstance = AbilityInstance<JumpValues>;
using RollAbilityInstance = AbilityInstance<RollValues>;
using LaneChangeAbilityInstance = AbilityInstance<LaneChangeValues>;
using CollisionAbilityInstance = AbilityInstance<CollisionValues>;

/// Its speed additions fade in with `SetT`, and are nothing until that is called.
class MovementAbilityInstance : public AbilityInstance<MovementValues> {
public:
    using AbilityInstance::AbilityInstance;

    void Initialize(MovementValues values) override;
    MovementValues Values() const override;
    void SetT(float t);

private:
    float _t = 0.0f;
};

/// Changes nothing; it has a user while the runner stands on dangerous ground.
class DangerousSurfaceAbilityInstance : public CharacterAbilityInstance {
public:
    static constexpr std::string_view kId = "dangeroussurface";

    DangerousSurfaceAbilityInstance() : CharacterAbilityInstance(std::string(kId)) {}
};

}  // namespace Brantel::Vovezur
