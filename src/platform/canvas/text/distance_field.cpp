#include "platform/canvas/text/distance_field.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/text/font_face.h"

namespace Brantel {
namespace {

constexpr float kFar = 1e12f;
/// The highest squared distance that coverage gives a pixel to start with: its centre at most half a pixel from the
/// edge.
constexpr float kLargestSeed = 0.25f;

/// The exact squared Euclidean distance transform of a glyph's seeds: by columns, then by rows as the lower envelope of
/// parabolas.
class DistanceTransform {
public:
    /// Makes room for lines of up to `length` cells; keeps what it has when that suffices.
    void Reserve(int length) {
        if (static_cast<int>(_heights.size()) >= length) return;
        _heights.resize(length);
        _apexes.resize(length);
        _starts.resize(length + 1);
    }

    /// The columns `fromX` to `toX` (past the end), then every row, of the `size.x` by `size.y` grid at `grid`, whose
    /// rows lie `rowStride` apart. Every cell is far or a seed of at most `kLargestSeed`.
    void Apply(float* grid, glm::ivec2 size, ptrdiff_t rowStride, int fromX, int toX) {
        for (int x = fromX; x < toX; ++x) {
            ApplyToSeeds(grid + x, rowStride, size.y);
        }
        for (int y = 0; y < size.y; ++y) {
            ApplyToLine(grid + y * rowStride, 1, size.x);
        }
    }

private:
    /// The transform of a line whose seeds are all at most `kLargestSeed`: squares of different whole distances differ
    /// by at least one, so the nearer seed always wins and no envelope is needed.
    static void ApplyToSeeds(float* line, ptrdiff_t stride, int length) {
        int seed = -1;
        float seedHeight = kFar;
        for (int i = 0; i < length; ++i) {
            float& cell = line[i * stride];
            if (cell < kFar) {
                seed = i;
                seedHeight = cell;
            } else if (seed >= 0) {
                const int step = i - seed;
                cell = seedHeight + static_cast<float>(step * step);
            }
        }
        if (seed < 0) {
            return;
        }
        // Back from the end: a cell takes the seed below it when that is nearer, or as near and lower. Seeds are the
        // cells of a quarter or less, since the first scan gave every other cell at least one.
        seed = -1;
        for (int i = length - 1; i >= 0; --i) {
            float& cell = line[i * stride];
            if (cell <= kLargestSeed) {
                seed = i;
                seedHeight = cell;
            } else if (seed >= 0) {
                const int step = seed - i;
                cell = std::min(cell, seedHeight + static_cast<float>(step * step));
            }
        }
    }

    void ApplyToLine(float* line, ptrdiff_t stride, int length) {
        float* heights = _heights.data();
        int* apexes = _apexes.data();
        float* starts = _starts.data();
        int last = -1;
        for (int i = 0; i < length; ++i) {
            heights[i] = line[i * stride];
            if (heights[i] >= kFar) {
                continue;
            }
            float crossing = -kFar;
            for (; last >= 0; --last) {
                const int apex = apexes[last];
                crossing = (heights[i] - heights[apex] + static_cast<float>(i * i - apex * apex)) /
                           static_cast<float>(2 * (i - apex));
                if (crossing > starts[last]) {
                    break;
                }
            }
            ++last;
            apexes[last] = i;
            starts[last] = last == 0 ? -kFar : crossing;
        }
        if (last < 0) {
            return;
        }
        starts[last + 1] = kFar;
        for (int i = 0, lowest = 0; i < length; ++i) {
            while (starts[lowest + 1] < static_cast<float>(i)) {
                ++lowest;
            }
            const int step = i - apexes[lowest];
            line[i * stride] = heights[apexes[lowest]] + static_cast<float>(step * step);
        }
    }

