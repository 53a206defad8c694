#pragma once

#include <string>
#include <string_view>

#include "core/variables/toggle_value.h"
#include "runner/character/abilities/character_ability.h"

namespace Brantel::Vovezur {

// What each kind of ability can change. A value counts only when it is on: `JumpValues{.JumpHeight = {true, 36}}`.

struct JumpValues {
    ToggleInt JumpLimit{false, 1};
    ToggleFloat JumpHeight{false, 3.0f};
    ToggleFloat JumpHeightMultiplier{false, 1.0f};
    ToggleFloat AirJumpHeight{false, 3.0f};
    ToggleAnimationCurve JumpCurveOverride{false, KeyframeCurve::Linear(0, 0, 1, 1)};
};

struct RollValues {
    ToggleFloat DiveSpeed{false, -90.0f};
};

struct LaneChangeValues {
    ToggleFloat LaneChangeDuration{false, 0.5f};
};

struct MovementValues {
    ToggleFloat MinSpeedAddition{false, 0.0f};
    ToggleFloat MaxSpeedAddition{false, 0.0f};
    ToggleFloat Gravity{false, -100.0f};
    ToggleFloat GravityMultiplier{false, 1.0f};
};

struct CollisionValues {
    ToggleFloat ColliderHeight{false, 2.0f};
    ToggleFloat ColliderHeightMultiplier{false, 1.0f};
    ToggleBool NoLowerCollision{false, false};
    ToggleBool NoCornerCollision{false, false};
};

/// Implemented by an ability for each kind of values that it changes. It is asked each time a value is needed.
template <class TValues>
class IAbilityValues {
public:
    virtual ~IAbilityValues() = default;
    virtual TValues Values() const = 0;
};

using IJumpAbility = IAbilityValues<JumpValues>;
using IRollAbility = IAbilityValues<RollValues>;
using ILaneChangeAbility = IAbilityValues<LaneChangeValues>;
using IMovementAbility = IAbilityValues<MovementValues>;
using ICollisionAbility = IAbilityValues<CollisionValues>;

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
