// The rolls of `RewardsManager`.

#include <algorithm>
#include <ranges>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/rewards/handlers/reward_handler.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/loot/loot_rolled_model.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/diagnostics.h"
#include "platform/base/format.h"
#include "profile/profile_manager.h"
#include "profile/stats/user_stats_model.h"
#include "runner/modes/game_mode_revive_data.h"

namespace Brantel::Vovezur {
namespace {

/// A longer chain of reward overrides runs in a circle.
constexpr int kMaxChainedOverrides = 16;

// Callers need a current profile to exist, since the pointer is dereferenced without a test.
ProfileModel& Profile() {
    return *AppManagers::Profiles().Current();
}

// The unseeded rolls all draw on this one generator, and so does the chance in `GetMultiplier`.
// The `GetSeeded...` methods take a generator from the caller for choosing entries.
BrantelRandom& SharedRandom() {
    return BrantelRandomContainer::Instance().Random;
}

// Reports a roll that stayed empty after the table's fallbacks were tried. It changes nothing, so
// the caller still has to return null or the shorter list.
void LogEmptyRoll(const LootTableData& table) {
    Diagnostics::Error(
        Format("{0}: Invalid loot table entry was selected and no fallback behaviour could fix it.", table.ID));
}

// Follows redirects from table to table, asking each one with the same `index`, until a table has
// no override there. If A leads to B at index 3 and B has none at 3, the result is B. At most 16
// tables are looked at, so a chain of 15 redirects still resolves. A longer chain, a circle or a
// redirect to a null table is logged and yields the table that was passed in, so a roll has a
// table to draw on in every case.
const LootTableData& FollowRewardOverrides(const LootTableData& table, int index) {
    const LootTableData* current = &table;
    for (int step = 0; current != nullptr && step < kMaxChainedOverrides; ++step) {
        const Shared<LootTableRewardOverrideData> rewardOverride = current->GetRewardOverrideAt(index);
        if (!rewardOverride) return *current;
        current = rewardOverride->LootTable().Get();
    }
    Diagnostics::Error(Format("{0}: The reward override at {1} leads to no loot table.", table.ID, index));
    return table;
}

// Picks rare, subsequent or initial, in that order of precedence. The result refers to a string
// inside `revive`, which must outlive it.
const std::string& ChooseBonusTable(std::string_view gameModeId, const GameModeReviveData& revive, int revivesByAd) {
    const ReviveRewards& tables = revive.ReviveRewards;
    const DateTime* lastRevive = Profile().Stats->LastReviveWithAdsDateTime.Find(gameModeId);
    // With an earlier ad revive in this mode the waiting time decides, otherwise the data's start
    // flag does. The comparison is strict: with `RareBonusTimeMin` at 60, exactly 60 minutes is
    // not yet due and 61 is.
    const bool isRareDue = lastRevive != nullptr
                               ? (AppCore::Time().UTCTime() - *lastRevive).TotalMinutes() > revive.RareBonusTimeMin
                               : revive.startRareRevive;
    if (isRareDue && !tables.RareBonusTable.empty()) return tables.RareBonusTable;

    // Where the initial table is also the rare one, giving it here would pay the rare bonus before
    // its time, so a player with an earlier ad revive gets the subsequent table even when
    // `revivesByAd` is 0.
    const bool isRareTooSoon = lastRevive != nullptr && tables.InitialBonusTable == tables.RareBonusTable;
    return revivesByAd != 0 || isRareTooSoon ? tables.SubsequentBonusTable : tables.InitialBonusTable;
}

}  // namespace

const LootTableData& RewardsManager::GetRolledLootTable(const LootTableData& table, int index) {
    return FollowRewardOverrides(table, index);
}

// Uses the opened count as the index, as `OpenLootBox` does, so preview and roll follow the same
// redirects while the count is unchanged. The returned pointer carries no ownership.
const LootTableData* RewardsManager::GetNextLootBoxTable(const LootBoxData& box) {
    const Shared<LootTableData> table = box.LootTable();
    if (!table) return nullptr;
    return &FollowRewardOverrides(*table, Profile().Wallet->GetLootBoxesOpened(box.ID));
}

Shared<RewardItemData> RewardsManager::OpenLootBox(std::string_view lootBoxId) {
    const Shared<LootBoxData> box = GameDataManager::Instance().LootBoxes()->GetLootBoxData(lootBoxId);
    const Shared<LootTableData> table = box ? box->LootTable() : nullptr;
    // A box that the game data has no table for would be rolled from a null table and throw, losing the whole grant.
    if (!table) {
        Diagnostics::Error(Format("There is no loot table for the loot box {0}.", lootBoxId));
        return nullptr;
    }
    // Read before the count goes up: with 4 boxes opened, this one rolls at index 4 and leaves the
    // count at 5. Swapping the two lines would roll at 5 and disagree with `GetNextLootBoxTable`.
    const int index = Profile().Wallet->GetLootBoxesOpened(lootBoxId);
    // Counted before the roll, so a box whose roll comes up empty still moves the player on to the
    // next index.
    Profile().Wallet->AddToOpenedLootBoxes(lootBoxId);
    const Shared<RewardItemData> reward = GetRewardItemFromLootTable(*table, index);
    if (!reward) return nullptr;
    // Records the table after redirects, which may differ from the box's own table.
    reward->RolledLootTableId = GetRolledLootTable(*table, index).ID;
    // Counted after the roll, because `GetMultiplier` reads this count during it: the first
    // counted roll sees the count as it was before. Both use the ID of the box's own table, not of
    // the one it redirects to.
    Profile().LootRolled->IncrementEntry(table->ID);
    RaiseBoxEvents(lootBoxId, *reward);
    return reward;
}

// Any other box, the mini one included, leaves early and so raises no jackpot event either. The
// box event comes before the jackpot event.
void RewardsManager::RaiseBoxEvents(std::string_view lootBoxId, const RewardItemData& reward) const {
    if (lootBoxId == MysteryBoxId) {
        MysteryBoxOpened();
    } else if (lootBoxId == SuperMysteryBoxId) {
        SuperMysteryBoxOpened();
    } else {
        return;
    }
    if (IsJackpot(reward)) JackpotAquired();
}

RewardList RewardsManager::GetRewardsFromLootTable(const LootTableData& table) {
    // A table with 3 entries that asks for 3 rewards skips the draw: each entry is given once,
    // with no weights, validity checks, fallbacks or reward overrides. Any other quantity is
    // rolled.
    if (table.RewardsQuantity != std::ssize(table.Entries)) return GetRewardItemsFromLootTable(table, kNoRollIndex);
    return GetSeededRewardsFromEntries(table, table.Entries, SharedRandom());
}

Shared<RewardItemData> RewardsManager::GetRewardItemFromLootTable(const LootTableData& table, int index) {
    return GetSeededRewardItemFromLootTable(table, SharedRandom(), index);
}

RewardList RewardsManager::GetRewardItemsFromLootTable(const LootTableData& table, int index) {
    return GetSeededRewardItemsFromLootTable(table, SharedRandom(), index);
}

// The entry comes from the table after redirects, while `table` itself goes on to supply the
// multiplier rule and its roll count.
Shared<RewardItemData> RewardsManager::GetSeededRewardItemFromLootTable(const LootTableData& table,
                                                                        BrantelRandom& random, int index) {
    if (const auto entry = GetRewardEntryFromLootTable(index, table, random))
        return GetSeededRewardFromEntry(&table, *entry, random);
    LogEmptyRoll(table);
    return nullptr;
}

RewardList RewardsManager::GetSeededRewardItemsFromLootTable(const LootTableData& table, BrantelRandom& random,
                                                             int index) {
    // The quantity is that of `table`, even when a redirect makes the entries come from another
    // one.
    const LootEntryList entries = GetRewardEntriesFromLootTable(index, table, random, table.RewardsQuantity);
    if (std::ssize(entries) < table.RewardsQuantity) LogEmptyRoll(table);
    return GetSeededRewardsFromEntries(table, entries, random);
}

Shared<LootTableEntryData> RewardsManager::GetRewardEntryFromLootTable(int index, const LootTableData& table,
                                                                       BrantelRandom& random) const {
    const LootTableData& rolled = FollowRewardOverrides(table, index);
    return GetWeightedLootTableEntry(rolled, random, rolled.Entries);
}

// Draws without replacement from a copy of the entries, so the table keeps its own. The result may
// hold fewer than `quantity` picks.
LootEntryList RewardsManager::GetRewardEntriesFromLootTable(int index, const LootTableData& table,
                                                            BrantelRandom& random, int quantity) const {
    const LootTableData& rolled = FollowRewardOverrides(table, index);
    LootEntryList remaining = rolled.Entries;
    LootEntryList picked;
    for (int i = 0; i < quantity; ++i) {
        const Shared<LootTableEntryData> entry = GetWeightedLootTableEntry(rolled, random, remaining);
        // A pick that found nothing leaves no empty place: turned into a reward, it would be followed as a null entry
        // and throw. The caller logs the short roll.
        if (!entry) continue;
        picked.push_back(entry);
        // Keeps the next weighted draw from returning this entry again. A fallback may still
        // repeat it, since `Reroll` draws on the whole table and not on what remains.
        std::erase(remaining, entry);
    }
    return picked;
}

// `entries` is what the draw chooses from, while `table` supplies the fallbacks if the drawn entry
// is null or invalid.
Shared<LootTableEntryData> RewardsManager::GetWeightedLootTableEntry(const LootTableData& table, BrantelRandom& random,
                                                                     const LootEntryList& entries) const {
    const Shared<LootTableEntryData> entry = random.WeightedElement(entries);
    return IsEntryValid(entry) ? entry : GetFallbackRewardFromLootTable(table, random, 0);
}

bool RewardsManager::IsEntryValid(const Shared<LootTableEntryData>& entry) const {
    if (!entry) return false;
    const Shared<LootTableRewardHandler> handler = GetHandler(entry->Type);
    // A type without a handler counts as valid, which matches `GetSeededRewardFromEntry`: it turns
    // such an entry into a blank reward.
    return !handler || handler->IsValid(*entry);
}

// Tries the table's fallbacks in order and returns the first usable entry. A reroll without a
// result, a null reward or an invalid one passes to the next fallback, whereas an unknown
// behaviour ends the search with null.
Shared<LootTableEntryData> RewardsManager::GetFallbackRewardFromLootTable(const LootTableData& table,
                                                                          BrantelRandom& random,
                                                                          int fallbackIndex) const {
    // The index is clamped because `std::views::drop` must not get a negative count. An index past
    // the end leaves nothing to try and gives null.
    for (const RollFallbackData& fallback : table.FallbackBehaviours | std::views::drop(std::max(fallbackIndex, 0))) {
        if (fallback.Behaviour == RollFallbackBehaviour::Reroll) {
            if (const Shared<LootTableEntryData> entry = Reroll(table, random)) return entry;
        } else if (fallback.Behaviour != RollFallbackBehaviour::Reward) {
            Diagnostics::Error(Format("{0}: Invalid fallback behaviour for loot table.", table.ID));
            return nullptr;
        } else if (!fallback.Reward) {
            Diagnostics::Error("Null reward for fallback behaviour of type `Reward`. Please fix. Loot table: " +
                               table.ID);
        } else if (IsEntryValid(fallback.Reward)) {
            return fallback.Reward;
        }
    }
    return nullptr;
}

/// One draw among the valid entries has the odds of drawing until a valid one comes up, and always ends.
Shared<LootTableEntryData> RewardsManager::Reroll(const LootTableData& table, BrantelRandom& random) const {
    LootEntryList candidates = table.Entries;
    // The validity test comes first because it also catches null entries, whose weight could not
    // be read. With weights 10, 30 and 60 and the first invalid, the other two are left with odds
    // of 30 and 60 in 90.
    std::erase_if(candidates, [this](const auto& entry) { return !IsEntryValid(entry) || entry->Weight <= 0; });
    return random.WeightedElement(candidates);
}

Shared<RewardItemData> RewardsManager::GetRewardFromEntry(const LootTableData* table, const LootTableEntryData& entry) {
    return GetSeededRewardFromEntry(table, entry, SharedRandom());
}

Shared<RewardItemData> RewardsManager::GetSeededRewardFromEntry(const LootTableData* table,
                                                                const LootTableEntryData& entry,
                                                                BrantelRandom& random) {
    const Shared<LootTableRewardHandler> handler = GetHandler(entry.Type);
    const Shared<RewardItemData> reward =
        handler ? handler->GetRewardItemData(entry, random) : MakeShared<RewardItemData>();
    // A handler may return null, which is passed on for the callers to skip or report.
    if (reward) reward->Multiplier = GetMultiplier(table, entry);
    return reward;
}

RewardList RewardsManager::GetSeededRewardsFromEntries(const LootTableData& table, const LootEntryList& entries,
                                                       BrantelRandom& random) {
    RewardList rewards;
    for (const Shared<LootTableEntryData>& entry : entries) {
        if (const auto reward = GetSeededRewardFromEntry(&table, *entry, random)) rewards.push_back(reward);
    }
    return rewards;
}

// An entry below the required multiplier keeps its own. Otherwise the rule looks for a chance
// whose `Index` equals the table's roll count: with an entry for 3 at 0.25, a count of 3 raises
// the multiplier when the random value is under 0.25. A count without an entry leaves the
// multiplier alone and draws no random number.
int RewardsManager::GetMultiplier(const LootTableData* table, const LootTableEntryData& entry) {
    if (table == nullptr || !table->MultiplierOverride) return entry.Multiplier;
    const LootTableMultiplierOverrideData& rule = *table->MultiplierOverride;
    if (entry.Multiplier < rule.RequiredMultiplier) return entry.Multiplier;

    const int rollsToday = Profile().LootRolled->NumRolled(table->ID);
    const auto chance = std::ranges::find(rule.OverrideEntries, rollsToday, &MultiplierOverrideEntry::Index);
    const bool isRaised = chance != rule.OverrideEntries.end() && SharedRandom().Value() < chance->ActivationChance;
    return isRaised ? rule.AppliedMultiplier : entry.Multiplier;
}

// The table is returned with the rewards even if its roll gave none, so an empty `Rewards` alone
// does not mean an unknown table.
RewardsManager::Bonus RewardsManager::GetBonusRewards(std::string_view gameModeId, const GameModeReviveData& revive,
                                                      int revivesByAd) {
    const std::string& tableId = ChooseBonusTable(gameModeId, revive, revivesByAd);
    const Shared<LootTableData> table = GameDataManager::Instance().LootTables()->GetLootTableData(tableId);
    return table ? Bonus{GetRewardsFromLootTable(*table), table} : Bonus{};
}

void RewardsManager::ApplyLootTableOverride(const VovezurGameData& gameData, const LootTableOverride& tableOverride) {
    const Shared<LootTableData> table = gameData.LootTables->GetLootTableData(tableOverride.LootTableId);
    if (!table) return;
    // Fewer replacements than entries to replace would read past the end of the replacements.
    if (tableOverride.ToOverrideWith.size() < tableOverride.ToOverride.size()) {
        Diagnostics::Error(Format("Skipped an unusable override of the loot table {0}.", tableOverride.LootTableId));
        return;
    }
    // Edits the table in place, so everyone who shares it sees the change until
    // `ClearLootTableOverride`. Entries are compared by content, and every match is replaced, not
    // just the first. Pairs build on each other: with A to B and then B to C, an A ends up as C.
    for (size_t pair = 0; pair < tableOverride.ToOverride.size(); ++pair) {
        for (size_t index = 0; index < table->Entries.size(); ++index) {
            if (*table->Entries[index] != *tableOverride.ToOverride[pair]) continue;
            // The old entry must be recorded before the next line overwrites it. Holding the table
            // itself lets the clearing restore the very table that was changed.
            _appliedOverrides.push_back({table, table->Entries[index], index});
            table->Entries[index] = tableOverride.ToOverrideWith[pair];
        }
    }
}

void RewardsManager::ClearLootTableOverride() {
    // Last first, since one override may have replaced what another put there: put back in the order recorded, the
    // first override's entry would stay in the table once both events had ended.
    for (; !_appliedOverrides.empty(); _appliedOverrides.pop_back()) {
        // For an A that became B and then C, the records hold A and B. Going backwards puts B back
        // first and then A.
        const AppliedOverride& applied = _appliedOverrides.back();
        applied.table->Entries[applied.index] = applied.replaced;
    }
}

}  // namespace Brantel::Vovezur
