#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/shared.h"
#include "platform/canvas/alignment.h"
#include "platform/canvas/text/rich_text.h"
#include "platform/canvas/text/shaped_text.h"

namespace Brantel {

class Font;

/// The box that a text is set in, and how.
struct TextFrame {
    Rect area;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    /// The text gets the largest size in this range at which it fits, or else the least.
    float minFontSize = 1;
    float maxFontSize = 1;
    /// From one baseline to the next, in ems.
    float lineHeight = 1;
    /// A wrapped text that needs more lines shrinks instead; 0 for any number.
    int maxLines = 0;

    bool operator==(const TextFrame&) const = default;
};

/// A text that is parsed, shaped and set in a frame. Each step is repeated only when its input changes.
class TextBlock {
public:
    struct PlacedGlyph {
        const ShapedGlyph* glyph;
        /// The pen position on the baseline.
        Vector2 origin;
        /// Its advance by the height of its line.
        Rect box;
    };

    /// Without a font the text has no glyphs.
    void SetText(const std::string& text, bool hasTags, const Shared<Font>& font);
    const RichText& Parsed() const { return _parsed; }
    bool HasMissingCharacters() const;
    /// The size wrapped to `maxWidth` if the frame wraps, at the frame's largest font size, or at the size that the
    /// text shrinks to at that width when a word is too long for it.
    Vector2 Measure(const TextFrame& frame, float maxWidth);

    /// The readings below hold from here until the text changes.
    void SetFrame(const TextFrame& frame);
    float FontSize() const { return _fontSize; }
    int LineCount() const { return _lineCount; }
    /// Too wide or too tall for the frame, or with a word split over lines.
    bool Overflows() const { return _overflows; }
    const std::vector<PlacedGlyph>& Glyphs() const { return _placed; }
    /// A line with no width before the character at that UTF-16 offset.
    Rect CaretAt(int character) const;
    /// The caret stop nearest to the point.
    int CharacterNear(Vector2 point) const;

private:
    /// Wraps at that size and tells whether the result fits. A run of katakana may be split only if allowed.
    bool TryFontSize(const TextFrame& frame, float size, bool splitsKatakana);
    float ChooseFontSize(const TextFrame& frame, bool splitsKatakana);
    float ChooseFontSize(const TextFrame& frame);
    bool _splitsKatakana = false;
    void PlaceGlyphs(const TextFrame& frame);

    std::string _source;
    bool _hasTags = false;
    Shared<Font> _font;
    int _fontsVersion = 0;
    RichText _parsed;
    ShapedText _shaped;
    TextLines _lines;

    std::optional<TextFrame> _frame;
    float _fontSize = 0;
    int _lineCount = 0;
    bool _overflows = false;
    std::vector<PlacedGlyph> _placed;
    Rect _endCaret;
};

}  // namespace Brantel
