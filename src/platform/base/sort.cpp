/*
 * Merge-sorts positions from runs of one upward, so the indexes come from the loop bounds and stay
 * in range whatever the comparator answers.
 */
#include "platform/base/sort.h"

#include <algorithm>
#include <numeric>

namespace Brantel {

std::vector<std::size_t> Detail::SortedOrder(std::size_t count,
                                             const std::function<bool(std::size_t, std::size_t)>& comesBefore) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<std::size_t> merged(count);
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t start = 0; start < count; start += 2 * width) {
            const std::size_t middle = std::min(start + width, count);
            const std::size_t end = std::min(middle + width, count);
            std::size_t left = start;
            std::size_t right = middle;
            for (std::size_t out = start; out < end; ++out) {
                // The right run wins only if strictly first, which keeps equal items in order.
                // With count 3 and width 1, start 2 has no right run, and `right < end` avoids
                // reading `order[3]`.
                const bool takeRight = left == middle || (right < end && comesBefore(order[right], order[left]));
                merged[out] = order[takeRight ? right++ : left++];
            }
        }
        order.swap(merged);
    }
    return order;
}

}  // namespace Brantel
