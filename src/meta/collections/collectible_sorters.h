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

    static constexpr CollectibleSortPriority DefaultSortingPriorities[] = {
        CollectibleSortPriority::Unclaimed, CollectibleSortPriority::InProgress, CollectibleSortPriority::Empty,
        CollectibleSortPriority::Completed};

    /// The manager's cached list, sorted in place.
    std::vector<Shared<CollectionInstanceData>>* SortedItems();
    std::vector<Shared<CollectionInstanceData>>* AllItems() { return SortedItems(); }
    void UpdateSorting(bool notify);
    void HandleProgressUpdate() { UpdateSorting(true); }
    void Clear() override;
    /// Negative puts `a` first.
    int SortByPriority(const CollectionInstanceData& a, const CollectionInstanceData& b) const;

    /// The order of the criteria in use.
    std::vector<CollectibleSortPriority> Priorities{std::begin(DefaultSortingPriorities),
                                                    std::end(DefaultSortingPriorities)};
};

/// The items of the season crew: claimable first, then those not owned, then the claimed; newest first within each.
/// It reorders the stored state itself.
class SeasonalCollectiblePrioritySorter final : public ICollectiblePrioritySorter {
public:
    SeasonalCollectiblePrioritySorter();
    ~SeasonalCollectiblePrioritySorter() override { Clear(); }

    static constexpr CollectibleItemSortPriority DefaultSortingPriorities[] = {CollectibleItemSortPriority::Claimable,
                                                                               CollectibleItemSortPriority::NotOwned,
                                                                               CollectibleItemSortPriority::Claimed};

    /// Null without an active season crew.
    std::vector<Shared<CollectionItemInstance>>* SortedItems();
    std::vector<Shared<CollectionItemInstance>>* AllItems() { return SortedItems(); }
    void UpdateSorting(bool notify);
    void HandleProgressUpdate() { UpdateSorting(true); }
    void Clear() override;
    int SortByPriority(const CollectionItemInstance& a, const CollectionItemInstance& b) const;

    /// The order of the criteria in use.
    std::vector<CollectibleItemSortPriority> Priorities{std::begin(DefaultSortingPriorities),
                                                        std::end(DefaultSortingPriorities)};
};

}  // namespace Brantel::Vovezur
