/*
 * Maps an event's entry swap to JSON; the table id is declared as a reference to a
 * `LootTableData`, the lists as plain fields.
 */
#include "meta/rewards/loot/loot_table_override.h"

#include "json/validation/reference_attributes.h"
#include "meta/rewards/loot/loot_table_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(LootTableOverride) {
    FIELD(LootTableId, "lootTableId", TypedKeyReferenceAttribute(TypeOf<LootTableData>()));
    FIELD(ToOverride, "toOverride");
    FIELD(ToOverrideWith, "toOverrideWith");
}

}  // namespace Brantel::Vovezur
