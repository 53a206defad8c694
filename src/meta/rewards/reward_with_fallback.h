#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/rewards/reward_item_data.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

/// A reward that may have lost its sense by the time it is claimed. See `RewardsManager::GetAvailableReward`.
struct RewardWithFallback {
    std::string ToString() const;

    Shared<RewardItemData> Reward;
    /// Without one, the global fallback of the reward's type counts.
    Shared<RewardItemData> FallbackReward;
    /// The id of a time slot, outside which the reward falls back.
    std::string TimeSlot;
};

using RewardWithFallbackList = std::vector<Shared<RewardWithFallback>>;

enum class GlobalFallbackRewardType {
    Flat,
    /// The amount is for each unit of the reward that falls back.
    Ratio,
};

struct GlobalFallbackReward {
    GlobalFallbackRewardType Type = GlobalFallbackRewardType::Flat;
    float Amount = 0;
    Shared<RewardItemData> Reward;
};

/// What the rewards of one type fall back to.
struct GlobalFallbackEntry {
    Shared<GlobalFallbackReward> Default;
    /// By reward id.
    OrderedMap<std::string, Shared<GlobalFallbackReward>> CustomIds;
};

/// A step of a challenge, quest or meter, whose rewards are claimed together.
class IRewardedGroupTier {
public:
    virtual ~IRewardedGroupTier() = default;
    virtual bool IsUnclaimed() const = 0;
    virtual bool IsInGroup(int groupId) const = 0;
    virtual RewardWithFallbackList GetRewards() const = 0;
};

}  // namespace Brantel::Vovezur
