#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Brantel {

namespace Detail {
/// The positions 0..count-1, merge-sorted by `comesBefore`.
std::vector<std::size_t> SortedOrder(std::size_t count,
                                     const std::function<bool(std::size_t, std::size_t)>& comesBefore);
}  // namespace Detail

/// A stable sort that, unlike `std::sort`, is safe with any comparator: an inconsistent one gives some permutation,
/// and one that throws leaves the list as it was. `compare` returns a bool ("comes before") or a negative, zero or
/// positive result.
template <class T, class Compare = std::less<>>
void SafeSort(std::vector<T>& items, Compare compare = {}) {
    const auto order = Detail::SortedOrder(items.size(), [&](std::size_t a, std::size_t b) {
        const auto result = compare(items[a], items[b]);
        if constexpr (std::is_same_v<decltype(result), const bool>) {
            return result;
        } else {
            return result < 0;
        }
    });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const std::size_t position : order) {
        sorted.push_back(std::move(items[position]));
    }
    items = std::move(sorted);
}

/// Sorts stably by ascending `keyOf(item)`.
template <class T, class KeyOf>
void SortBy(std::vector<T>& items, KeyOf keyOf) {
    SafeSort(items, [&](const T& a, const T& b) -> bool { return keyOf(a) < keyOf(b); });
}

}  // namespace Brantel
