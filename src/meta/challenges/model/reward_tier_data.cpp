/*
 * Applies the optional multiplier to a tier's rewards, marks rewards as claimed and compares
 * tiers; null rewards are skipped.
 */
#include "meta/challenges/model/reward_tier_data.h"

#include "meta/rewards/reward_item_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

// The quoted keys belong to the stored format, mixed capitals included.
DESCRIBE(RewardTierData) {
    FIELD(State, "State");
    FIELD(RequiredScore, "RequiredScore");
    FIELD(OriginalRequiredScore, "OriginalRequiredScore");
    FIELD(AdRequired, "AdRequired");
    FIELD(OptionalMultiplier, "optionalMultiplier");
    FIELD(ClaimedWithOptionalMultiplier, "claimedWithOptionalMultiplier");
    FIELD(GroupId, "GroupId");
    FIELD(Rewards, "Rewards");
    FIELD(IsUnique, "isUnique");
}

DESCRIBE(EliteRewardTierData) {
    FIELD(Label, "Label");
}

namespace {

void MultiplyValue(const Shared<RewardItemData>& reward, int factor) {
    if (reward) reward->Value *= factor;
}

}  // namespace

// Changes the values in place, so it must run once per claim: a reward of 10 with a multiplier of
// 3 becomes 30, and a second call would make it 90.
void RewardTierData::ApplyOptionalMultiplier() {
    if (!ClaimedWithOptionalMultiplier || OptionalMultiplier <= 0) return;
    for (const Shared<RewardWithFallback>& entry : Rewards) {
        if (!entry) continue;
        MultiplyValue(entry->Reward, OptionalMultiplier);
        // The fallback is scaled as well, so the multiplier holds whichever of the two is granted.
        MultiplyValue(entry->FallbackReward, OptionalMultiplier);
    }
}

bool RewardTierData::SetClaimedRewards(const RewardList& rewards) {
    for (const Shared<RewardItemData>& reward : rewards) {
        if (reward) reward->Claimed = true;
    }
    // Reports whether the list had entries, not whether a flag changed.
    return !rewards.empty();
}

bool RewardTierData::Equals(const RewardTierData& other) const {
    // State is left out, so progress does not make two tiers differ.
    if (RequiredScore != other.RequiredScore || AdRequired != other.AdRequired ||
        OptionalMultiplier != other.OptionalMultiplier || GroupId != other.GroupId || IsUnique != other.IsUnique) {
        return false;
    }
    if (Rewards.size() < other.Rewards.size()) return false;
    for (size_t i = 0; i < other.Rewards.size(); ++i) {
        if (Rewards[i] != other.Rewards[i]) return false;
    }
    return true;
}

}  // namespace Brantel::Vovezur
