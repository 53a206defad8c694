/*
 * Loads typefaces, fonts and text styles as assets, and decides which font face supplies a
 * character. The state behind that lies partly in each font (blanks, language fallbacks, typefaces
 * loaded on demand) and partly in globals that all fonts share (default, fallbacks, line-break
 * locale). Functions that change either move one shared version number on, so whoever remembers an
 * earlier number can tell that a result may be stale. Lookups leave the number alone, even when
 * they load an asset.
 */
#include "platform/canvas/text/font.h"

#include <algorithm>

#include "platform/assets/asset_loader.h"
#include "platform/assets/catalog.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {
namespace {

constexpr std::string_view kDefaultFontKey = "font_body";

Shared<Font> defaultFont;
std::vector<Shared<Font>> fallbackFonts;
int version = 0;
std::string lineBreakLocale;

/// A font file is large, and text uses little of it, so it is mapped rather than read.
Shared<Asset> LoadTypeface(const CatalogEntry& entry) {
    if (entry.Bytes) return MakeShared<Typeface>(*entry.Bytes);
    return MakeShared<Typeface>(Files::MappedFile::Open(entry.File));
}

const AssetLoader kTypefaceLoader("typeface", &LoadTypeface);
const AssetLoader kFontLoader("font", &LoadDescribed<Font>);
const AssetLoader kTextStyleLoader("textstyle", &LoadDescribed<TextStyle>);

// Clearing the list directly moves no version; SetDefault has already done so within the same
// step.
const ResetStep kReset([] {
    Fonts::SetDefault(nullptr);
    fallbackFonts.clear();
});

}  // namespace

DESCRIBE(Typeface) {}

DESCRIBE(TextStyle) {
    FIELD(Weight, "weight");
    FIELD(OutlineWidth, "outlineWidth");
    FIELD(OutlineColor, "outlineColor");
    FIELD(ShadowColor, "shadowColor");
    FIELD(ShadowOffset, "shadowOffset");
    FIELD(ShadowSoftness, "shadowSoftness");
}

DESCRIBE(Font) {
    // Face() goes straight through the typeface, so a font read from content has to name one.
    FIELD(_typeface, RequiredInContent());
    FIELD(_style);
    FIELD(_letterSpacing);
    FIELD(_fallbacks, AssetKeyField());
}

// A blank counts as present even when the face has no glyph for it.
bool Font::HasCharacter(char32_t codePoint) const {
    return _blanks.contains(codePoint) || Face().HasCharacter(codePoint);
}

void Font::SetBlankCharacter(char32_t codePoint, float advance) {
    _blanks[codePoint] = advance;
    ++version;
}

std::optional<float> Font::BlankAdvance(char32_t codePoint) const {
    const auto blank = _blanks.find(codePoint);
    return blank != _blanks.end() ? std::optional(blank->second) : std::nullopt;
}

// Blanks play no part here. A fallback font is asked for its own face only, not for its fallbacks,
// so fonts that list each other cannot loop.
const FontFace& Font::FaceFor(char32_t codePoint) const {
    if (Face().HasCharacter(codePoint)) return Face();
    for (const Shared<Font>& font : _languageFallbacks) {
        if (font->Face().HasCharacter(codePoint)) return font->Face();
    }
    for (const Shared<Font>& font : fallbackFonts) {
        if (font->Face().HasCharacter(codePoint)) return font->Face();
    }
    for (size_t i = 0; i < _fallbacks.size(); ++i) {
        // The loaded list grows in step with the keys, and a null result keeps its place, so it is
        // not looked up again. With three keys and the character in the second, the third stays
        // unloaded; a character that none has loads all three.
        if (i == _loadedFallbacks.size()) _loadedFallbacks.push_back(Assets::Find<Typeface>(_fallbacks[i]));
        const Shared<Typeface>& typeface = _loadedFallbacks[i];
        if (typeface && typeface->Face().HasCharacter(codePoint)) return typeface->Face();
    }
    return Face();
}

void Font::AddLanguageFallback(Shared<Font> font) {
    if (!font) return;
    _languageFallbacks.push_back(std::move(font));
    ++version;
}

void Font::RemoveLanguageFallback(const Shared<Font>& font) {
    const auto found = std::ranges::find(_languageFallbacks, font);
    if (found == _languageFallbacks.end()) return;
    _languageFallbacks.erase(found);
    ++version;
}

Shared<Font> Fonts::Default() {
    // Null means not yet looked up or not found, so a failed lookup is repeated on the next call.
    if (!defaultFont) defaultFont = Assets::Find<Font>(kDefaultFontKey);
    return defaultFont;
}

void Fonts::SetDefault(Shared<Font> font) {
    defaultFont = std::move(font);
    ++version;
}

std::span<const Shared<Font>> Fonts::Fallbacks() {
    return fallbackFonts;
}

void Fonts::AddFallback(Shared<Font> font) {
    if (!font) return;
    fallbackFonts.push_back(std::move(font));
    ++version;
}

void Fonts::RemoveFallback(const Shared<Font>& font) {
    const auto first = std::ranges::find(fallbackFonts, font);
    if (first == fallbackFonts.end()) return;
    fallbackFonts.erase(first);
    ++version;
}

const std::string& Fonts::LineBreakLocale() {
    return lineBreakLocale;
}

void Fonts::SetLineBreakLocale(std::string locale) {
    // Setting the same locale again must not move the version, or unchanged texts would seem out
    // of date.
    if (locale == lineBreakLocale) return;
    lineBreakLocale = std::move(locale);
    ++version;
}

int Fonts::Version() {
    return version;
}

}  // namespace Brantel
