#pragma once

#include <string_view>
#include <vector>

#include "platform/canvas/text/font_face.h"

namespace Brantel {

class Font;

struct ShapedGlyph : FaceGlyph {
    const FontFace* face = nullptr;  ///< Null for a glyph that only takes up room.
    bool isSpace = false;            ///< Takes no room at the end of a line.
    bool endsLine = false;
    bool mayStartLine = false;
    bool joinsKatakana = false;    ///< Follows a katakana of the same run.
    bool mayNotStartLine = false;  ///< Not even where a word is split: a long-vowel mark, small kana, a closing mark.
    bool isMissing = false;        ///< No font has the character.
};

/// Glyphs [begin, end) of one line.
struct TextLine {
    int begin = 0;
    int end = 0;
    float width = 0;  ///< In ems, without trailing spaces.
};

/// A text broken into lines.
struct TextLines {
    std::vector<TextLine> lines;
    float width = 0;  ///< Of the widest line, in ems.
    bool splitsWord = false;
    bool splitsKatakana = false;  ///< A run of katakana is split; any other word is not.
};

/// A text turned into glyphs, once for all sizes and widths. It points into the fonts' faces, so it must be shaped
/// again when `Fonts::Version` changes.
class ShapedText {
public:
    /// Characters that `font` lacks come from its own fallbacks, then from the global ones.
    void Shape(std::u16string_view text, const Font& font);
    void Clear() { _glyphs.clear(); }

    /// Fills each line up to `maxWidth` ems, but leaves no word or character alone on a paragraph's last line where
    /// the line before can spare one. A run of katakana counts as one word. A word that is longer than a line is
    /// split, but never before a character that may not start a line. There is always one line.
    void Wrap(float maxWidth, TextLines& result) const;

    const std::vector<ShapedGlyph>& Glyphs() const { return _glyphs; }

private:
    void AddRun(std::u16string_view text, int begin, int end, const FontFace& face);
    void AddSpacing(float spacing);
    void MarkLineBreaks(std::u16string_view text);
    TextLine FitLine(int begin, float maxWidth, TextLines& result) const;
    TextLine SplitWord(TextLine line) const;
    bool EndsParagraph(const TextLine& line) const;
    /// Whether a line may start at the glyph, between two characters.
    bool MayBreakBefore(int glyph) const;
    /// The width of the glyphs from `begin` to `end`, without trailing spaces.
    float Measure(int begin, int end) const;
    void KeepCompanyForLastLine(std::vector<TextLine>& lines, float maxWidth) const;

    std::vector<ShapedGlyph> _glyphs;
};

}  // namespace Brantel
