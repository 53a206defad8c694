#pragma once

#include <vector>
#include "platform/assets/asset.h"

namespace Brantel {
class Font;
class TextStyle;
class Typeface;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Lists fonts of the interface with their default looks.
class FontAssetConfiguration final : public ConfigAsset {
public:
    /// Null for a font that is not listed.
    Shared<TextStyle> GetDefaultMaterial(const Shared<Brantel::Font>& font) const;

    std::vector<Shared<Brantel::Font>> TextFontAssets;
    /// Fonts that the display font takes characters from before all others while this configuration applies: a
    /// language's own display face.
    std::vector<Shared<Brantel::Font>> DisplayFontAssets;
    std::vector<Shared<Typeface>> Font;
    std::vector<Shared<FontAssetConfiguration>> AssetConfigurations;
    /// One for each of `TextFontAssets`.
    std::vector<Shared<TextStyle>> DefaultMaterials;
};

}  // namespace Brantel::Vovezur
