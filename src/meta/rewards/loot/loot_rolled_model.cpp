/*
 * Keeps a count of rolls for each loot table that starts again at 0 on a new UTC day. Both public
 * calls go through `GetOrCreateEntry` and then `UpdateEntryIfRequired`, so a stale count is reset
 * before it is read or raised. Merely asking for a count can therefore change the model and
 * notify. Saved copies are merged table by table, and a patch removes entries with an empty or
 * repeated id.
 */
#include "meta/rewards/loot/loot_rolled_model.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/services/app_time.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {

DESCRIBE(LootRolledEntry) {
    FIELD(Id, "id");
    FIELD(LastUpdateDay, "lastUpdateDay");
    FIELD(NextRollIndex, "nextRolledIndex");
}

DESCRIBE(LootRolledModel) {
    FIELD(LootRolledEntries, "entries");
}

namespace {

/// The later day wins; on the same day, the local count. The tables that only the other knows follow, in its order.
class LootRolledMerger final : public ModelMerger<LootRolledModel> {
    void MergeInner(LootRolledModel& source, const LootRolledModel& other, const MergeGameSnapshot&) override {
        std::vector<LootRolledEntry> added;
        for (const LootRolledEntry& theirs : other.LootRolledEntries) {
            const auto mine = std::ranges::find(source.LootRolledEntries, theirs.Id, &LootRolledEntry::Id);
            if (mine == source.LootRolledEntries.end()) {
                added.push_back(theirs);
            } else if (theirs.LastUpdateDay > mine->LastUpdateDay) {
                // Day and count move together, because a count belongs to its day: local day 5
                // with count 3 against day 6 with count 1 becomes day 6 with count 1, not 4.
                mine->LastUpdateDay = theirs.LastUpdateDay;
                mine->NextRollIndex = theirs.NextRollIndex;
            }
        }
        source.LootRolledEntries.insert(source.LootRolledEntries.end(), added.begin(), added.end());
    }
};

/// Keeps the first entry of each id.
class LootRolledModelPatch final : public ModelPatcher<LootRolledModel> {
    void ApplyPatchesInner(LootRolledModel& model) override {
        OrderedSet<std::string> ids;
        std::erase_if(model.LootRolledEntries,
                      [&](const LootRolledEntry& entry) { return entry.Id.empty() || !ids.Add(entry.Id); });
    }
};

const ModelDeclaration kLootRolled(&ProfileModel::LootRolled, 1, [](ModelRules& rules) {
    rules.Merger<LootRolledMerger>();
    rules.Patch<LootRolledModelPatch>();
});

}  // namespace

int LootRolledModel::NumRolled(std::string_view lootTableId) {
    return UpdateEntryIfRequired(GetOrCreateEntry(lootTableId)).NextRollIndex;
}

void LootRolledModel::IncrementEntry(std::string_view lootTableId) {
    LootRolledEntry& entry = UpdateEntryIfRequired(GetOrCreateEntry(lootTableId));
    // The sum is made in 64 bits and clamped, so a count at the top of int stays there.
    entry.NextRollIndex = SaturatingCast<int>(int64_t{entry.NextRollIndex} + 1);
    NotifyChanges();
}

// The reference points into the vector, so it holds only until another entry is added or removed.
LootRolledEntry& LootRolledModel::GetOrCreateEntry(std::string_view id) {
    const auto entry = std::ranges::find(LootRolledEntries, id, &LootRolledEntry::Id);
    if (entry != LootRolledEntries.end()) return *entry;
    LootRolledEntries.push_back({std::string(id), AppCore::Time().ClientUTCToday(), 0});
    NotifyChanges();
    return LootRolledEntries.back();
}

LootRolledEntry& LootRolledModel::UpdateEntryIfRequired(LootRolledEntry& entry) {
    const DateTime today = AppCore::Time().ClientUTCToday();
    // An entry of day 10 with count 4 gives 0 on day 11, but still 4 if the clock goes back to day
    // 9.
    if (entry.LastUpdateDay < today) {
        entry.LastUpdateDay = today;
        entry.NextRollIndex = 0;
        NotifyChanges();
    }
    return entry;
}

}  // namespace Brantel::Vovezur
