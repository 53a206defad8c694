#pragma once

#include <string>
#include <vector>

#include "platform/base/shared.h"

namespace Brantel::Vovezur {

enum class LootTableEntryType { None, Currency, Token, Trophy, LootBox, Powerup, SeasonHuntToken };

enum class EntryVisualizationCategory { Common, Uncommon, Rare };

/// One thing that a roll may give.
struct LootTableEntryData {
    /// Ignores the weight and the category.
    bool operator==(const LootTableEntryData& other) const;

    LootTableEntryType Type = LootTableEntryType::None;
    /// For a token, empty means any that the player still needs.
    std::string ID;
    int Weight = 0;
    int Min = 0;
    int Max = 0;
    int Multiplier = 0;
    EntryVisualizationCategory VisualizationCategory = EntryVisualizationCategory::Common;
};

using LootEntryList = std::vector<Shared<LootTableEntryData>>;

}  // namespace Brantel::Vovezur
