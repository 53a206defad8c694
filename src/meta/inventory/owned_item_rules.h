#pragma once

#include <string>

#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// Adds the items that `current` lacks, and merges those that both have. Nothing owned is lost.
template <class Item>
void MergeOwnedItems(OrderedMap<std::string, Shared<Item>>& current,
                     const OrderedMap<std::string, Shared<Item>>& other) {
    for (const auto& [key, theirs] : other) {
        if (!theirs || theirs->ID.empty()) continue;
        if (const Shared<Item> mine = current.GetOrDefault(theirs->ID)) {
            mine->Merge(*theirs);
        } else {
            current.Set(theirs->ID, theirs);
        }
    }
}

/// Drops the items for which the game data has no record.
template <class Item, class Record>
void RemoveUnknownItems(OrderedMap<std::string, Shared<Item>>& owned,
                        const OrderedMap<std::string, Shared<Record>>& records) {
    for (const std::string& id : owned.Keys()) {
        if (!records.GetOrDefault(id)) owned.Remove(id);
    }
}

}  // namespace Brantel::Vovezur
