#pragma once

#include <functional>
#include <vector>

#include "meta/rewards/reward_display_content.h"
#include "platform/base/event.h"
#include "platform/base/maths.h"

namespace Brantel {
class Transform;
}

namespace Brantel::Vovezur {

struct FlyingRewardViewData;

/// Where on the screen a reward's sprite sets off.
using RewardSpawnGetter = std::function<Ref<Transform>(const RewardItemData&)>;

/// All that a grant gave, in order. It holds the currency counters still, so it must be shown, flown or dismissed.
class [[nodiscard]] DerivedRewardResponse {
public:
    bool HasEntries() const { return !_rewards.empty(); }
    const RewardDisplayList& Entries() const { return _rewards; }
    void Add(Shared<RewardDisplayContent> content);

    void Dismiss() const;
    /// With no entries it shows nothing, and calls back at once.
    void ShowAsRewardView(Listener<> lastViewClosed = nullptr) const;
    /// With a reward that is not consumable, shows the reward view instead and returns false. `done` runs either way.
    bool TryShowAsFlying(Ref<Transform> spawnPoint, Listener<> done = nullptr) const;
    bool TryShowAsFlying(const RewardSpawnGetter& spawnGetter, Listener<> done = nullptr) const;
    /// Raises the panel of plus-amounts at the middle of these points.
    void TriggerFlyingCurrencyCounters(const std::vector<Vector3>& startPositions) const;
    std::vector<FlyingRewardViewData> GetRewardViewDataFromRewards() const;

private:
    RewardDisplayList _rewards;
};

}  // namespace Brantel::Vovezur
