/*
 * Maps the loot box section of the game data to its JSON fields, registers the boxes for lookup by
 * reference, and lets each box find its table.
 */
#include "meta/rewards/loot/loot_box_data.h"

#include "backend/gamedata/typed_key_references.h"
#include "core/gamedata/game_data_section.h"
#include "json/field_flag_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "meta/rewards/loot/loot_table_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {
namespace {

const GameDataSection<LootBoxDataCollection> kLootBoxesSection;

}  // namespace

DESCRIBE(LootBoxData) {
    FIELD(ID, "id", kJsonKey);
    FIELD(Name, "name", kRequired);
    FIELD(VisualId, "visuals", kRequired);
    FIELD(LootTableId, "lootTable", kRequired, TypedKeyReferenceAttribute(TypeOf<LootTableData>()));
}

DESCRIBE(LootBoxDataCollection) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(LootBoxes, "lootboxes", ReferenceableDictionaryAttribute());
}

// The box stores just the table's id, so the lookup is made again at each call.
Shared<LootTableData> LootBoxData::LootTable() const {
    return KeyReference<LootTableData>::Get(LootTableId);
}

// The callback holds `this` and reads `LootBoxes` when it runs, so the collection must stay alive
// and in place while the entry is in use.
void LootBoxDataCollection::RegisterReferences() {
    TypedKeyReferences::CreateEntry<LootBoxData>().Register([this] { return LootBoxes; });
}

}  // namespace Brantel::Vovezur