    std::vector<float> _heights;
    std::vector<int> _apexes;
    std::vector<float> _starts;
};

/// What one thread reuses from field to field: a text's first frame makes dozens of them.
struct Scratch {
    DistanceTransform transform;
    std::vector<float> toInside;
    std::vector<float> toOutside;
    std::vector<float> sums;
    std::vector<int> coarseColumns;
};

/// Adds to the scratch's `sums`, a grid `oversampling` times coarser than `size`, each pixel's distance in pixels,
/// positive inside, on a grid of `size` that holds the coverage at (margin, margin).
void AddSignedDistances(const GlyphCoverage& coverage, glm::ivec2 size, int margin, int oversampling,
                        Scratch& scratch) {
    // Squared distances to the nearest covered pixel, over the whole grid; only the columns that hold coverage have any
    // to begin with.
    std::vector<float>& toInside = scratch.toInside;
    toInside.assign(static_cast<size_t>(size.x) * size.y, kFar);
    // Squared distances to the nearest uncovered pixel, which are 0 outside the coverage; the uncovered ring around it
    // holds the nearest for every pixel within, so the grid need reach no further.
    const glm::ivec2 box = coverage.size + 2;
    std::vector<float>& toOutside = scratch.toOutside;
    toOutside.assign(static_cast<size_t>(box.x) * box.y, 0);
    for (int y = 0; y < coverage.size.y; ++y) {
        for (int x = 0; x < coverage.size.x; ++x) {
            const uint8_t covered = coverage.pixels[y * coverage.size.x + x];
            if (covered == 0) {
                continue;
            }
            // Partial coverage tells how far the edge is from the pixel's centre.
            const float depth = static_cast<float>(covered) / 255.0f - 0.5f;
            float& inside = toInside[(y + margin) * size.x + x + margin];
            inside = depth < 0 ? depth * depth : 0;
            toOutside[(y + 1) * box.x + x + 1] = covered == 255 ? kFar : depth * depth - inside;
        }
    }
    scratch.transform.Reserve(std::max(size.x, size.y));
    scratch.transform.Apply(toInside.data(), size, size.x, margin, margin + coverage.size.x);
    scratch.transform.Apply(toOutside.data(), box, box.x, 0, box.x);

    // Outside the box, the distance to the outside is 0.
    std::vector<int>& coarseColumns = scratch.coarseColumns;
    coarseColumns.resize(size.x);
    for (int x = 0; x < size.x; ++x) {
        coarseColumns[x] = x / oversampling;
    }
    const int boxLeft = margin - 1;
    const int coarseWidth = size.x / oversampling;
    for (int y = 0; y < size.y; ++y) {
        float* sums = scratch.sums.data() + static_cast<ptrdiff_t>(y / oversampling) * coarseWidth;
        const float* inside = toInside.data() + static_cast<ptrdiff_t>(y) * size.x;
        const int boxY = y - margin + 1;
        const float* outside =
            boxY >= 0 && boxY < box.y ? toOutside.data() + static_cast<ptrdiff_t>(boxY) * box.x : nullptr;
        for (int x = 0; x < size.x; ++x) {
            const int boxX = x - boxLeft;
            const float fromOutside = outside && boxX >= 0 && boxX < box.x ? std::sqrt(outside[boxX]) : 0;
            sums[coarseColumns[x]] += fromOutside - std::sqrt(inside[x]);
        }
    }
}

}  // namespace

DistanceField BuildDistanceField(const GlyphCoverage& coverage, int oversampling, int reach) {
    thread_local Scratch scratch;
    DistanceField field;
    field.size = (coverage.size + oversampling - 1) / oversampling + 2 * reach;
    scratch.sums.assign(static_cast<size_t>(field.size.x) * field.size.y, 0);
    AddSignedDistances(coverage, field.size * oversampling, reach * oversampling, oversampling, scratch);

    const auto fullRange = static_cast<float>(oversampling * oversampling * oversampling * 2 * reach);
    field.texels.reserve(scratch.sums.size());
    for (const float sum : scratch.sums) {
        field.texels.push_back(static_cast<uint8_t>(std::lround(std::clamp(0.5f + sum / fullRange, 0.0f, 1.0f) * 255)));
    }
    return field;
}

}  // namespace Brantel
