/*
 * Describes a modifier and its two enums for the game data, with every field required. The enums
 * go by name here, while `ActiveModifierEntry`, the profile's own copy, is described without
 * `kEnumAsString`.
 */
#include "meta/inventory/upgrades/modifier_data.h"

#include "json/field_flag_attributes.h"
#include "json/validation/required_attribute.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(ModifierType, RunMultiplier, RunAdder);
DESCRIBE_ENUM(ModifierSubType, Coin, Key, SeasonToken, ScoreMultiplier);

DESCRIBE(ModifierData) {
    FIELD(ID, "id", kRequired, kForceSerialize);
    FIELD(ModifierType, "modifierType", kEnumAsString, kRequired, kForceSerialize);
    FIELD(ModifierSubType, "modifierSubType", kEnumAsString, kRequired, kForceSerialize);
    FIELD(Value, "value", kRequired, kForceSerialize);
}

}  // namespace Brantel::Vovezur
