#include "platform/canvas/text/distance_field.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/text/font_face.h"

namespace Brantel {
namespace {

constexpr float kFar = 1e12f;

/// The exact squared Euclidean distance transform: the lower envelope of parabolas, by columns and then by rows.
class DistanceTransform {
public:
    explicit DistanceTransform(glm::ivec2 size)
        : _size(size), _heights(std::max(size.x, size.y)), _apexes(_heights.size()), _starts(_heights.size() + 1) {}

    void Apply(std::vector<float>& grid) {
        for (int x = 0; x < _size.x; ++x) {
            ApplyToLine(grid.data() + x, _size.x, _size.y);
        }
        for (int y = 0; y < _size.y; ++y) {
            ApplyToLine(grid.data() + static_cast<ptrdiff_t>(y) * _size.x, 1, _size.x);
        }
    }

private:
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

    glm::ivec2 _size;
    std::vector<float> _heights;
    std::vector<int> _apexes;
    std::vector<float> _starts;
};

/// Distances in pixels, positive inside, on a grid of `size` that holds the coverage at (margin, margin).
std::vector<float> SignedDistances(const GlyphCoverage& coverage, glm::ivec2 size, int margin) {
    std::vector<float> toInside(static_cast<size_t>(size.x) * size.y, kFar);
    std::vector<float> toOutside(toInside.size(), 0);
    for (int y = 0; y < coverage.size.y; ++y) {
        for (int x = 0; x < coverage.size.x; ++x) {
            const uint8_t covered = coverage.pixels[y * coverage.size.x + x];
            if (covered == 0) {
                continue;
            }
            // Partial coverage tells how far the edge is from the pixel's centre.
            const float depth = static_cast<float>(covered) / 255.0f - 0.5f;
            const int cell = (y + margin) * size.x + x + margin;
            toInside[cell] = depth < 0 ? depth * depth : 0;
            toOutside[cell] = covered == 255 ? kFar : depth * depth - toInside[cell];
        }
    }
    DistanceTransform transform(size);
    transform.Apply(toInside);
    transform.Apply(toOutside);
    for (size_t cell = 0; cell < toOutside.size(); ++cell) {
        toOutside[cell] = std::sqrt(toOutside[cell]) - std::sqrt(toInside[cell]);
    }
    return toOutside;
}

}  // namespace

DistanceField BuildDistanceField(const GlyphCoverage& coverage, int oversampling, int reach) {
    DistanceField field;
    field.size = (coverage.size + oversampling - 1) / oversampling + 2 * reach;
    const glm::ivec2 fineSize = field.size * oversampling;
    const std::vector<float> fine = SignedDistances(coverage, fineSize, reach * oversampling);

    std::vector<float> sums(static_cast<size_t>(field.size.x) * field.size.y, 0);
    for (int y = 0; y < fineSize.y; ++y) {
        for (int x = 0; x < fineSize.x; ++x) {
            sums[y / oversampling * field.size.x + x / oversampling] += fine[y * fineSize.x + x];
        }
    }
    const auto fullRange = static_cast<float>(oversampling * oversampling * oversampling * 2 * reach);
    field.texels.reserve(sums.size());
    for (const float sum : sums) {
        field.texels.push_back(static_cast<uint8_t>(std::lround(std::clamp(0.5f + sum / fullRange, 0.0f, 1.0f) * 255)));
    }
    return field;
}

}  // namespace Brantel
