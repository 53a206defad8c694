#pragma once

#include <string>

#include "meta/rewards/reward_origin.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct RewardItemData;

/// The payload of `Game_StateBoxOpened`.
struct BoxOpenedEventData {
    std::string Id;
    /// That of the grant which opened it.
    RewardOrigin Origin = RewardOrigin::Default;
    Shared<RewardItemData> Reward;
};

/// A loot box that a feature hands out to be queued, with its place in the queue.
struct RewardedLootboxItem {
    std::string LootboxID;
    /// Lower numbers come first.
    int Priority = 0;
    RewardOrigin Origin = RewardOrigin::Default;
};

}  // namespace Brantel::Vovezur
