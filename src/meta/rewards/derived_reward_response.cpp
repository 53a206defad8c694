#include "meta/rewards/derived_reward_response.h"

#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/rewards_manager.h"

namespace Brantel::Vovezur {

void DerivedRewardResponse::Add(Shared<RewardDisplayContent> content) {
    // TODO(FlyingSpriteController): if the reward HasFlyingFeedback, lock its counter with SetCurrencyTextLock.
    _rewards.push_back(std::move(content));
}

void DerivedRewardResponse::Dismiss() const {
    // TODO(FlyingSpriteController): unlock the counter of each reward that HasFlyingFeedback.
}

void DerivedRewardResponse::ShowAsRewardView(Listener<> lastViewClosed) const {
    if (!HasEntries()) {
        if (lastViewClosed) lastViewClosed();
        return;
    }
    GetSystem<RewardViewSystem>()->ShowGeneralRewardView(_rewards, std::move(lastViewClosed));
    Dismiss();
}

bool DerivedRewardResponse::TryShowAsFlying(Ref<Transform> spawnPoint, Listener<> done) const {
    return TryShowAsFlying([spawnPoint](const RewardItemData&) { return spawnPoint; }, std::move(done));
}

bool DerivedRewardResponse::TryShowAsFlying([[maybe_unused]] const RewardSpawnGetter& spawnGetter,
                                            Listener<> done) const {
    if (RewardsManager::ContainsNonConsumableReward(_rewards)) {
        ShowAsRewardView(std::move(done));
        return false;
    }
    // TODO(FlyingSpriteController): TriggerFlyingSprite for each reward that HasFlyingFeedback, then
    // TriggerFlyingCurrencyCounters with GetRewardViewDataFromRewards; dismiss only if nothing flew.
    Dismiss();
    if (done) done();
    return true;
}

}  // namespace Brantel::Vovezur
