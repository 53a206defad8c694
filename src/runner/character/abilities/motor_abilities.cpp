/*
 * Scales a movement ability's speed additions by a factor held between 0 and 1; gravity is not
 * scaled. `Initialize` resets the factor, so new values start from nothing again.
 */
#include "runner/character/abilities/motor_abilities.h"

#include "platform/base/maths.h"

namespace Brantel::Vovezur {

void MovementAbilityInstance::Initialize(MovementValues values) {
    AbilityInstance::Initialize(values);
    _t = 0.0f;
}

MovementValues MovementAbilityInstance::Values() const {
    MovementValues values = AbilityInstance::Values();
    values.MinSpeedAddition.Value *= _t;
    values.MaxSpeedAddition.Value *= _t;
    return values;
}

void MovementAbilityInstance::SetT(float t) {
    _t = Math::Clamp01(t);
}

}  // namespace Brantel::Vovezur
