#pragma once

#include "core/variables/toggle_value.h"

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

}  // namespace Brantel::Vovezur
