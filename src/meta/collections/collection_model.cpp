#include "meta/collections/collection_model.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/services/app_time.h"
#include "meta/shop/products/product_data.h"
#include "platform/base/describe.h"
#include "profile/models/model_declaration.h"
#include "profile/models/model_migrator.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(CollectionUpgradeState, Locked, Unlocked, Claimed);

DESCRIBE(CollectionItemInstance) {
    FIELD(Id, "id");
    FIELD(Type, "type");
    FIELD(Claimed, "claimed");
    FIELD(LastUpdate, "lastUpdate");
}

DESCRIBE(CollectionUpgradeInstance) {
    FIELD(RewardClaimed, "rewardClaimed");
    FIELD(PerkClaimed, "perkClaimed");
}

DESCRIBE(MeterStateData) {
    FIELD(Claimed);
    FIELD(IsAvailable);
}

DESCRIBE(CollectionInstanceData) {
    FIELD(Id, "id");
    FIELD(Items, "items");
    FIELD(UpgradesState, "upgradesState");
    FIELD(LastUpdate, "lastUpdate");
    FIELD(ClaimedPoints, "claimedPoints");
}

DESCRIBE(CollectionModel) {
    FIELD(CollectionInstances, "collectionsState");
    FIELD(SeasonalCollectionInstances, "seasonalCollectionsState");
    FIELD(MeterLevelClaimed, "meterLevelClaimed");
    FIELD(Viewed, "viewed");
    FIELD(MeterViewed, "meterViewed");
    FIELD(LastUpdate, "lastUpdate");
}

bool CollectionInstanceData::AllItemsClaimed() const {
    return std::ranges::all_of(Items,
                               [](const Shared<CollectionItemInstance>& item) { return !item || item->Claimed; });
}

int CollectionInstanceData::GetTotalItemsClaimed() const {
    return static_cast<int>(
        std::ranges::count_if(Items, [](const Shared<CollectionItemInstance>& item) { return item && item->Claimed; }));
}

bool CollectionInstanceData::IsUpgradePendingToClaim(int level) const {
    if (level < 0 || level >= std::ssize(UpgradesState)) return false;
    return UpgradesState[level] == CollectionUpgradeState::Unlocked;
}

bool CollectionInstanceData::IsCompletedUnclaimed() const {
    return AllItemsClaimed() &&
           std::ranges::find(UpgradesState, CollectionUpgradeState::Unlocked) != UpgradesState.end();
}

bool CollectionInstanceData::IsCompletedAndClaimed() const {
    return AllItemsClaimed() && std::ranges::all_of(UpgradesState, [](CollectionUpgradeState state) {
               return state == CollectionUpgradeState::Claimed;
           });
}

Shared<CollectionInstanceData> CollectionModel::GetById(std::string_view id) const {
    if (const Shared<CollectionInstanceData> seasonal = SeasonalCollectionInstances.GetOrDefault(id)) return seasonal;
    return CollectionInstances.GetOrDefault(id);
}

void CollectionModel::AddCollection(Shared<CollectionInstanceData> instance) {
    const std::string id = instance->Id;
    CollectionInstances.Add(id, std::move(instance));
    NotifyChanges();
}

void CollectionModel::AddSeasonalCollection(Shared<CollectionInstanceData> instance) {
    const std::string id = instance->Id;
    SeasonalCollectionInstances.Add(id, std::move(instance));
    NotifyChanges();
}

void CollectionModel::RemoveCollection(std::string_view id) {
    CollectionInstances.Remove(id);
    SeasonalCollectionInstances.Remove(id);
    NotifyChanges();
}

bool CollectionModel::TryClaimItem(CollectionInstanceData& instance, std::string_view itemId, int increment) {
    const auto item = std::ranges::find_if(
        instance.Items, [itemId](const Shared<CollectionItemInstance>& each) { return each && each->Id == itemId; });
    if (item == instance.Items.end() || (*item)->Claimed) return false;
    (*item)->Claimed = true;
    if (instance.ClaimedPoints) *instance.ClaimedPoints += increment;
    SetLastUpdate();
    return true;
}

void CollectionModel::SetLastUpdate() {
    LastUpdate = AppCore::Time().ClientLocalTime();
    NotifyChanges();
}

