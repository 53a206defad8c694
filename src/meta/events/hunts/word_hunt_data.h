#pragma once

#include <string>
#include <vector>

#include "meta/rewards/reward_item_data.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct TimeSlotData;

/// The word hunt's game data: a daily time slot whose occurrence picks the word, and the streak's rewards.
struct WordHuntData {
    /// Null for a slot that the scheduler does not know.
    Shared<TimeSlotData> TimeSlot() const;

    std::string TimeSlotId;
    /// The occurrence of the slot, modulo their number, picks the word.
    std::vector<std::string> Words;
    /// The reward of streak day 1, 2, 3...; the last one serves every later day.
    std::vector<Shared<RewardItemData>> RewardProgression;
};

}  // namespace Brantel::Vovezur
