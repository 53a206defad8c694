#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace Brantel {

struct GlyphCoverage;

/// Signed distances to a glyph's edge, top row first: one half on the edge, rising inwards.
struct DistanceField {
    glm::ivec2 size{0};
    std::vector<uint8_t> texels;
};

/// Turns coverage into a field `oversampling` times smaller, with a margin of `reach` texels on each side, over which
/// the distance falls to 0.
DistanceField BuildDistanceField(const GlyphCoverage& coverage, int oversampling, int reach);

}  // namespace Brantel
