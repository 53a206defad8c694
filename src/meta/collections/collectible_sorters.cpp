/*
 * Keeps two lists in priority order by sorting the collections' stored data in place, so no
 * separate sorted copy exists. Each sorter subscribes to the manager's progress event and sorts
 * once silently on construction. Later progress events sort again and then raise OnPriorityUpdate.
 * The comparison walks a configurable list of criteria, and the first one that tells two entries
 * apart decides.
 */
#include "meta/collections/collectible_sorters.h"

#include <algorithm>

#include "app/app_managers.h"
#include "meta/collections/collections_manager.h"

namespace Brantel::Vovezur {
namespace {

CollectionsManager& Manager() {
    return AppManagers::Collections();
}

/// -1 when only `a` holds, 1 when only `b` does.
int Before(bool a, bool b) {
    // Equal flags give 0, which lets the caller go on to a tie-break or the next criterion.
    // Negating the result puts the holder last instead.
    return a == b ? 0 : (a ? -1 : 1);
}

int LaterFirst(DateTime a, DateTime b) {
    return a == b ? 0 : (a > b ? -1 : 1);
}

}  // namespace

CollectiblePrioritySorter::CollectiblePrioritySorter() {
    Manager().OnProgressUpdated.Add(this, &CollectiblePrioritySorter::HandleProgressUpdate);
    // Priorities already holds its defaults here, because member initializers run before the
    // constructor body. Nobody can have subscribed to OnPriorityUpdate yet, so no notice is sent.
    UpdateSorting(false);
}

std::vector<Shared<CollectionInstanceData>>* CollectiblePrioritySorter::SortedItems() {
    // Dropping const gives the sort write access to the manager's own list, so whoever reads that
    // list sees the new order.
    return const_cast<std::vector<Shared<CollectionInstanceData>>*>(&Manager().GetActiveCollections());
}

int CollectiblePrioritySorter::SortByPriority(const CollectionInstanceData& a, const CollectionInstanceData& b) const {
    const CollectionsManager& manager = Manager();
    for (const CollectibleSortPriority priority : Priorities) {
        int result = 0;
        switch (priority) {
            case CollectibleSortPriority::Unclaimed:
                // A collection with its upgrade ready goes after one without.
                result = -Before(a.IsCompletedUnclaimed(), b.IsCompletedUnclaimed());
                // A zero result means both flags match, so testing `a` alone proves that both are
                // ready before their dates are compared.
                if (result == 0 && a.IsCompletedUnclaimed()) result = LaterFirst(a.LastUpdate, b.LastUpdate);
                break;
            case CollectibleSortPriority::InProgress:
                // More waiting items come first: with 3 for `a` and 1 for `b`, 1 - 3 = -2 puts `a`
                // ahead.
                result = manager.ItemsPendingToClaim(b) - manager.ItemsPendingToClaim(a);
                break;
            case CollectibleSortPriority::Empty:
                result = Before(manager.IsEmptyProgress(a), manager.IsEmptyProgress(b));
                if (result == 0 && manager.IsEmptyProgress(a)) {
                    result = LaterFirst(manager.GetStartDate(a), manager.GetStartDate(b));
                }
                break;
            case CollectibleSortPriority::Completed:
                result = -Before(a.IsCompletedAndClaimed(), b.IsCompletedAndClaimed());
                if (result == 0 && a.IsCompletedAndClaimed()) result = LaterFirst(a.LastUpdate, b.LastUpdate);
                break;
        }
        if (result != 0) return result;
    }
    return 0;
}

void CollectiblePrioritySorter::UpdateSorting(bool notify) {
    std::vector<Shared<CollectionInstanceData>>& items = *SortedItems();
    // A stable sort leaves ties in their previous order, so entries that compare equal don't swap
    // places on each progress event.
    std::ranges::stable_sort(items,
                             [this](const Shared<CollectionInstanceData>& a, const Shared<CollectionInstanceData>& b) {
                                 return a && b && SortByPriority(*a, *b) < 0;
                             });
    if (notify) OnPriorityUpdate.Invoke();
}

void CollectiblePrioritySorter::Clear() {
    // The destructor also calls this, possibly after the managers are gone, hence the instance
    // check. Once cleared, the list is no longer re-sorted on progress.
    if (AppManagers::HasInstance()) Manager().OnProgressUpdated.RemoveAll(this);
}

SeasonalCollectiblePrioritySorter::SeasonalCollectiblePrioritySorter() {
    Manager().OnProgressUpdated.Add(this, &SeasonalCollectiblePrioritySorter::HandleProgressUpdate);
    UpdateSorting(false);
}

std::vector<Shared<CollectionItemInstance>>* SeasonalCollectiblePrioritySorter::SortedItems() {
    const Shared<CollectionInstanceData> crew = Manager().GetSeasonalCrewActive();
    // The pointer leads into the crew's own storage and doesn't keep the crew alive, so use it at
    // once rather than storing it.
    return crew ? &crew->Items : nullptr;
}

int SeasonalCollectiblePrioritySorter::SortByPriority(const CollectionItemInstance& a,
                                                      const CollectionItemInstance& b) const {
    const CollectionsManager& manager = Manager();
    const bool ownedA = manager.IsCollectionItemOwned(a);
    const bool ownedB = manager.IsCollectionItemOwned(b);
    for (const CollectibleItemSortPriority priority : Priorities) {
        int result = 0;
        switch (priority) {
            case CollectibleItemSortPriority::Claimable:
                result = Before(ownedA && !a.Claimed, ownedB && !b.Claimed);
                break;
            case CollectibleItemSortPriority::NotOwned:
                result = Before(!ownedA, !ownedB);
                break;
            case CollectibleItemSortPriority::Claimed:
                result = -Before(a.Claimed, b.Claimed);
                break;
        }
        if (result != 0) return result;
    }
    // Reached only when every criterion ties, whatever the group, so the date never overrides a
    // criterion.
    return LaterFirst(a.LastUpdate, b.LastUpdate);
}

void SeasonalCollectiblePrioritySorter::UpdateSorting(bool notify) {
    std::vector<Shared<CollectionItemInstance>>* items = SortedItems();
    // Without an active crew there is nothing to sort, and listeners aren't notified either.
    if (items == nullptr) return;
    std::ranges::stable_sort(*items,
                             [this](const Shared<CollectionItemInstance>& a, const Shared<CollectionItemInstance>& b) {
                                 return a && b && SortByPriority(*a, *b) < 0;
                             });
    if (notify) OnPriorityUpdate.Invoke();
}

void SeasonalCollectiblePrioritySorter::Clear() {
    if (AppManagers::HasInstance()) Manager().OnProgressUpdated.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
