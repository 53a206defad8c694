/*
 * Maps a loot table entry to JSON, with its enums as names, and compares two entries by what they
 * give rather than by how likely they are.
 */
#include "meta/rewards/loot/loot_table_entry_data.h"

#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/required_attribute.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(LootTableEntryType, None, Currency, Token, Trophy, LootBox, Powerup, SeasonHuntToken);

DESCRIBE_ENUM(EntryVisualizationCategory, Common, Uncommon, Rare);

DESCRIBE(LootTableEntryData) {
    FIELD(Type, "type", kEnumAsString, kRequired);
    FIELD(ID, "id");
    FIELD(Weight, "weight", kRequired, MinimumValueAttribute(0));
    FIELD(Min, "min", kRequired, MinimumValueAttribute(1));
    FIELD(Max, "max", kRequired, MinimumValueAttribute(1));
    FIELD(Multiplier, "multiplier");
    FIELD(VisualizationCategory, "visualizationCategory", kEnumAsString);
}

// With the same type, id and multiplier, two entries of 10 to 20 are equal even at weights 5 and
// 50, but 10 to 20 and 10 to 25 differ.
bool LootTableEntryData::operator==(const LootTableEntryData& other) const {
    return Type == other.Type && ID == other.ID && Min == other.Min && Max == other.Max &&
           Multiplier == other.Multiplier;
}

}  // namespace Brantel::Vovezur
