/*
 * Describes the configuration's lists by name, and pairs each font with its material by position.
 */
#include "app/assets/font_asset_configuration.h"

#include "platform/base/describe.h"
#include "platform/canvas/text/font.h"

namespace Brantel::Vovezur {

DESCRIBE(FontAssetConfiguration) {
    FIELD(TextFontAssets);
    FIELD(DisplayFontAssets);
    FIELD(Font);
    FIELD(AssetConfigurations);
    FIELD(DefaultMaterials);
}

Shared<TextStyle> FontAssetConfiguration::GetDefaultMaterial(const Shared<Brantel::Font>& font) const {
    // Stops at the end of the shorter list: with three fonts and two materials, the third font
    // gets null.
    for (std::size_t i = 0; i < std::min(TextFontAssets.size(), DefaultMaterials.size()); ++i) {
        if (TextFontAssets[i] == font) return DefaultMaterials[i];
    }
    return nullptr;
}

}  // namespace Brantel::Vovezur
