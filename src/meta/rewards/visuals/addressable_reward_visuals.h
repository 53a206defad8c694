#pragma once

#include <functional>

#include "meta/rewards/visuals/item_visual_set.h"
#include "platform/base/described.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

enum class RewardType;

/// The art of a kind of reward, loaded by address.
class AddressableRewardVisuals {
public:
    using Refreshed = std::function<void(RewardType)>;

    virtual ~AddressableRewardVisuals() = default;
    virtual AddressableItemVisualSet* VisualSet() const = 0;

    RewardType Type() const { return _rewardType; }
    /// Says so only once the set has loaded in full.
    void PreloadAssets(Refreshed onDone);
    void CleanupAssets();

private:
    DESCRIBED(AddressableRewardVisuals);

    RewardType _rewardType{};
    Refreshed _onAssetsRefreshedCallback;
};

class AddressableSeasonHuntTokenRewardVisuals final : public AddressableRewardVisuals {
public:
    AddressableItemVisualSet* VisualSet() const override { return _itemVisualSet.Get(); }

private:
    DESCRIBED(AddressableSeasonHuntTokenRewardVisuals);

    Shared<AddressableSeasonHuntTokenVisualSet> _itemVisualSet;
};

}  // namespace Brantel::Vovezur
