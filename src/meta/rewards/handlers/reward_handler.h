#pragma once

#include "core/random/brantel_random.h"
#include "meta/rewards/loot/loot_table_entry_data.h"
#include "meta/rewards/reward_display_content.h"

namespace Brantel::Vovezur {

/// Knows how one kind of reward reaches its owner. `RewardsManager` holds one of each.
class RewardHandler {
public:
    virtual ~RewardHandler() = default;

    /// Appends what the reward unlocks to `derived`, which may be null.
    virtual void AddRewardToWallet(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin,
                                   RewardDisplayList* derived) = 0;
    /// Whether the game has what the reward's id names. The other two are asked only about such rewards, so that one
    /// naming nothing (a misspelt id, an item that a newer game data dropped) never reaches the player's saved models.
    virtual bool IsRewardKnown(const RewardItemData& /*reward*/) const { return true; }
    /// Whether the player still has a use for it.
    virtual bool IsRewardAvailable(const RewardItemData& /*reward*/) const { return true; }
};

/// The handler of a kind that loot tables can hold.
class LootTableRewardHandler : public RewardHandler {
public:
    virtual Shared<RewardItemData> GetRewardItemData(const LootTableEntryData& entry, BrantelRandom& random) const = 0;
    /// Whether the entry may be rolled now.
    virtual bool IsValid(const LootTableEntryData& /*entry*/) const { return true; }

protected:
    /// `Max` is included.
    static int RollAmount(const LootTableEntryData& entry, BrantelRandom& random) {
        return random.Range(entry.Min, SaturatingCast<int>(int64_t{entry.Max} + 1));
    }
};

}  // namespace Brantel::Vovezur
