/*
 * Describes the loot table section of the game data, with the bounds its values must meet, and
 * answers lookups in it. Tables are searched by id, overrides by roll index and entries by
 * position; a miss gives null, so callers must test the result. Token weights are turned into a
 * list on first request and kept. `RegisterReferences` offers the tables to the references by id
 * that other data holds.
 */
#include "meta/rewards/loot/loot_table_data.h"

#include "backend/gamedata/typed_key_references.h"
#include "core/gamedata/game_data_section.h"
#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "meta/rewards/loot/loot_table_entry_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

namespace {

const GameDataSection<LootTableDataCollection> kLootTablesSection;

}  // namespace

DESCRIBE_ENUM(RollFallbackBehaviour, None, Reroll, Reward);

DESCRIBE(LootTableRewardOverrideData) {
    FIELD(LootBoxIndex, "index", kRequired, MinimumValueAttribute(0));
    FIELD(LootTableId, "lootTable", kRequired, TypedKeyReferenceAttribute(TypeOf<LootTableData>()));
}

DESCRIBE(MultiplierOverrideEntry) {
    FIELD(Index, "index", kRequired);
    // A fraction, not a percentage: a quarter is 0.25, and 25 is out of bounds.
    FIELD(ActivationChance, "activationChance", kRequired, MinimumValueAttribute(0), MaximumValueAttribute(1));
}

DESCRIBE(LootTableMultiplierOverrideData) {
    FIELD(RequiredMultiplier, "requiredMultiplier", kRequired, MinimumValueAttribute(2));
    FIELD(AppliedMultiplier, "appliedMultiplier", kRequired, MinimumValueAttribute(3));
    FIELD(OverrideEntries, "overrideEntries", kRequired, ArrayMinItemsAttribute(1));
}

DESCRIBE(RollFallbackData) {
    FIELD(Behaviour, "behaviour", kEnumAsString, kRequired);
    FIELD(Reward, "reward");
}

DESCRIBE(LootTableData) {
    FIELD(ID, "id", kJsonKey);
    FIELD(BonusDescriptionKey, "bonusDescriptionKey");
    FIELD(Entries, "entries", kRequired, ArrayMinItemsAttribute(1));
    FIELD(RewardsQuantity, "rewardsQuantity");
    FIELD(RewardOverrides, "rewardOverrides");
    FIELD(MultiplierOverride, "multiplierOverrideData");
    FIELD(FallbackBehaviours, "fallbackBehaviours");
}

DESCRIBE(LootTableDataCollection) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(TokenWeights, "tokenWeights", kRequired, DictionaryMinItemsAttribute(1));
    FIELD(LootTables, "lootTables", kRequired, ArrayMinItemsAttribute(1));
}

Shared<LootTableData> LootTableRewardOverrideData::LootTable() const {
    return KeyReference<LootTableData>::Get(LootTableId);
}

// The first match wins if two overrides carry the same index.
Shared<LootTableRewardOverrideData> LootTableData::GetRewardOverrideAt(int index) const {
    for (const auto& rewardOverride : RewardOverrides) {
        if (rewardOverride->LootBoxIndex == index) return rewardOverride;
    }
    return nullptr;
}

Shared<LootTableEntryData> LootTableData::GetEntryAt(int index) const {
    // `std::ssize` is signed, so a negative index is compared as it stands: with 3 entries, 0 to 2
    // are found, while -1 and 3 give null.
    return index >= 0 && index < std::ssize(Entries) ? Entries[index] : nullptr;
}

Shared<LootTableData> LootTableDataCollection::GetLootTableData(std::string_view id) const {
    for (const auto& table : LootTables) {
        if (table->ID == id) return table;
    }
    return nullptr;
}

const std::vector<WeightedToken>& LootTableDataCollection::GetWeightedTokens() {
    // Once the list is filled, a later change to `TokenWeights` does not show in it. Callers get a
    // reference to this member, which must not outlive the collection.
    if (_weightedTokens.empty()) {
        for (const auto& [id, weight] : TokenWeights) {
            _weightedTokens.push_back({id, SaturatingCast<int>(weight)});
        }
    }
    return _weightedTokens;
}

// The callback captures `this`, so the collection must neither move nor be destroyed while the
// entry can still call it.
void LootTableDataCollection::RegisterReferences() {
    TypedKeyReferences::CreateEntry<LootTableData>().Register([this] { return LootTables; });
}

}  // namespace Brantel::Vovezur
