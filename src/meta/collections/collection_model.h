#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/models/model_base.h"
#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

enum class ProductType;

enum class CollectionUpgradeState { Locked = 0, Unlocked = 1, Claimed = 2 };

/// One item of one collection, as the player has it.
struct CollectionItemInstance {
    std::string Id;
    ProductType Type{};
    bool Claimed = false;
    /// Its creation, then its claim.
    DateTime LastUpdate;
};

/// One tier of the collection meter.
struct MeterStateData {
    bool Claimed = false;
    /// Every primary reward of the tier could be given when it was claimed, so no fallback was.
    bool IsAvailable = false;
};

/// What of one upgrade level has been taken. Declared with the collection records; the model holds none.
struct CollectionUpgradeInstance {
    bool RewardClaimed = false;
    bool PerkClaimed = false;
};

/// The player's state of one collection: one item state for each of its items, one state for each upgrade level.
struct CollectionInstanceData {
    bool AllItemsClaimed() const;
    int GetTotalItemsClaimed() const;
    bool IsUpgradePendingToClaim(int level) const;
    /// All items claimed and a level waiting to be claimed.
    bool IsCompletedUnclaimed() const;
    bool IsCompletedAndClaimed() const;

    std::string Id;
    std::vector<Shared<CollectionItemInstance>> Items;
    std::vector<CollectionUpgradeState> UpgradesState;
    DateTime LastUpdate;
    /// Unset: to be worked out again.
    std::optional<int> ClaimedPoints;
};

/// The player's collections, regular and seasonal, and the collection meter.
class CollectionModel final : public ModelBase {
public:
    using Instances = OrderedMap<std::string, Shared<CollectionInstanceData>>;

    static constexpr std::string_view StaticIdentifier = "collections";
    static constexpr std::string_view FilePath = "collections.json";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    /// The seasonal one first; null for an unknown id.
    Shared<CollectionInstanceData> GetById(std::string_view id) const;
    /// Throws for an id that is there already.
    void AddCollection(Shared<CollectionInstanceData> instance);
    void AddSeasonalCollection(Shared<CollectionInstanceData> instance);
    void RemoveCollection(std::string_view id);
    /// False, changing nothing, for an unknown or claimed item.
    bool TryClaimItem(CollectionInstanceData& instance, std::string_view itemId, int increment);
    void SetLastUpdate();
    void SetLastUpdate(CollectionItemInstance& item);
    void SetUpgradeState(CollectionInstanceData& instance, int level, CollectionUpgradeState state);
    /// Also unlocks the next level.
    void ClaimUpgrade(CollectionInstanceData& instance, int level);
    /// The first unclaimed meter entry; the last when all are; -1 for none.
    int GetRewardMeterLevel() const;
    bool HasClaimedAnyMeter() const;
    /// Marks the entry of `GetRewardMeterLevel`, and opens the next while there are tiers left.
    void ClaimMeterReward(bool isAvailable, int meterCount);

    Instances CollectionInstances;
    Instances SeasonalCollectionInstances;
    std::vector<MeterStateData> MeterLevelClaimed;
    bool Viewed = false;
    bool MeterViewed = false;
    DateTime LastUpdate;
};

/// The cloud's copy into the local one, which keeps the result. Claims are never lost on either side, and a claimed
/// tier keeps what the side that claimed it gave.
void MergeCollections(CollectionModel& local, const CollectionModel& remote);

}  // namespace Brantel::Vovezur
