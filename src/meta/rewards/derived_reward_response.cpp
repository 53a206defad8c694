#include "meta/rewards/derived_reward_response.h"

#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/widgets/flying_sprite_controller.h"
#include "platform/scene/transform.h"
#include "ui/ui_manager.h"

namespace Brantel::Vovezur {

namespace {

/// Null before the shared scene is up, and in tests without one.
Ref<FlyingSpriteController> FlyingSprites() {
    const Ref<UIManager> ui = UIManager::Instance();
    return ui ? ui->FlyingSprite() : nullptr;
}

void LockCounter(const RewardDisplayContent& content, bool locked) {
    const Ref<FlyingSpriteController> sprites = FlyingSprites();
    if (sprites && content.RewardItemData && content.RewardItemData->HasFlyingFeedback()) {
        sprites->SetCurrencyTextLock(*content.RewardItemData, locked);
    }
}

}  // namespace

void DerivedRewardResponse::Add(Shared<RewardDisplayContent> content) {
    if (content) LockCounter(*content, true);
    _rewards.push_back(std::move(content));
}

void DerivedRewardResponse::Dismiss() const {
    for (const auto& content : _rewards) {
        if (content) LockCounter(*content, false);
    }
}

void DerivedRewardResponse::ShowAsRewardView(Listener<> lastViewClosed) const {
    // Also with nothing to show: the view closes at once and still announces its last reward, which a popup that waits
    // to close on it needs. The counters beneath the view hold their amounts until it closes: a box's prize must not
    // show on the screen behind it, as the view opens, before the view has revealed it.
    GetSystem<RewardViewSystem>()->ShowGeneralRewardView(
        _rewards, [response = *this, lastViewClosed = std::move(lastViewClosed)] {
            response.Dismiss();
            if (lastViewClosed) lastViewClosed();
        });
}

bool DerivedRewardResponse::TryShowAsFlying(Ref<Transform> spawnPoint, Listener<> done) const {
    return TryShowAsFlying([spawnPoint](const RewardItemData&) { return spawnPoint; }, std::move(done));
}

bool DerivedRewardResponse::TryShowAsFlying(const RewardSpawnGetter& spawnGetter, Listener<> done) const {
    if (RewardsManager::ContainsNonConsumableReward(_rewards)) {
        ShowAsRewardView(std::move(done));
        return false;
    }
    const Ref<FlyingSpriteController> sprites = FlyingSprites();
    std::vector<Vector3> positions;
    bool flew = false;
    for (const auto& content : _rewards) {
        const Shared<RewardItemData> reward = content ? content->RewardItemData : nullptr;
        if (!reward || !reward->HasFlyingFeedback()) continue;
        const Ref<Transform> start = spawnGetter(*reward);
        if (start) positions.push_back(start->Position());
        const int before = sprites ? sprites->OperationCount() : 0;
        if (sprites) {
            sprites->TriggerFlyingSprite(*reward, start);
            flew = true;
        }
        // A counter that icons land on unlocks itself when it has counted up; the others are let go here. Locked by
        // `Add` and never landed on, such a counter would go on showing the old amount, since nobody dismisses a
        // response that was flown.
        if (!sprites || sprites->OperationCount() == before) LockCounter(*content, false);
    }
    if (flew) TriggerFlyingCurrencyCounters(positions);
    // Also when nothing flew, so that a caller that waits for it goes on.
    if (done) done();
    return true;
}

void DerivedRewardResponse::TriggerFlyingCurrencyCounters(const std::vector<Vector3>& startPositions) const {
    const Ref<FlyingSpriteController> sprites = FlyingSprites();
    if (!sprites || startPositions.empty()) return;
    Vector3 middle{0};
    for (const Vector3& position : startPositions)
        middle += position;
    sprites->TriggerCurrencyCounter(GetRewardViewDataFromRewards(), middle / static_cast<float>(startPositions.size()));
}

std::vector<FlyingRewardViewData> DerivedRewardResponse::GetRewardViewDataFromRewards() const {
    std::vector<FlyingRewardViewData> data;
    for (const auto& content : _rewards) {
        if (!content || !content->RewardItemData) continue;
        const RewardItemData& reward = *content->RewardItemData;
        data.push_back({reward.Type, reward.GetCurrencyType(), reward.Value});
    }
    return data;
}

}  // namespace Brantel::Vovezur
