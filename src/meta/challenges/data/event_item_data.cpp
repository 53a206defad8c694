#include "meta/challenges/data/event_item_data.h"

#include "json/field_flag_attributes.h"
#include "json/validation/required_attribute.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

// Ties the fixed definition of an event item and the live state of its multiplier to their JSON
// keys; the definition's fields are required, those of the state are not.
DESCRIBE(EventItemData) {
    FIELD(ID, "id", kRequired);
    FIELD(Icon, "icon", kRequired);
    FIELD(Name, "name", kRequired);
    FIELD(Description, "description", kRequired);
    FIELD(IsMultiplier, "isMultiplier", kRequired);
}

DESCRIBE(EventItemContext) {
    FIELD(MultiplierValue, "multiplierValue", kForceSerialize);
    FIELD(IsActive, "isActive");
}

}  // namespace Brantel::Vovezur
