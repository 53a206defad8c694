#pragma once

#include <string>

#include "meta/rewards/reward_with_fallback.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// One reward tier of a set entry. Its rewards belong to the game data: an instance takes `RewardsAsClone`.
struct RewardTier {
    virtual ~RewardTier() = default;

    /// Fresh copies of the rewards and fallbacks, with no time slot.
    RewardWithFallbackList RewardsAsClone() const;

    /// Before the player's multiplier scales it.
    int RequiredScore = 0;
    bool AdRequired = false;
    /// With `AdRequired`: above 0 the ad is optional and multiplies the rewards; 0 makes it compulsory.
    int OptionalMultiplier = 0;
    /// The stage, from 0.
    int GroupId = 0;
    bool IsUnique = false;
    RewardWithFallbackList Rewards;
};

struct EliteRewardTier : RewardTier {
    std::string Label;
};

}  // namespace Brantel::Vovezur
