#pragma once

#include <string>
#include <vector>

#include "meta/rewards/loot/loot_table_data.h"
#include "meta/rewards/loot/loot_table_entry_data.h"

namespace Brantel::Vovezur {

/// One row of what a loot box may give: a kind of item, its range of amounts, and the chance of a roll giving it.
struct LootTableVisualEntry {
    std::string ToString() const;

    LootTableEntryType Type = LootTableEntryType::None;
    std::string ID;
    int Min = 0;
    int Max = 0;
    /// A share of 1.
    float Chance = 0;
};

/// Turns a loot table into the list that a player reads: what they can no longer get gives way to its fallback or
/// is left out, equal items are merged, and the rows go common first, then uncommon, then rare. What is left out still
/// counts in the total weight, so the chances can add up to less than one.
namespace LootTableVisualizationHelper {

inline constexpr auto MysteryBoxIdLootableID = "mysteryBox_loottable";
inline constexpr auto SuperMysteryBoxLootableID = "super_mysteryBox_loottable";

std::vector<LootTableVisualEntry> GetLootTableVisualization(const LootTableData& table);

/// Of every entry, also of those that are left out.
int TotalWeight(const LootTableData& table);
/// In the table's order.
LootEntryList ValidEntriesForPlayer(const LootTableData& table);
/// The entry, or what the table's fallbacks from `fallbackIndex` on give in its place with its weight; null if it can
/// be given in no way.
Shared<LootTableEntryData> GetGivableEntryData(Shared<LootTableEntryData> entry, const LootTableData& table,
                                               int fallbackIndex);
/// Merges entries of one type and id into a row each, in the order of their first appearance. Empties the list.
std::vector<LootTableVisualEntry> ConvertToVisualEntries(LootEntryList& entries, int totalWeight);

}  // namespace LootTableVisualizationHelper

}  // namespace Brantel::Vovezur
