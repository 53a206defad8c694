/*
 * Describes an asset kind's fields and moves its bounds to a place in the world.
 */
#include "runner/track/themes/themed_asset_type.h"

#include "platform/base/describe.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE(ThemedAssetType) {
    FIELD(_bounds);
    FIELD(_preloadAmount);
}

Bounds ThemedAssetType::GetDefaultWorldBounds(const ThemedAssetType* type, const Transform& parent) {
    const Bounds bounds = type != nullptr ? type->GetBounds() : Bounds();
    // Only the position counts, not rotation: x from 1 to 3 becomes 11 to 13 at a parent on x =
    // 10.
    return {bounds.min + parent.Position(), bounds.max + parent.Position()};
}

}  // namespace Brantel::Vovezur
