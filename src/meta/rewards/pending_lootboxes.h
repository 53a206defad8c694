#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/rewards/reward_origin.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

class VovezurGameData;

struct PendingLootboxItem {
    std::string LootboxID;
    /// Lower numbers come first.
    int Priority = 0;
    RewardOrigin Origin = RewardOrigin::Default;
};

/// Loot boxes that were won and not yet opened, by priority and then in the order won.
struct PendingLootboxes {
    void AddPendingLootBox(std::string id, RewardOrigin origin, int priority);
    void AddPendingLootBox(PendingLootboxItem item);
    std::optional<PendingLootboxItem> PeekNextPendingLootBox() const;
    std::optional<PendingLootboxItem> DequeueLootBox();
    void ClearAll() { UnopenedLootBoxes.clear(); }
    /// Drops the boxes that the game data does not know.
    void CleanInvalid(const VovezurGameData& gameData);

    std::vector<PendingLootboxItem> UnopenedLootBoxes;
};

/// The queue as wallets of versions 1 and 2 hold it.
struct PendingLootboxesV1 {
    std::vector<PendingLootboxItem> UnopenedToList() const;

    OrderedMap<RewardOrigin, std::vector<PendingLootboxItem>> UnopenedLootBoxes;
};

}  // namespace Brantel::Vovezur
