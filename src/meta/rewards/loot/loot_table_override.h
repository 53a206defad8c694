#pragma once

#include <string>

#include "meta/rewards/loot/loot_table_entry_data.h"

namespace Brantel::Vovezur {

/// A live event's swap of entries, paired by position.
struct LootTableOverride {
    std::string LootTableId;
    LootEntryList ToOverride;
    LootEntryList ToOverrideWith;
};

}  // namespace Brantel::Vovezur
