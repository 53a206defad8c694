#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/base/shared.h"

namespace Brantel {
class Font;
class TextStyle;
}  // namespace Brantel

namespace Brantel::Vovezur {

class FontAssetConfiguration;

/// Keeps the fonts of the applied configurations in the list that all texts fall back on.
class LanguageFonts {
public:
    /// The characters that draw as a fixed blank in every font. Only the no-break space: U+00FF is a letter (y with
    /// diaeresis, as in French place names), and made a blank it would silently drop out of every text that holds it.
    static constexpr std::array<char32_t, 1> NonBreakingSpaceCodes{U'\u00A0'};

    LanguageFonts();
    ~LanguageFonts();
    LanguageFonts(const LanguageFonts&) = delete;
    LanguageFonts& operator=(const LanguageFonts&) = delete;

    /// The key of the configuration that a language needs besides the default one; empty if it needs none.
    static std::string_view FallbackConfigurationOf(std::string_view languageCode);

    /// The rules that a language's lines break by, for `Fonts::SetLineBreakLocale`.
    static std::string_view LineBreakLocaleOf(std::string_view languageCode);

    /// For good.
    void SetDefault(const Shared<FontAssetConfiguration>& configuration);
    /// Replaces the configuration of the language before; null for none.
    void SetFallback(Shared<FontAssetConfiguration> configuration);

    /// Both are null until a configuration that has them is applied.
    Shared<Font> GetDefaultFont() const;
    Shared<TextStyle> GetDefaultMaterial(const Shared<Font>& font) const;

private:
    void FixFontsInConfigurations(const Shared<FontAssetConfiguration>& configuration);
    /// Puts the configuration's display faces ahead of the display font's other fallbacks, once each.
    void AddDisplayFonts(const FontAssetConfiguration& configuration);
    void RemoveFallbackFonts(const Shared<FontAssetConfiguration>& configuration);

    std::vector<Shared<FontAssetConfiguration>> _currentConfigurations;
    Shared<FontAssetConfiguration> _defaultConfiguration;
    Shared<FontAssetConfiguration> _currentFallbackFont;
};

}  // namespace Brantel::Vovezur
