/*
 * Keeps one mask per layer of the layers it collides with. The table is built on first use: every
 * pair collides, then the rules of the asset "layer_collisions" clear pairs from it. Queries and
 * SetLayersCollide work on this same table, so a change made before any query still starts from
 * the asset's rules. The reset step drops the table, and runtime changes with it.
 */
#include <array>
#include <optional>

#include "platform/assets/asset.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/physics/physics.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {

/// Which layers pass through each other.
class LayerCollisions : public ConfigAsset {
public:
    /// No layer of `Layers` collides with one of `Ignore`.
    struct Rule {
        LayerMask Layers;
        LayerMask Ignore;
    };

    std::vector<Rule> Rules;
};

DESCRIBE(LayerCollisions::Rule) {
    FIELD(Layers, "layers");
    FIELD(Ignore, "ignore");
}

DESCRIBE(LayerCollisions) {
    FIELD(Rules, "rules");
}

namespace {

using Matrix = std::array<LayerMask, LayerTable::kCount>;

std::optional<Matrix> loadedMatrix;
const ResetStep kReset([] { loadedMatrix.reset(); });

// Writes both directions, so that the table stays symmetric. With first {2} and second {5}, row 2
// changes bit 5 and row 5 changes bit 2; for other rows `others` is empty, which changes nothing.
void Apply(Matrix& matrix, LayerMask first, LayerMask second, bool collide) {
    for (int layer = 0; layer < LayerTable::kCount; ++layer) {
        const LayerMask others =
            (first.Contains(layer) ? second : LayerMask{}) | (second.Contains(layer) ? first : LayerMask{});
        matrix[layer] = collide ? matrix[layer] | others : matrix[layer] & ~others;
    }
}

Matrix& CollisionMatrix() {
    if (!loadedMatrix) {
        loadedMatrix.emplace().fill(LayerMask::Everything());
        if (const auto asset = Assets::Find<LayerCollisions>("layer_collisions")) {
            for (const LayerCollisions::Rule& rule : asset->Rules)
                Apply(*loadedMatrix, rule.Layers, rule.Ignore, false);
        }
    }
    return *loadedMatrix;
}

}  // namespace

LayerMask Physics::CollidingLayers(int layer) {
    return At(CollisionMatrix(), layer);
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    Apply(CollisionMatrix(), LayerMask::Of(first), LayerMask::Of(second), collide);
}

}  // namespace Brantel
