#include "platform/canvas/text/shaped_text.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "platform/canvas/text/font.h"

namespace Brantel {
namespace {

// Lets a line that was measured to fit exactly still fit after rounding.
constexpr float kWidthTolerance = 1e-3f;

// One breaker for the locale that the texts are set in now; opening one loads its rules, so it is kept until the
// locale changes.
UBreakIterator* LineBreaker() {
    static icu::LocalUBreakIteratorPointer breaker;
    static std::string breakerLocale;
    const std::string& locale = Fonts::LineBreakLocale();
    if (breaker.isNull() || breakerLocale != locale) {
        UErrorCode status = U_ZERO_ERROR;
        icu::LocalUBreakIteratorPointer opened(ubrk_open(UBRK_LINE, locale.c_str(), nullptr, 0, &status));
        if (U_FAILURE(status)) {
            throw std::runtime_error("The line-breaking rules could not be loaded");
        }
        breaker.adoptInstead(opened.orphan());
        breakerLocale = locale;
    }
    return breaker.getAlias();
}

// Katakana spell mostly loanwords and names, which read as one word: "トークンボックス" is "token box", and a break
// inside it reads as two words. The long-vowel mark and the small kana belong to the run; the middle dot parts it.
bool IsKatakanaOfARun(char16_t character) {
    return (character >= 0x30A1 && character <= 0x30FA) || (character >= 0x30FC && character <= 0x30FF) ||
           (character >= 0x31F0 && character <= 0x31FF) || (character >= 0xFF66 && character <= 0xFF9D);
}

// Japanese never starts a line with a long-vowel mark, a small kana, an iteration mark or a closing mark.
bool MayNotStartLine(UChar32 character) {
    switch (u_getIntPropertyValue(character, UCHAR_LINE_BREAK)) {
        case U_LB_CONDITIONAL_JAPANESE_STARTER:
        case U_LB_NONSTARTER:
        case U_LB_CLOSE_PUNCTUATION:
        case U_LB_CLOSE_PARENTHESIS:
        case U_LB_EXCLAMATION:
        case U_LB_INFIX_NUMERIC:
            return true;
        default:
            return false;
    }
}

ShapedGlyph Blank(int character, float advance) {
    ShapedGlyph glyph;
    glyph.character = character;
    glyph.advance = advance;
    return glyph;
}

}  // namespace

void ShapedText::Shape(std::u16string_view text, const Font& font) {
    _glyphs.clear();
    const int length = static_cast<int>(text.size());
    const FontFace* runFace = nullptr;
    int runBegin = 0;
    for (int next = 0; next < length;) {
        const int begin = next;
        UChar32 codePoint = 0;
        U16_NEXT(text, next, length, codePoint);
        const std::optional<float> blank = u_iscntrl(codePoint) ? 0.0f : font.BlankAdvance(codePoint);
        const FontFace* face = blank ? nullptr : &font.FaceFor(codePoint);
        if (face != runFace) {
            if (runFace != nullptr) {
                AddRun(text, runBegin, begin, *runFace);
            }
            runFace = face;
            runBegin = begin;
        }
        if (blank) {
            _glyphs.push_back(Blank(begin, *blank));
        }
    }
    if (runFace != nullptr) {
        AddRun(text, runBegin, length, *runFace);
    }
    AddSpacing(font.LetterSpacing());
    MarkLineBreaks(text);
}

void ShapedText::AddRun(std::u16string_view text, int begin, int end, const FontFace& face) {
    static std::vector<FaceGlyph> run;
    face.Shape(text, begin, end, run);
    for (const FaceGlyph& shaped : run) {
        ShapedGlyph& glyph = _glyphs.emplace_back(shaped);
        glyph.isSpace = u_isWhitespace(text[shaped.character]);
        glyph.isMissing = shaped.index == 0;
        glyph.face = glyph.isSpace ? nullptr : &face;
    }
}

void ShapedText::AddSpacing(float spacing) {
    for (size_t i = 1; i < _glyphs.size(); ++i) {
        // An accent stays on its letter.
        if (_glyphs[i].character == _glyphs[i - 1].character) continue;
        _glyphs[i - 1].advance += _glyphs[i - 1].isSpace ? 2 * spacing : spacing;
    }
}

void ShapedText::MarkLineBreaks(std::u16string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* breaker = LineBreaker();
    ubrk_setText(breaker, text.data(), static_cast<int32_t>(text.size()), &status);
    int boundary = ubrk_next(breaker);
    for (ShapedGlyph& glyph : _glyphs) {
        glyph.endsLine = text[glyph.character] == u'\n';
        while (boundary != UBRK_DONE && boundary <= glyph.character) {
            glyph.mayStartLine = boundary == glyph.character;
            boundary = ubrk_next(breaker);
        }
        UChar32 character = 0;
        U16_GET(text, 0, glyph.character, static_cast<int32_t>(text.size()), character);
        glyph.mayNotStartLine = glyph.character > 0 && MayNotStartLine(character);
        glyph.joinsKatakana = glyph.character > 0 && IsKatakanaOfARun(text[glyph.character]) &&
                              IsKatakanaOfARun(text[glyph.character - 1]);
        if (glyph.mayNotStartLine || glyph.joinsKatakana) glyph.mayStartLine = false;
    }
}

void ShapedText::Wrap(float maxWidth, TextLines& result) const {
    result.lines.clear();
    result.width = 0;
    result.splitsWord = false;
    result.splitsKatakana = false;
    const int count = static_cast<int>(_glyphs.size());
    for (int begin = 0; begin < count; begin = result.lines.back().end) {
        result.lines.push_back(FitLine(begin, maxWidth + kWidthTolerance, result));
        if (EndsParagraph(result.lines.back())) KeepCompanyForLastLine(result.lines, maxWidth + kWidthTolerance);
    }
    for (const TextLine& line : result.lines) {
        result.width = std::max(result.width, line.width);
    }
    if (_glyphs.empty() || _glyphs.back().endsLine) {
        result.lines.push_back({count, count, 0});
    }
}

bool ShapedText::EndsParagraph(const TextLine& line) const {
    return line.end >= static_cast<int>(_glyphs.size()) || _glyphs[line.end - 1].endsLine;
}

bool ShapedText::MayBreakBefore(int glyph) const {
    return glyph > 0 && _glyphs[glyph].mayStartLine && _glyphs[glyph].character != _glyphs[glyph - 1].character;
}

float ShapedText::Measure(int begin, int end) const {
    float pen = 0;
    float width = 0;
    for (int i = begin; i < end; ++i) {
        if (_glyphs[i].endsLine) break;
        pen += _glyphs[i].advance;
        if (!_glyphs[i].isSpace) width = pen;
    }
    return width;
}

// A paragraph's last line that holds a single word, or a single character of a script without spaces, looks left
// behind. It takes the previous line's last word along, when that still leaves the previous line two of its own and
// the two fit: "Double tap to ride your / board!" becomes "Double tap to ride / your board!".
void ShapedText::KeepCompanyForLastLine(std::vector<TextLine>& lines, float maxWidth) const {
    if (lines.size() < 2) return;
    TextLine& last = lines.back();
    TextLine& previous = lines[lines.size() - 2];
    if (previous.end != last.begin || EndsParagraph(previous)) return;
    for (int i = last.begin + 1; i < last.end; ++i) {
        if (MayBreakBefore(i)) return;
    }
    int lastBreak = -1;
    int breaks = 0;
    for (int i = previous.begin + 1; i < previous.end; ++i) {
        if (!MayBreakBefore(i)) continue;
        lastBreak = i;
        ++breaks;
    }
    if (breaks < 2 || Measure(lastBreak, last.end) > maxWidth) return;
    previous.end = lastBreak;
    previous.width = Measure(previous.begin, previous.end);
    last.begin = lastBreak;
    last.width = Measure(last.begin, last.end);
}

// Splits a word that is wider than a line after the last character of `line` that the next one may follow at the
// start of a line; when there is none, after the whole of `line`.
TextLine ShapedText::SplitWord(TextLine line) const {
    for (int end = line.end; end > line.begin + 1; --end) {
        const bool startsCharacter = _glyphs[end].character != _glyphs[end - 1].character;
        if (startsCharacter && !_glyphs[end].mayNotStartLine) {
            line.end = end;
            line.width = Measure(line.begin, end);
            return line;
        }
    }
    return line;
}

TextLine ShapedText::FitLine(int begin, float maxWidth, TextLines& result) const {
    TextLine line{begin, begin, 0};
    std::optional<TextLine> upToLastBreak;
    float pen = 0;
    for (; line.end < static_cast<int>(_glyphs.size()); ++line.end) {
        const ShapedGlyph& glyph = _glyphs[line.end];
        if (glyph.endsLine) {
            ++line.end;
            break;
        }
        const bool startsCharacter = line.end > begin && glyph.character != _glyphs[line.end - 1].character;
        if (startsCharacter && glyph.mayStartLine) {
            upToLastBreak = line;
        }
        pen += glyph.advance;
        if (glyph.isSpace) {
            continue;
        }
        if (pen > maxWidth && startsCharacter) {
            if (upToLastBreak) return *upToLastBreak;
            line = SplitWord(line);
            (_glyphs[line.end].joinsKatakana ? result.splitsKatakana : result.splitsWord) = true;
            return line;
        }
        line.width = pen;
    }
    return line;
}

}  // namespace Brantel
