#include "meta/challenges/claimable/claimable_entries.h"

#include "meta/rewards/reward_item_data.h"
#include "platform/base/errors.h"

namespace Brantel::Vovezur {
namespace {

int Multiplied(int value, int factor) {
    return SaturatingCast<int>(static_cast<int64_t>(value) * factor);
}

}  // namespace

void ClaimableEntry::TryApplyOptionalMultiplier() {
    if (!MultiplierApplied || AdMultiplier < 1) return;
    MultiplierApplied = false;
    for (const Shared<RewardWithFallback>& reward : Rewards) {
        if (!reward) continue;
        if (reward->Reward) reward->Reward->Value = Multiplied(reward->Reward->Value, AdMultiplier);
        if (reward->FallbackReward) {
            reward->FallbackReward->Value = Multiplied(reward->FallbackReward->Value, AdMultiplier);
        }
    }
}

}  // namespace Brantel::Vovezur
