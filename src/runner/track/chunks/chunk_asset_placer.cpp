/*
 * Ties a place in the scene to a kind of model, and when the chunk is dressed lets the theme
 * supply one of that kind.
 */
#include "runner/track/chunks/chunk_asset_placer.h"

#include "core/random/brantel_random.h"
#include "platform/assets/content_attributes.h"
#include "platform/assets/content_node.h"
#include "platform/base/describe.h"
#include "platform/scene/object_recipe.h"
#include "platform/scene/transform.h"
#include "runner/track/themes/theme.h"
#include "runner/track/themes/themed_asset.h"
#include "runner/track/themes/themed_asset_type.h"

namespace Brantel::Vovezur {

// The component and field are named by strings, so the compiler will not notice when either is
// renamed.
const TemplateShorthand kThemedShorthand("themed", [](const ContentNode& value, ObjectRecipe& object) {
    object.SetField("ChunkAssetPlacer", "assetType", value);
});

DESCRIBE(ChunkAssetPlacer) {
    FIELD(_assetType, RequiredInContent());
    FIELD(_visualVariant);
}

// Uses the kind's default bounds, so the result does not depend on which model the theme supplies.
Bounds ChunkAssetPlacer::WorldBounds() const {
    return ThemedAssetType::GetDefaultWorldBounds(_assetType.Get(), GetTransform());
}

Ref<ThemedAsset> ChunkAssetPlacer::ChooseAsset(const RunnerCoreThemeAdapter& theme, BrantelRandom& random) const {
    return ThemedAssetExtensions::Variant(theme.RequestAssets(_assetType.Get()), _visualVariant, &random);
}

}  // namespace Brantel::Vovezur
