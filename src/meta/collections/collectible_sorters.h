#pragma once

#include <functional>
#include <vector>

#include "meta/collections/collection_model.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

enum class CollectibleSortPriority { Unclaimed = 0, InProgress = 1, Empty = 2, Completed = 3 };
enum class CollectibleItemSortPriority { Claimable = 0, NotOwned = 1, Claimed = 2 };

/// Orders the collections manager's own list again whenever the collections make progress.
class ICollectiblePrioritySorter : public Object {
public:
    Event<> OnPriorityUpdate;
    virtual void Clear() = 0;
};

/// The active regular collections: ready upgrades last among them, then by items waiting, empty ones before the rest,
/// completed ones last.
class CollectiblePrioritySorter final : public ICollectiblePrioritySorter {
public:
    CollectiblePrioritySorter();
    ~CollectiblePrioritySorter() override { Clear(); }

    /// The manager's cached list, sorted in place.
    std::vector<Shared<CollectionInstanceData>>* SortedItems();
    void UpdateSorting(bool notify);
    void Clear() override;
    /// Negative puts `a` first.
    int SortByPriority(const CollectionInstanceData& a, const CollectionInstanceData& b) const;

    std::vector<CollectibleSortPriority> Priorities{CollectibleSortPriority::Unclaimed,
                                                    CollectibleSortPriority::InProgress, CollectibleSortPriority::Empty,
                                                    CollectibleSortPriority::Completed};
};

/// The items of the season crew: claimable first, then those not owned, then the claimed; newest first within each.
/// It reorders the stored state itself.
class SeasonalCollectiblePrioritySorter final : public ICollectiblePrioritySorter {
public:
    SeasonalCollectiblePrioritySorter();
    ~SeasonalCollectiblePrioritySorter() override { Clear(); }

    /// Null without an active season crew.
    std::vector<Shared<CollectionItemInstance>>* SortedItems();
    void UpdateSorting(bool notify);
    void Clear() override;
    int SortByPriority(const CollectionItemInstance& a, const CollectionItemInstance& b) const;

    std::vector<CollectibleItemSortPriority> Priorities{CollectibleItemSortPriority::Claimable,
                                                        CollectibleItemSortPriority::NotOwned,
                                                        CollectibleItemSortPriority::Claimed};
};

}  // namespace Brantel::Vovezur
