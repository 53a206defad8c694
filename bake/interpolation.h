#pragma once

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

namespace Brantel::Bake {

/// Reads values that are spread evenly from 0 to 1, blending between neighbours. There must be at least one.
template <typename T>
T SampleEvenly(const std::vector<T>& values, float progress) {
    const float position = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(position);
    return glm::mix(values[index], values[std::min(index + 1, values.size() - 1)],
                    position - static_cast<float>(index));
}

inline float Fraction(size_t part, size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace Brantel::Bake
