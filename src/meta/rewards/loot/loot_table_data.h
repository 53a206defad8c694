#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/random/brantel_random.h"
#include "meta/rewards/loot/loot_table_entry_data.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct LootTableData;

enum class RollFallbackBehaviour { None, Reroll, Reward };

/// Has one roll of a sequence, such as the first box of a kind, made on another table.
struct LootTableRewardOverrideData {
    Shared<LootTableData> LootTable() const;

    int LootBoxIndex = 0;
    std::string LootTableId;
};

struct MultiplierOverrideEntry {
    /// Which roll of the day, counted from 0.
    int Index = 0;
    float ActivationChance = 0;
};

/// Raises the multiplier of big entries on certain rolls of the day.
struct LootTableMultiplierOverrideData {
    int RequiredMultiplier = 0;
    int AppliedMultiplier = 0;
    std::vector<MultiplierOverrideEntry> OverrideEntries;
};

/// What to try when the entry drawn cannot be given.
struct RollFallbackData {
    RollFallbackBehaviour Behaviour = RollFallbackBehaviour::None;
    Shared<LootTableEntryData> Reward;
};

/// Weighted entries, from which `RewardsManager` draws.
struct LootTableData {
    const std::string& JsonKey() const { return ID; }
    /// These two give null when there is none.
    Shared<LootTableRewardOverrideData> GetRewardOverrideAt(int index) const;
    Shared<LootTableEntryData> GetEntryAt(int index) const;

    std::string ID;
    std::string BonusDescriptionKey;
    LootEntryList Entries;
    /// How many different entries a roll of several rewards gives.
    int RewardsQuantity = 1;
    std::vector<Shared<LootTableRewardOverrideData>> RewardOverrides;
    std::optional<LootTableMultiplierOverrideData> MultiplierOverride;
    std::vector<RollFallbackData> FallbackBehaviours;
};

/// The section "loottables".
struct LootTableDataCollection {
    /// Null for an unknown id.
    Shared<LootTableData> GetLootTableData(std::string_view id) const;
    const std::vector<WeightedToken>& GetWeightedTokens();
    void RegisterReferences();

    /// By the name of the token's currency.
    OrderedMap<std::string, float> TokenWeights;
    std::vector<Shared<LootTableData>> LootTables;

private:
    std::vector<WeightedToken> _weightedTokens;
};

}  // namespace Brantel::Vovezur
