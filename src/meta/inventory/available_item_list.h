#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// The characters or the boards that the inventory shows, in order. An id keeps one object for good, listed or not, so
/// that what a screen holds stays valid across rebuilds. Ids ignore case.
template <class Item>
class AvailableItemList {
public:
    const std::vector<Shared<Item>>& Items() const { return _items; }
    /// Null if it is not listed.
    Shared<Item> Find(std::string_view id) const { return _listed.GetOrDefault(id); }

    /// Does not list it.
    Shared<Item> GetOrCreate(std::string_view id) {
        Shared<Item>& item = _cache[id];
        if (!item) item = MakeShared<Item>();
        return item;
    }

    /// These two leave an item that is listed where it is.
    void Append(const Shared<Item>& item) {
        if (_listed.TryAdd(item->ID(), item)) _items.push_back(item);
    }
    /// Ahead of those of equal priority.
    void InsertByPriority(const Shared<Item>& item) {
        if (!_listed.TryAdd(item->ID(), item)) return;
        const auto isNotAbove = [&](const Shared<Item>& other) { return other->Priority() <= item->Priority(); };
        _items.insert(std::ranges::find_if(_items, isNotAbove), item);
    }

    /// These two also take the sources from what they remove.
    void Remove(Shared<Item> item) {
        item->ClearAllSourceData();
        _listed.Remove(item->ID());
        std::erase(_items, item);
    }
    void Clear() {
        for (const Shared<Item>& item : _items) {
            item->ClearAllSourceData();
        }
        _items.clear();
        _listed.Clear();
    }

    /// The highest first.
    void SortByPriority() {
        std::ranges::stable_sort(_items, std::greater(), [](const Shared<Item>& item) { return item->Priority(); });
    }

private:
    std::vector<Shared<Item>> _items;
    CaseBlindMap<Shared<Item>> _listed;
    CaseBlindMap<Shared<Item>> _cache;
};

}  // namespace Brantel::Vovezur
