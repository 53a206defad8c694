/*
 * Loads and releases the art set that a subclass supplies, and reports the reward type when the
 * set is complete.
 */
#include "meta/rewards/visuals/addressable_reward_visuals.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(AddressableRewardVisuals) {
    FIELD(_rewardType, "rewardType");
}

DESCRIBE(AddressableSeasonHuntTokenRewardVisuals) {
    FIELD(_itemVisualSet, "itemVisualSet");
}

void AddressableRewardVisuals::PreloadAssets(Refreshed onDone) {
    _onAssetsRefreshedCallback = std::move(onDone);
    AddressableItemVisualSet* set = VisualSet();
    if (!set) return;
    set->ReloadAssets([this, set](bool /*success*/) {
        // Completeness is asked of the set itself, not read from the flag. Without a set the
        // callback is never called.
        if (set->IsComplete() && _onAssetsRefreshedCallback) _onAssetsRefreshedCallback(_rewardType);
    });
}

void AddressableRewardVisuals::CleanupAssets() {
    if (AddressableItemVisualSet* set = VisualSet()) set->CleanupAssets();
}

}  // namespace Brantel::Vovezur
