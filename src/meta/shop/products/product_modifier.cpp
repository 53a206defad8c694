/*
 * Describes a product modifier for the JSON reader and adds up the values of its entries by kind.
 */
#include "meta/shop/products/product_modifier.h"

#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/required_attribute.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(ModifierExpirationStrategy, None, Time, CurrentSeason, CurrentSeasonOrTime);

DESCRIBE(ProductModifier) {
    FIELD(ID, "id", kRequired);
    FIELD(ExpirationStrategy, "expirationStrategy", kEnumAsString);
    FIELD(Duration, "duration", MinimumValueAttribute(0));
    FIELD(Modifiers, "modifiers", ArrayMinItemsAttribute(1));
}

// An entry counts only if both type and subtype match: values 2 and 3 of the asked kind beside a 4
// of another type give 5. Without a match the total is 0.
float ProductModifier::GetTotalModifierValue(ModifierSubType subType, ModifierType type) const {
    float total = 0;
    for (const auto& modifier : Modifiers) {
        if (modifier->ModifierSubType == subType && modifier->ModifierType == type) total += modifier->Value;
    }
    return total;
}

}  // namespace Brantel::Vovezur
