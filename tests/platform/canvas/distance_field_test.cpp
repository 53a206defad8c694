/*
 * Checks BuildDistanceField against a slow reference that follows the definition literally. Draw
 * turns rows of characters into coverage, both builders run on it with an oversampling of 2, and
 * their texels are compared. A second test checks that one build leaves no trace in the next.
 */
#include "platform/canvas/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/canvas/text/font_face.h"

namespace Brantel {
namespace {

/// Coverage drawn in characters: '#' full, '+' more than half, '-' less than half, '.' none.
GlyphCoverage Draw(const std::vector<std::string>& rows) {
    // The width is taken from the first row, so there must be at least one row and all must be
    // equally long.
    GlyphCoverage coverage;
    coverage.size = {static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
    for (const std::string& row : rows) {
        for (const char pixel : row) {
            coverage.pixels.push_back(pixel == '#' ? 255 : pixel == '+' ? 200 : pixel == '-' ? 60 : 0);
        }
    }
    return coverage;
}

/// The field by its definition: for each fine pixel, the distance to the nearest pixel outside the glyph less that to
/// the nearest inside, each seed starting at the distance from its centre to the edge that its coverage tells;
/// averaged over the coarse texel, and mapped onto the reach.
DistanceField ByDefinition(const GlyphCoverage& coverage, int oversampling, int reach) {
    DistanceField field;
    // The box is rounded up to whole texels, then widened by the reach on both sides. A 3 by 5
    // glyph at oversampling 2 and reach 6 becomes 2 + 12 by 3 + 12, which is 14 by 15.
    field.size = (coverage.size + oversampling - 1) / oversampling + 2 * reach;
    const glm::ivec2 fine = field.size * oversampling;
    const int margin = reach * oversampling;
    const auto coverageAt = [&](int x, int y) -> int {
        const int cx = x - margin;
        const int cy = y - margin;
        // The margin around the glyph counts as uncovered, so a positive reach guarantees a pixel
        // outside even for a glyph that fills its box.
        if (cx < 0 || cy < 0 || cx >= coverage.size.x || cy >= coverage.size.y) return 0;
        return coverage.pixels[cy * coverage.size.x + cx];
    };
    std::vector<float> sums(static_cast<size_t>(field.size.x) * field.size.y, 0);
    for (int y = 0; y < fine.y; ++y) {
        for (int x = 0; x < fine.x; ++x) {
            float toInside = std::numeric_limits<float>::max();
            float toOutside = std::numeric_limits<float>::max();
            for (int sy = 0; sy < fine.y; ++sy) {
                for (int sx = 0; sx < fine.x; ++sx) {
                    const int covered = coverageAt(sx, sy);
                    const float depth = static_cast<float>(covered) / 255.0f - 0.5f;
                    const auto squared = static_cast<float>((x - sx) * (x - sx) + (y - sy) * (y - sy));
                    // A partly covered pixel seeds both distances. For '+', 200 / 255 - 0.5 is
                    // about 0.28: nothing is added towards the inside, and 0.28 squared towards
                    // the outside, so the pixel itself ends up 0.28 inside the edge.
                    if (covered > 0) toInside = std::min(toInside, squared + (depth < 0 ? depth * depth : 0));
                    if (covered < 255) toOutside = std::min(toOutside, squared + (depth > 0 ? depth * depth : 0));
                }
            }
            // Comparing every fine pixel with every other is costly, which is why the shapes are
            // tiny.
            sums[y / oversampling * field.size.x + x / oversampling] += std::sqrt(toOutside) - std::sqrt(toInside);
        }
    }
    // Two factors of the oversampling average the fine pixels of a texel, the third turns fine
    // pixels into texels, and 2 * reach spreads the range over 0 to 1. With 2 and 3 that is 48:
    // four pixels, each 2 inside, sum to 8 and give 0.5 + 8 / 48, stored as 170.
    const auto fullRange = static_cast<float>(oversampling * oversampling * oversampling * 2 * reach);
    for (const float sum : sums) {
        field.texels.push_back(static_cast<uint8_t>(std::lround(std::clamp(0.5f + sum / fullRange, 0.0f, 1.0f) * 255)));
    }
    return field;
}

struct Shape {
    const char* name;
    std::vector<std::string> rows;
    int reach;
};

TEST(GlyphDistanceField, MatchesItsDefinition) {
    const Shape shapes[] = {
        {"a ring, whose hole is outside", {".-##-.", "-#..#-", "#....#", "#....#", "-#..#+", ".-##+."}, 3},
        {"coverage that fills its box to the edges", {"####", "####", "####"}, 2},
        {"one pixel, partly covered", {"+"}, 4},
        {"a thin diagonal", {"#....", ".+...", "..#..", "...-.", "....#"}, 3},
        {"two strokes far apart", {"#......#", "#......#", "+......-"}, 5},
        {"an odd size that the coarse grid rounds up", {"..#", ".##", "###", "##.", "#.."}, 6},
        {"empty rows and columns at the sides", {".....", "..#..", ".....", "....."}, 3},
    };
    for (const Shape& shape : shapes) {
        const GlyphCoverage coverage = Draw(shape.rows);
        const DistanceField built = BuildDistanceField(coverage, 2, shape.reach);
        const DistanceField expected = ByDefinition(coverage, 2, shape.reach);
        ASSERT_EQ(built.size, expected.size) << shape.name;
        int worst = 0;
        for (size_t texel = 0; texel < built.texels.size(); ++texel) {
            worst = std::max(worst, std::abs(built.texels[texel] - expected.texels[texel]));
        }
        // One step of 255 is allowed for rounding; a wrong seed or a shifted grid would show as
        // more.
        EXPECT_LE(worst, 1) << shape.name;
    }
}

TEST(GlyphDistanceField, IsTheSameAfterALargerGlyph) {
    const GlyphCoverage small = Draw({".#.", "###", ".#."});
    const GlyphCoverage large = Draw(std::vector<std::string>(40, std::string(30, '#')));
    const DistanceField first = BuildDistanceField(small, 2, 4);
    // Its result is not needed. At 43 by 48 texels against 10 by 10, it would leave stale values
    // behind in any working memory kept between builds.
    BuildDistanceField(large, 2, 14);
    const DistanceField again = BuildDistanceField(small, 2, 4);
    EXPECT_EQ(again.size, first.size);
    EXPECT_EQ(again.texels, first.texels);
}

}  // namespace
}  // namespace Brantel