void CollectionModel::SetLastUpdate(CollectionItemInstance& item) {
    item.LastUpdate = AppCore::Time().ClientLocalTime();
    NotifyChanges();
}

void CollectionModel::SetUpgradeState(CollectionInstanceData& instance, int level, CollectionUpgradeState state) {
    if (level < 0 || level >= std::ssize(instance.UpgradesState) || instance.UpgradesState[level] == state) return;
    instance.UpgradesState[level] = state;
    SetLastUpdate();
}

void CollectionModel::ClaimUpgrade(CollectionInstanceData& instance, int level) {
    if (level < 0 || level >= std::ssize(instance.UpgradesState)) return;
    if (instance.UpgradesState[level] == CollectionUpgradeState::Claimed) return;
    instance.UpgradesState[level] = CollectionUpgradeState::Claimed;
    if (level + 1 < std::ssize(instance.UpgradesState)) {
        instance.UpgradesState[level + 1] = CollectionUpgradeState::Unlocked;
    }
    SetLastUpdate();
}

int CollectionModel::GetRewardMeterLevel() const {
    const auto first =
        std::ranges::find_if(MeterLevelClaimed, [](const MeterStateData& entry) { return !entry.Claimed; });
    if (first != MeterLevelClaimed.end()) return static_cast<int>(first - MeterLevelClaimed.begin());
    return static_cast<int>(MeterLevelClaimed.size()) - 1;
}

bool CollectionModel::HasClaimedAnyMeter() const {
    return std::ranges::any_of(MeterLevelClaimed, [](const MeterStateData& entry) { return entry.Claimed; });
}

void CollectionModel::ClaimMeterReward(bool isAvailable, int meterCount) {
    const int level = GetRewardMeterLevel();
    // An empty list has no tier to claim: its level, -1, indexes nothing.
    if (level < 0 || level >= std::ssize(MeterLevelClaimed)) return;
    MeterLevelClaimed[level].Claimed = true;
    MeterLevelClaimed[level].IsAvailable = isAvailable;
    // Only while the list is short of the tiers: a list already longer (tiers taken out of the game data) would
    // otherwise grow an entry for a tier that does not exist at each claim.
    if (level == std::ssize(MeterLevelClaimed) - 1 && std::ssize(MeterLevelClaimed) < meterCount) {
        MeterLevelClaimed.push_back({});
    }
    SetLastUpdate();
}

namespace {

CollectionUpgradeState Higher(CollectionUpgradeState a, CollectionUpgradeState b) {
    return static_cast<int>(a) >= static_cast<int>(b) ? a : b;
}

void MergeInstances(CollectionModel::Instances& local, const CollectionModel::Instances& remote) {
    for (const auto& [id, theirs] : remote) {
        if (!theirs) continue;
        Shared<CollectionInstanceData>* found = local.Find(id);
        if (found == nullptr || !*found) {
            local.Set(id, theirs);
            continue;
        }
        CollectionInstanceData& mine = **found;
        // The next processing works the sum out again from the merged claims.
        if (!mine.ClaimedPoints || !theirs->ClaimedPoints) mine.ClaimedPoints.reset();
        if (theirs->LastUpdate < mine.LastUpdate) mine.LastUpdate = theirs->LastUpdate;
        for (const Shared<CollectionItemInstance>& item : mine.Items) {
            if (!item) continue;
            for (const Shared<CollectionItemInstance>& other : theirs->Items) {
                if (other && other->Id == item->Id) item->Claimed = item->Claimed || other->Claimed;
            }
        }
        // A paid claim is kept: each level takes the further of the two states. A remote Unlocked does not replace a
        // local Claimed (nor the reverse), or the level's reward could be claimed and paid a second time.
        if (mine.UpgradesState.size() == theirs->UpgradesState.size()) {
            for (size_t level = 0; level < mine.UpgradesState.size(); ++level) {
                mine.UpgradesState[level] = Higher(mine.UpgradesState[level], theirs->UpgradesState[level]);
            }
        }
    }
}

}  // namespace

