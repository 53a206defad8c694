#pragma once

#include <string>
#include <string_view>

#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct LootTableData;

/// A kind of box, which opens into one roll of its table.
struct LootBoxData {
    const std::string& JsonKey() const { return ID; }
    Shared<LootTableData> LootTable() const;

    std::string ID;
    /// A text key.
    std::string Name;
    std::string VisualId;
    std::string LootTableId;
};

/// The section "lootboxes".
struct LootBoxDataCollection {
    /// Null for an unknown id.
    Shared<LootBoxData> GetLootBoxData(std::string_view id) const { return LootBoxes.GetOrDefault(id); }
    void RegisterReferences();

    OrderedMap<std::string, Shared<LootBoxData>> LootBoxes;
};

}  // namespace Brantel::Vovezur
