/*
 * Works out the rows that a loot box popup shows from a loot table. The total weight is taken from
 * the whole table, then each entry is checked for the player and swapped for a fallback or
 * dropped. What remains may be replaced by the latest event's jackpot, is sorted into rarity
 * groups, and is merged within each group into rows with a chance. The functions keep no state of
 * their own, but the result depends on the rewards and live events managers at the time of the
 * call.
 */
#include "meta/rewards/widgets/loot_table_visualization.h"

#include <array>

#include "app/app_managers.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/base/format.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {

std::string LootTableVisualEntry::ToString() const {
    return Format("Entry: {0} {1} {2}-{3} Chance: {4}", ID, EnumName(Type), Min, Max, Chance);
}

namespace {

// Only the two mystery box tables have a jackpot override; for another table, or when there is no
// latest event, the result is null and the entries stay as they are.
Shared<LootTableOverride> JackpotOverrideFor(const LootTableData& table) {
    const LiveEventsManager& events = AppManagers::LiveEvents();
    const std::string latest = events.GetLatestEventId();
    if (latest.empty()) return nullptr;
    if (table.ID == LootTableVisualizationHelper::MysteryBoxIdLootableID)
        return events.GetMegaJackpotLootTableOverride(latest);
    if (table.ID == LootTableVisualizationHelper::SuperMysteryBoxLootableID)
        return events.GetSuperMegaJackpotLootTableOverride(latest);
    return nullptr;
}

}  // namespace

namespace LootTableVisualizationHelper {

std::vector<LootTableVisualEntry> GetLootTableVisualization(const LootTableData& table) {
    // Measured on the raw table, before entries drop out, so removing one doesn't raise the
    // chances of the others.
    const int totalWeight = TotalWeight(table);
    const Shared<LootTableOverride> jackpot = JackpotOverrideFor(table);
    constexpr std::array kOrder{EntryVisualizationCategory::Common, EntryVisualizationCategory::Uncommon,
                                EntryVisualizationCategory::Rare};
    // One list for each rarity, at the same index as in kOrder. An entry whose category isn't in
    // kOrder lands in no list and gets no row.
    std::array<LootEntryList, kOrder.size()> groups;
    for (const Shared<LootTableEntryData>& valid : ValidEntriesForPlayer(table)) {
        // The latest event's jackpot shows, also where the processing in the player's own time has not put it in.
        // It keeps the rarity of the entry that it stands in for.
        Shared<LootTableEntryData> entry = valid;
        // Both lists are checked before their front is read. The comparison is by the entries'
        // content, not by pointer, since a fallback copy is a different object.
        if (jackpot && !jackpot->ToOverride.empty() && !jackpot->ToOverrideWith.empty() &&
            *entry == *jackpot->ToOverride.front()) {
            entry = jackpot->ToOverrideWith.front();
        }
        for (size_t group = 0; group < kOrder.size(); ++group) {
            if (valid->VisualizationCategory == kOrder[group]) groups[group].push_back(entry);
        }
    }
    std::vector<LootTableVisualEntry> rows;
    for (LootEntryList& group : groups) {
        // Merging happens inside one group, so the same item listed as common and as rare keeps
        // two rows.
        for (LootTableVisualEntry& row : ConvertToVisualEntries(group, totalWeight))
            rows.push_back(std::move(row));
    }
    return rows;
}

int TotalWeight(const LootTableData& table) {
    int total = 0;
    for (const Shared<LootTableEntryData>& entry : table.Entries)
        total += entry->Weight;
    return total;
}

LootEntryList ValidEntriesForPlayer(const LootTableData& table) {
    LootEntryList valid;
    for (const Shared<LootTableEntryData>& entry : table.Entries) {
        // Each entry starts from the table's first fallback, whatever the entries before it used
        // up.
        if (Shared<LootTableEntryData> givable = GetGivableEntryData(entry, table, 0)) valid.push_back(givable);
    }
    return valid;
}

Shared<LootTableEntryData> GetGivableEntryData(Shared<LootTableEntryData> entry, const LootTableData& table,
                                               int fallbackIndex) {
    const RewardsManager& rewards = AppManagers::Rewards();
    // Only tokens and trophies are checked against the player; other types pass at once. A
    // replacement is checked in the same way: if fallback 0 gives a trophy that isn't valid,
    // fallback 1 is tried next. The index grows with each pass, so the loop ends at the last
    // fallback at the latest.
    while (entry && (entry->Type == LootTableEntryType::Token || entry->Type == LootTableEntryType::Trophy) &&
           !rewards.IsEntryValid(entry)) {
        if (fallbackIndex < 0 || fallbackIndex >= std::ssize(table.FallbackBehaviours)) return nullptr;
        const RollFallbackData& fallback = table.FallbackBehaviours[fallbackIndex];
        // A reward fallback that names no reward gives nothing, as a roll finds; copying its missing entry would throw
        // and take the whole list of the box down with it.
        if (fallback.Behaviour != RollFallbackBehaviour::Reward || !fallback.Reward) return nullptr;
        // A copy, because the weight is changed next and the table's own fallback must keep its
        // own.
        auto replacement = MakeShared<LootTableEntryData>(*fallback.Reward);
        // The replacement takes over the share of the entry it stands for, also through several
        // fallbacks in a row.
        replacement->Weight = entry->Weight;
        entry = std::move(replacement);
        ++fallbackIndex;
    }
    return entry;
}

std::vector<LootTableVisualEntry> ConvertToVisualEntries(LootEntryList& entries, int totalWeight) {
    const auto share = [totalWeight](int weight) {
        // A table whose weights add up to zero gives a chance of zero instead of a division by
        // zero.
        return totalWeight > 0 ? static_cast<float>(weight) / static_cast<float>(totalWeight) : 0.0f;
    };
    std::vector<LootTableVisualEntry> rows;
    while (!entries.empty()) {
        const Shared<LootTableEntryData> first = entries.front();
        LootTableVisualEntry row{first->Type, first->ID, first->Min, first->Max, share(first->Weight)};
        entries.erase(entries.begin());
        // Runs from the back, so that erasing an entry moves only those already looked at.
        for (auto other = std::ssize(entries) - 1; other >= 0; --other) {
            const LootTableEntryData& entry = *entries[other];
            if (entry.Type != row.Type || entry.ID != row.ID) continue;
            // Chances add up and the range widens to cover both: weights 10 and 30 of 200 give
            // 0.05 + 0.15 = 0.2, and amounts 1 to 5 and 3 to 10 give 1 to 10.
            row.Chance += share(entry.Weight);
            row.Min = std::min(row.Min, entry.Min);
            row.Max = std::max(row.Max, entry.Max);
            // Comes last, as the reference above points at what this list element holds.
            entries.erase(entries.begin() + other);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace LootTableVisualizationHelper
}  // namespace Brantel::Vovezur