void MergeCollections(CollectionModel& local, const CollectionModel& remote) {
    local.Viewed = local.Viewed || remote.Viewed;
    MergeInstances(local.CollectionInstances, remote.CollectionInstances);
    MergeInstances(local.SeasonalCollectionInstances, remote.SeasonalCollectionInstances);
    // Claims on either side stay claimed, for the same reason as the levels: an unclaimed remote tier taking the place
    // of a claimed one would pay that tier twice. A longer list brings the tiers that this one has not reached yet.
    std::vector<MeterStateData>& meter = local.MeterLevelClaimed;
    for (size_t index = 0; index < remote.MeterLevelClaimed.size(); ++index) {
        const MeterStateData& theirs = remote.MeterLevelClaimed[index];
        if (index >= meter.size()) {
            meter.push_back(theirs);
            continue;
        }
        MeterStateData& mine = meter[index];
        mine.Claimed = mine.Claimed || theirs.Claimed;
        mine.IsAvailable = mine.IsAvailable || theirs.IsAvailable;
    }
}

/// A tier as versions 1 and 2 stored it. Version 2 wrote every flag, an unclaimed tier's included, and wrote it true
/// there, its default then.
struct MeterStateDataV1 {
    bool Claimed = false;
    bool IsAvailable = false;
};

/// The model as a stored version before 3 reads it; versions 1 and 2 have the same fields, and each version needs a
/// class of its own since the migrators are found by the class that a file was read as.
template <int Version>
class StoredCollectionModel final : public ModelBase {
public:
    std::string_view Identifier() const override { return CollectionModel::StaticIdentifier; }
    std::string_view FileName() const override { return CollectionModel::FilePath; }

    CollectionModel::Instances CollectionInstances;
    CollectionModel::Instances SeasonalCollectionInstances;
    std::vector<MeterStateDataV1> MeterLevelClaimed;
    bool Viewed = false;
    bool MeterViewed = false;
    DateTime LastUpdate;
};

using CollectionModelV1 = StoredCollectionModel<1>;
using CollectionModelV2 = StoredCollectionModel<2>;

DESCRIBE(MeterStateDataV1) {
    FIELD(Claimed);
    FIELD(IsAvailable);
}

template <int Version>
void DescribeStoredFields(TypeBuilder<StoredCollectionModel<Version>>& type) {
    FIELD(CollectionInstances, "collectionsState");
    FIELD(SeasonalCollectionInstances, "seasonalCollectionsState");
    FIELD(MeterLevelClaimed, "meterLevelClaimed");
    FIELD(Viewed, "viewed");
    FIELD(MeterViewed, "meterViewed");
    FIELD(LastUpdate, "lastUpdate");
}

DESCRIBE(CollectionModelV1) {
    DescribeStoredFields(type);
}

DESCRIBE(CollectionModelV2) {
    DescribeStoredFields(type);
}

namespace {

// An unclaimed tier's flag is dropped: version 2 stored it true, and the merge, which joins the flags of both sides,
// would then show a tier claimed elsewhere with its fallback as having paid the primary reward.
template <class TOld>
Shared<CollectionModel> FromOldForm(const TOld& other) {
    auto model = MakeShared<CollectionModel>();
    model->CollectionInstances = other.CollectionInstances;
    model->SeasonalCollectionInstances = other.SeasonalCollectionInstances;
    for (const MeterStateDataV1& old : other.MeterLevelClaimed) {
        model->MeterLevelClaimed.push_back({.Claimed = old.Claimed, .IsAvailable = old.Claimed && old.IsAvailable});
    }
    model->Viewed = other.Viewed;
    model->MeterViewed = other.MeterViewed;
    model->LastUpdate = other.LastUpdate;
    return model;
}

template <int Version>
class StoredCollectionModelMigrator final : public ModelMigrator<StoredCollectionModel<Version>, CollectionModel> {
    Shared<CollectionModel> MigrateInner(const StoredCollectionModel<Version>& other) override {
        return FromOldForm(other);
    }
};

class CollectionModelMerger final : public ModelMerger<CollectionModel> {
    void MergeInner(CollectionModel& source, const CollectionModel& other, const MergeGameSnapshot&) override {
        MergeCollections(source, other);
    }
};

const ModelDeclaration kCollections(&ProfileModel::Collections, 3, [](ModelRules& rules) {
    rules.Migrator<StoredCollectionModelMigrator<1>>(1);
    rules.Migrator<StoredCollectionModelMigrator<2>>(2);
    rules.Merger<CollectionModelMerger>();
});

}  // namespace
}  // namespace Brantel::Vovezur
