#include "privacy/localization/language_fonts.h"

#include <algorithm>
#include <utility>

#include "app/assets/font_asset_configuration.h"
#include "platform/canvas/text/font.h"

namespace Brantel::Vovezur {
namespace {

// The game's display face is a typeface of its own, and its font is named by its asset id: looked up by any other
// name it would never be found, and the splash screen's tips would be given no font.
constexpr std::string_view kDefaultFontName = "font_display";
// A fixed blank of the same width in every font, whatever width the typeface gives its own no-break space. Fonts here
// are measured in ems rather than in the pixels of a baked atlas, so the width is a fraction of the size: about that
// of a space in the display face.
constexpr float kNonBreakingSpaceEms = 0.2f;

constexpr std::pair<std::string_view, std::string_view> kFallbackFonts[] = {
    {"ja", "font_jp"},
    {"ko", "font_korean"},
    {"ru", "font_indonesian_ru"},
    {"zh-cn", "font_simplifiedchinese"},
    {"zh-hk", "font_traditionalchinese"},
    {"id", "font_indonesian_ru"},
    {"tr", "font_indonesian_ru"},
};

// The root rules let Japanese break between any two characters, which cuts words such as "みんな" in half; its
// phrase rules break only between phrases. Every other language keeps the root rules.
constexpr std::pair<std::string_view, std::string_view> kLineBreakLocales[] = {
    {"ja", "ja@lw=phrase"},
};

/// Not every typeface has the space that many cultures group their digits with.
void FixBreakingSpaces(Font& font) {
    for (const char32_t code : LanguageFonts::NonBreakingSpaceCodes) {
        font.SetBlankCharacter(code, kNonBreakingSpaceEms);
    }
}

}  // namespace

LanguageFonts::LanguageFonts() {
    if (const Shared<Font> font = Fonts::Default()) FixBreakingSpaces(*font);
    for (const Shared<Font>& font : Fonts::Fallbacks()) {
        FixBreakingSpaces(*font);
    }
}

LanguageFonts::~LanguageFonts() {
    RemoveFallbackFonts(_currentFallbackFont);
    RemoveFallbackFonts(_defaultConfiguration);
}

std::string_view LanguageFonts::FallbackConfigurationOf(std::string_view languageCode) {
    for (const auto& [code, configuration] : kFallbackFonts) {
        if (code == languageCode) return configuration;
    }
    return {};
}

std::string_view LanguageFonts::LineBreakLocaleOf(std::string_view languageCode) {
    for (const auto& [code, locale] : kLineBreakLocales) {
        if (code == languageCode) return locale;
    }
    return {};
}

void LanguageFonts::SetDefault(const Shared<FontAssetConfiguration>& configuration) {
    _defaultConfiguration = configuration;
    FixFontsInConfigurations(configuration);
    // A language may have come first, while there was no display font to give its display faces to.
    if (_currentFallbackFont) AddDisplayFonts(*_currentFallbackFont);
}

void LanguageFonts::SetFallback(Shared<FontAssetConfiguration> configuration) {
    RemoveFallbackFonts(std::exchange(_currentFallbackFont, std::move(configuration)));
    if (_currentFallbackFont) FixFontsInConfigurations(_currentFallbackFont);
}

Shared<Font> LanguageFonts::GetDefaultFont() const {
    for (const Shared<FontAssetConfiguration>& configuration : _currentConfigurations) {
        for (const Shared<Font>& font : configuration->TextFontAssets) {
            if (font->Name() == kDefaultFontName) return font;
        }
    }
    return nullptr;
}

Shared<TextStyle> LanguageFonts::GetDefaultMaterial(const Shared<Font>& font) const {
    for (const Shared<FontAssetConfiguration>& configuration : _currentConfigurations) {
        if (Shared<TextStyle> material = configuration->GetDefaultMaterial(font)) return material;
    }
    return nullptr;
}

// One text shader draws every font, so a configuration's fonts need not be given the default font's shader to look
// like it: their styles only say how the letters are dressed.
void LanguageFonts::FixFontsInConfigurations(const Shared<FontAssetConfiguration>& configuration) {
    if (std::ranges::count(_currentConfigurations, configuration) == 0) _currentConfigurations.push_back(configuration);
    for (const Shared<Font>& font : configuration->TextFontAssets) {
        FixBreakingSpaces(*font);
        Fonts::AddFallback(font);
    }
    AddDisplayFonts(*configuration);
    for (const Shared<FontAssetConfiguration>& nested : configuration->AssetConfigurations) {
        FixFontsInConfigurations(nested);
    }
}

// The display font looks in its own fallbacks before the list that all texts share, so without this a Japanese or
// Korean title would take its letters from the plain face that the display font falls back on, not from the
// language's display face, and mix plain letters into a display text.
void LanguageFonts::AddDisplayFonts(const FontAssetConfiguration& configuration) {
    const Shared<Font> display = GetDefaultFont();
    if (!display) return;
    for (const Shared<Font>& font : configuration.DisplayFontAssets) {
        if (!font) continue;
        FixBreakingSpaces(*font);
        display->RemoveLanguageFallback(font);
        display->AddLanguageFallback(font);
    }
}

void LanguageFonts::RemoveFallbackFonts(const Shared<FontAssetConfiguration>& configuration) {
    if (!configuration) return;
    if (const Shared<Font> display = GetDefaultFont()) {
        for (const Shared<Font>& font : configuration->DisplayFontAssets) {
            display->RemoveLanguageFallback(font);
        }
    }
    std::erase(_currentConfigurations, configuration);
    for (const Shared<Font>& font : configuration->TextFontAssets) {
        Fonts::RemoveFallback(font);
    }
    for (const Shared<FontAssetConfiguration>& nested : configuration->AssetConfigurations) {
        RemoveFallbackFonts(nested);
    }
}

}  // namespace Brantel::Vovezur
