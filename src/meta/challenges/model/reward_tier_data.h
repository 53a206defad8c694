#pragma once

#include <string>

#include "meta/rewards/reward_state.h"
#include "meta/rewards/reward_with_fallback.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// The player's state of one reward tier, with its own copies of the rewards.
struct RewardTierData : IRewardedGroupTier {
    bool MustWatchAdToClaim() const { return AdRequired && OptionalMultiplier == 0; }
    bool HasOptionalAd() const { return AdRequired && OptionalMultiplier > 0; }
    bool IsUnclaimed() const override {
        return State == RewardState::Unclaimed || State == RewardState::Unclaimed_AdSeen;
    }
    bool IsUnclaimedExclusive() const { return State == RewardState::Unclaimed; }
    bool IsNonAdsUnclaimed() const { return State == RewardState::Unclaimed && !MustWatchAdToClaim(); }
    bool IsClaimed() const { return State == RewardState::Claimed; }
    /// -1 is every group.
    bool IsInGroup(int groupId) const override { return groupId == -1 || groupId == GroupId; }
    RewardWithFallbackList GetRewards() const override { return Rewards; }
    /// With the optional ad watched, multiplies every reward and fallback. Each call multiplies again.
    void ApplyOptionalMultiplier();
    /// Marks the rewards claimed; true when there was one.
    bool SetClaimedRewards(const RewardList& rewards);
    bool Equals(const RewardTierData& other) const;

    RewardState State = RewardState::Locked;
    /// After the player's multiplier scaled it.
    int RequiredScore = 0;
    int OriginalRequiredScore = 0;
    bool AdRequired = false;
    int OptionalMultiplier = 0;
    bool ClaimedWithOptionalMultiplier = false;
    int GroupId = 0;
    RewardWithFallbackList Rewards;
    bool IsUnique = false;
};

struct EliteRewardTierData : RewardTierData {
    std::string Label;
};

}  // namespace Brantel::Vovezur
