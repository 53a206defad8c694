#pragma once

#include <string>
#include <vector>

#include "meta/rewards/reward_item_data.h"
#include "meta/shop/wallet/currency.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// Characters that a live event can hunt, in order. An empty entry is a place for the next filler character.
struct CharacterSetData {
    const std::string& JsonKey() const { return ID; }

    std::string ID;
    std::vector<std::string> Characters;
};

/// What a live event's occurrence carries under "characterSetSelection": the set to hunt, and where in the filler
/// characters its empty places start.
struct CharacterSetSelectionData {
    std::string Set;
    int Index = 0;
};

/// The character hunt's game data.
struct CharacterHuntData {
    std::vector<Shared<CharacterSetData>> Sets;
    Shared<CharacterSetData> FillerSet;
    /// For each completed character.
    Shared<RewardItemData> Reward;
    /// Of skipping the current character.
    Currency SkipCost;
};

}  // namespace Brantel::Vovezur
