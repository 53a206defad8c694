/*
 * Binds reward tiers to JSON and copies their rewards for use outside the game data. The checks on
 * the fields demand a required score of at least 1 and at least one reward.
 */
#include "meta/challenges/data/reward_tier.h"

#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/required_attribute.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(RewardTier) {
    FIELD(RequiredScore, "requiredScore", kRequired, kForceSerialize, MinimumValueAttribute(1));
    FIELD(AdRequired, "adRequired");
    FIELD(OptionalMultiplier, "optionalMultiplier");
    FIELD(GroupId, "groupId");
    FIELD(IsUnique, "isUnique");
    FIELD(Rewards, "rewards", kRequired, kForceSerialize, ArrayMinItemsAttribute(1));
}

DESCRIBE(EliteRewardTier) {
    FIELD(Label, "label", kRequired, kForceSerialize);
}

// Null entries are dropped, so positions may shift: a list of A, null, B gives two copies, with B
// at index 1. A reward or fallback that is missing stays null in the copy.
RewardWithFallbackList RewardTier::RewardsAsClone() const {
    RewardWithFallbackList copies;
    copies.reserve(Rewards.size());
    for (const Shared<RewardWithFallback>& entry : Rewards) {
        if (!entry) continue;
        auto copy = MakeShared<RewardWithFallback>();
        if (entry->Reward) copy->Reward = entry->Reward->Clone();
        if (entry->FallbackReward) copy->FallbackReward = entry->FallbackReward->Clone();
        copies.push_back(std::move(copy));
    }
    return copies;
}

}  // namespace Brantel::Vovezur
