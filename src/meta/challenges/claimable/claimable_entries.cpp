/*
 * Builds meter entries from reward tiers and applies a watched ad's multiplier to their rewards.
 * The tier's fields are copied once, at construction, but Claimable asks the tier itself, so it
 * follows a later change there that the copied Claimed flag does not.
 */
#include "meta/challenges/claimable/claimable_entries.h"

#include "meta/challenges/model/reward_tier_data.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/errors.h"

namespace Brantel::Vovezur {
namespace {

// Saturates: the ad's factor on a large amount would overflow the int, which is undefined and could turn a prize
// negative.
int Multiplied(int value, int factor) {
    return SaturatingCast<int>(static_cast<int64_t>(value) * factor);
}

}  // namespace

void ClaimableEntry::TryApplyOptionalMultiplier() {
    if (!MultiplierApplied || AdMultiplier < 1) return;
    // Cleared before the loop so that a second call changes nothing: with a multiplier of 3, a
    // reward of 50 becomes 150 and stays there.
    MultiplierApplied = false;
    for (const Shared<RewardWithFallback>& reward : Rewards) {
        if (!reward) continue;
        if (reward->Reward) reward->Reward->Value = Multiplied(reward->Reward->Value, AdMultiplier);
        if (reward->FallbackReward) {
            reward->FallbackReward->Value = Multiplied(reward->FallbackReward->Value, AdMultiplier);
        }
    }
}

// The tier must not be null, as it is read at once.
ClaimableChallengeEntry::ClaimableChallengeEntry(Shared<RewardTierData> tier) : _data(std::move(tier)) {
    GroupId = _data->GroupId;
    Rewards = _data->Rewards;
    Requirement = static_cast<float>(_data->RequiredScore);
    Claimed = _data->IsClaimed();
    HasAds = _data->AdRequired;
    AdMultiplier = _data->OptionalMultiplier;
}

bool ClaimableChallengeEntry::Claimable(float) const {
    return _data->IsUnclaimed();
}

ClaimableEliteEntry::ClaimableEliteEntry(const Shared<EliteRewardTierData>& tier)
    : ClaimableChallengeEntry(tier), Label(tier->Label) {}

}  // namespace Brantel::Vovezur
