#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/models/model_base.h"

namespace Brantel::Vovezur {

struct LootRolledEntry {
    /// The loot table's.
    std::string Id;
    /// The UTC date that the count belongs to.
    DateTime LastUpdateDay;
    int NextRollIndex = 0;
};

/// Counts the boxes opened today, for each loot table. A clock that is set back does not start a new day.
class LootRolledModel final : public ModelBase {
public:
    std::string_view Identifier() const override { return "lootRolled"; }
    std::string_view FileName() const override { return "loot_rolled.json"; }

    int NumRolled(std::string_view lootTableId);
    void IncrementEntry(std::string_view lootTableId);

    std::vector<LootRolledEntry> LootRolledEntries;

private:
    LootRolledEntry& GetOrCreateEntry(std::string_view id);
    LootRolledEntry& UpdateEntryIfRequired(LootRolledEntry& entry);
};

}  // namespace Brantel::Vovezur
