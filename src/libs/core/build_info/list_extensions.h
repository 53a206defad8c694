#pragma once

#include <algorithm>
#include <span>

namespace Brantel::ListExtensions {

/// Whether `element` occurs in `array`, by the type's own equality.
template <class T>
bool ContainsElement(std::span<const T> array, const T& element) {
    return std::ranges::find(array, element) != array.end();
}

}  // namespace Brantel::ListExtensions
