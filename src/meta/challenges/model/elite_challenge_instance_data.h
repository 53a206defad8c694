#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "meta/challenges/milestone_display_data.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct EliteRewardTierData;

/// The elite part of an instance: its tiers, of which at most one is open at a time.
struct EliteChallengeInstanceData {
    /// While participating, opens the highest tier that the score reaches.
    void UpdateEliteChallengeRewards(int64_t score);
    /// Opens a locked tier and locks the other open ones. Nothing opens once a tier is claimed, and a claimed tier is
    /// never locked again.
    bool UnlockEliteReward(int tierIndex);
    int GetUnlockedTierIndex() const;
    Shared<EliteRewardTierData> GetUnlockedTier() const;
    int GetClaimedTierIndex() const;

    std::string Id;
    std::string ReviveHint;
    std::vector<Shared<EliteRewardTierData>> RewardTiers;
    int UnlockingValue = 0;
    bool Unlocked = false;
    bool Participating = false;
    Shared<Vovezur::MilestoneDisplayData> MilestoneDisplayData;
};

}  // namespace Brantel::Vovezur
