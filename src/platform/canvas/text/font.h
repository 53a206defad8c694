#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/color.h"
#include "platform/base/described.h"
#include "platform/canvas/text/font_face.h"

namespace Brantel {

/// A font file: an asset of kind `typeface`.
class Typeface : public Asset {
public:
    explicit Typeface(std::string fileBytes) : _face(std::move(fileBytes)) {}
    explicit Typeface(std::unique_ptr<Files::MappedFile> file) : _face(std::move(file)) {}

    const FontFace& Face() const { return _face; }

private:
    FontFace _face;
};

/// A font's material: how its letters are dressed. An asset of kind `textstyle`. Lengths are in ems; weight, outline
/// and half the shadow's softness together must stay below 0.2.
class TextStyle : public Asset {
public:
    /// Thickens the letters on every side, or thins them when negative.
    float Weight = 0;
    float OutlineWidth = 0;
    Color OutlineColor = Color::Black();
    /// The shadow has the shape of the outlined letters; there is none while it is transparent.
    Color ShadowColor = Color::Clear();
    Vector2 ShadowOffset{0};
    float ShadowSoftness = 0;
};

/// A typeface with its default style and the typefaces that make up for characters that it lacks. An asset of kind
/// `font`.
class Font : public Asset {
public:
    explicit Font(Shared<Typeface> typeface = nullptr) : _typeface(std::move(typeface)) {}

    const FontFace& Face() const { return _typeface->Face(); }
    /// May be null, for plain letters.
    const Shared<TextStyle>& DefaultStyle() const { return _style; }

    /// Added after every character, in ems, and twice after a space. It makes room for outlines.
    float LetterSpacing() const { return _letterSpacing; }

    /// In this font itself, without fallbacks.
    bool HasCharacter(char32_t codePoint) const;
    /// Makes the character a blank of this many ems in texts of this font.
    void SetBlankCharacter(char32_t codePoint, float advance);
    std::optional<float> BlankAdvance(char32_t codePoint) const;

    /// The first that has the character: this font, its language's fonts, the global fallbacks, its own fallbacks.
    /// Else its own face.
    const FontFace& FaceFor(char32_t codePoint) const;

    /// A font that this one takes characters from before any other, such as a display face of the language that the
    /// game speaks now: a title in Japanese then keeps the rounded look of the Latin one.
    void AddLanguageFallback(Shared<Font> font);
    /// Removes the first occurrence, if any.
    void RemoveLanguageFallback(const Shared<Font>& font);

private:
    DESCRIBED(Font);

    Shared<Typeface> _typeface;
    Shared<TextStyle> _style;
    float _letterSpacing = 0;
    /// Keys of typefaces, which can be large, so each is loaded only once a character needs it.
    std::vector<std::string> _fallbacks;
    mutable std::vector<Shared<Typeface>> _loadedFallbacks;
    std::vector<Shared<Font>> _languageFallbacks;
    std::unordered_map<char32_t, float> _blanks;
};

/// The fonts that all texts share.
class Fonts {
public:
    /// For texts that name no font: the one set here, else the asset `font_body`. Null when there is neither.
    static Shared<Font> Default();
    static void SetDefault(Shared<Font> font);

    /// Searched in order for missing characters. A font may be listed more than once.
    static std::span<const Shared<Font>> Fallbacks();
    static void AddFallback(Shared<Font> font);
    /// Removes the first occurrence, if any.
    static void RemoveFallback(const Shared<Font>& font);

    /// The ICU locale whose rules say where a line may break, such as "ja@lw=phrase"; empty for the root rules that
    /// suit most languages.
    static const std::string& LineBreakLocale();
    static void SetLineBreakLocale(std::string locale);

    /// Moves on with every change that can alter which glyphs a text uses or where its lines break.
    static int Version();
};

}  // namespace Brantel
