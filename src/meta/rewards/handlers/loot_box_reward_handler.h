#pragma once

#include "meta/rewards/handlers/reward_handler.h"

namespace Brantel::Vovezur {

/// Queues one unopened box in the wallet, whatever the reward's value.
class LootBoxRewardHandler final : public LootTableRewardHandler {
public:
    void AddRewardToWallet(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin,
                           RewardDisplayList* derived) override;
    bool IsRewardKnown(const RewardItemData& reward) const override;
    Shared<RewardItemData> GetRewardItemData(const LootTableEntryData& entry, BrantelRandom& random) const override;
};

}  // namespace Brantel::Vovezur
