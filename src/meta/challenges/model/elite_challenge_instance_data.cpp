/*
 * Decides which elite tier is open. A score update picks the highest tier reached and hands it to
 * UnlockEliteReward, which alone changes tier states and keeps at most one tier open; the index
 * lookups find the open or claimed tier by scanning those states and return -1 for none.
 */
#include "meta/challenges/model/elite_challenge_instance_data.h"

#include "meta/challenges/model/reward_tier_data.h"
#include "meta/rewards/reward_state.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(EliteChallengeInstanceData) {
    FIELD(Id, "id");
    FIELD(ReviveHint, "reviveHint");
    FIELD(RewardTiers, "rewardTiers");
    FIELD(UnlockingValue, "unlockingValue");
    FIELD(Unlocked, "unlocked");
    FIELD(Participating, "participating");
    FIELD(MilestoneDisplayData, "milestoneDisplayData");
}

void EliteChallengeInstanceData::UpdateEliteChallengeRewards(int64_t score) {
    if (!Participating) return;
    // Scans from the end, so tiers must be ordered by rising RequiredScore. With tiers at 100, 200
    // and 300, a score of 250 opens the second; a later update with 150 opens the first and locks
    // the second.
    for (int index = static_cast<int>(RewardTiers.size()) - 1; index >= 0; --index) {
        if (RewardTiers[index] && RewardTiers[index]->RequiredScore <= score) {
            UnlockEliteReward(index);
            return;
        }
    }
}

bool EliteChallengeInstanceData::UnlockEliteReward(int tierIndex) {
    if (tierIndex < 0 || tierIndex >= static_cast<int>(RewardTiers.size()) || !RewardTiers[tierIndex]) return false;
    // A tier already open returns false too, so repeated updates change nothing.
    if (RewardTiers[tierIndex]->State != RewardState::Locked) return false;
    // One elite tier pays: once it is claimed no other opens, or a later, higher score would pay a second one.
    if (GetClaimedTierIndex() >= 0) return false;
    for (int index = 0; index < static_cast<int>(RewardTiers.size()); ++index) {
        const Shared<EliteRewardTierData>& tier = RewardTiers[index];
        if (!tier) continue;
        tier->State = index == tierIndex ? RewardState::Unclaimed : RewardState::Locked;
    }
    return true;
}

int EliteChallengeInstanceData::GetUnlockedTierIndex() const {
    for (int index = 0; index < static_cast<int>(RewardTiers.size()); ++index) {
        if (RewardTiers[index] && RewardTiers[index]->State == RewardState::Unclaimed) return index;
    }
    return -1;
}

Shared<EliteRewardTierData> EliteChallengeInstanceData::GetUnlockedTier() const {
    const int index = GetUnlockedTierIndex();
    // Tests the index first, since -1 must not reach the vector.
    return index < 0 ? nullptr : RewardTiers[index];
}

int EliteChallengeInstanceData::GetClaimedTierIndex() const {
    for (int index = 0; index < static_cast<int>(RewardTiers.size()); ++index) {
        if (RewardTiers[index] && RewardTiers[index]->State == RewardState::Claimed) return index;
    }
    return -1;
}

}  // namespace Brantel::Vovezur
