#pragma once

#include <vector>

#include "platform/assets/asset.h"

namespace Brantel {
class Font;
}  // namespace Brantel

namespace Brantel::Localization {

/// The faces that stand in for a culture's own font where it lacks a glyph.
struct CultureFont {
    Shared<Font> BaseFont;
    std::vector<Shared<Font>> FallbackFonts;
};

/// Each culture's font with the faces behind it.
struct LocalizationCultureFontFallbacks : ConfigAsset {
    std::vector<CultureFont> CultureFonts;
};

/// The faces behind every culture's font.
struct LocalizationGlobalCultureFontFallbacks : ConfigAsset {
    std::vector<Shared<Font>> FontAssets;
};

}  // namespace Brantel::Localization
