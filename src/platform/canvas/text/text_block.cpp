/*
 * Sets a text in a box: it parses and shapes the text, finds a font size by trial wrapping, then
 * places the glyphs, which the caret lookups read. The frame is set after the text, since a new
 * text discards it. Shaping is in ems, so widths are divided by the font size before wrapping.
 * Measuring and the size trials share one line buffer, whose content lasts only until the next
 * wrap.
 */
#include "platform/canvas/text/text_block.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/text/font.h"

namespace Brantel {
namespace {

constexpr float kFontSizePrecision = 0.25f;
constexpr int kMostSizeTrials = 16;
constexpr float kFitTolerance = 0.1f;

}  // namespace

void TextBlock::SetText(const std::string& text, bool hasTags, const Shared<Font>& font) {
    if (text == _source && hasTags == _hasTags && font == _font && _fontsVersion == Fonts::Version()) return;
    _source = text;
    _hasTags = hasTags;
    _font = font;
    _fontsVersion = Fonts::Version();
    // The placed glyphs point into the shaped text, so they go before it changes. With no frame
    // kept, the next `SetFrame` lays out again even when its frame is the same.
    _frame.reset();
    _placed.clear();
    _shaped.Clear();
    if (hasTags) {
        RichText::Parse(text, _parsed);
    } else {
        RichText::Plain(text, _parsed);
    }
    if (font) _shaped.Shape(_parsed.units, *font);
}

bool TextBlock::HasMissingCharacters() const {
    return std::ranges::any_of(_shaped.Glyphs(), &ShapedGlyph::isMissing);
}

Vector2 TextBlock::Measure(const TextFrame& frame, float maxWidth) {
    if (_parsed.units.empty()) return Vector2(0);
    float size = frame.maxFontSize;
    if (frame.wrap && std::isfinite(maxWidth) && frame.minFontSize < size) {
        // A word too long for the width makes the text smaller, not taller, so it is measured at the size that it will
        // be set at there, however tall it may grow.
        TextFrame unbounded = frame;
        unbounded.area = {0, 0, maxWidth, Math::kInfinity};
        const bool splitsKatakana = _splitsKatakana;
        size = ChooseFontSize(unbounded);
        _splitsKatakana = splitsKatakana;
    }
    _shaped.Wrap(frame.wrap ? maxWidth / size : Math::kInfinity, _lines);
    return Vector2(_lines.width, static_cast<float>(_lines.lines.size()) * frame.lineHeight) * size;
}

void TextBlock::SetFrame(const TextFrame& frame) {
    if (_frame == frame) return;
    _frame = frame;
    _fontSize = ChooseFontSize(frame);
    // The search may end on a trial at another size, so this wraps again at the chosen one before
    // lines are counted and placed. It stands first in the condition so that an empty text is
    // wrapped too.
    _overflows = !TryFontSize(frame, _fontSize, _splitsKatakana) && !_parsed.units.empty();
    _lineCount = static_cast<int>(_lines.lines.size());
    PlaceGlyphs(frame);
}

Rect TextBlock::CaretAt(int character) const {
    const auto next =
        std::ranges::find_if(_placed, [&](const PlacedGlyph& placed) { return placed.glyph->character >= character; });
    // An offset inside a ligature gives the left edge of the glyph after it.
    return next != _placed.end() ? Rect{next->box.x, next->box.y, 0, next->box.height} : _endCaret;
}

// Compares left edges at mid-height: in a glyph from x 0 to 10, a point at 7 is nearer to the edge
// at 10, so the next glyph's character is returned.
int TextBlock::CharacterNear(Vector2 point) const {
    const auto distanceTo = [&](const Rect& box) { return glm::distance(point, Vector2(box.x, box.Center().y)); };
    int nearest = static_cast<int>(_parsed.units.size());
    float least = distanceTo(_endCaret);
    for (const PlacedGlyph& placed : _placed) {
        if (distanceTo(placed.box) >= least) continue;
        least = distanceTo(placed.box);
        nearest = placed.glyph->character;
    }
    return nearest;
}

bool TextBlock::TryFontSize(const TextFrame& frame, float size, bool splitsKatakana) {
    _shaped.Wrap(frame.wrap ? frame.area.width / size : Math::kInfinity, _lines);
    // The space above the first line and below the last may stick out.
    const float height = static_cast<float>(_lines.lines.size() - 1) * frame.lineHeight + 1;
    return !_lines.splitsWord && (splitsKatakana || !_lines.splitsKatakana) &&
           (frame.maxLines <= 0 || std::ssize(_lines.lines) <= frame.maxLines) &&
           _lines.width * size <= frame.area.width + kFitTolerance &&
           height * size <= frame.area.height + kFitTolerance;
}

// A run of katakana is split over lines only where it is too wide for a line even at the least size.
float TextBlock::ChooseFontSize(const TextFrame& frame) {
    _splitsKatakana = false;
    const float size = ChooseFontSize(frame, false);
    // The trial comes first because it refills `_lines`, where the second test looks for a split
    // run.
    if (TryFontSize(frame, size, false) || !_lines.splitsKatakana) return size;
    _splitsKatakana = true;
    return ChooseFontSize(frame, true);
}

float TextBlock::ChooseFontSize(const TextFrame& frame, bool splitsKatakana) {
    float fitting = frame.minFontSize;
    float tooLarge = frame.maxFontSize;
    if (fitting >= tooLarge || TryFontSize(frame, tooLarge, splitsKatakana)) return tooLarge;
    // With sizes 10 to 20 and a text that fits up to 14, the trials 15, 12.5, 13.75, 14.375,
    // 14.0625 and 13.90625 end at 13.90625. If no trial fits, the least size is returned untried.
    for (int trial = 0; trial < kMostSizeTrials && tooLarge - fitting > kFontSizePrecision; ++trial) {
        const float middle = (fitting + tooLarge) / 2;
        (TryFontSize(frame, middle, splitsKatakana) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

void TextBlock::PlaceGlyphs(const TextFrame& frame) {
    _placed.clear();
    const Vector2 alignment = AlignmentPoint(frame.alignment);
    const float lineHeight = frame.lineHeight * _fontSize;
    const float blockHeight = static_cast<float>(_lineCount) * lineHeight;
    // Capitals sit in the middle of their line, so centred text looks centred in every font.
    const float baseline = (lineHeight - (_font ? _font->Face().CapHeight() : 0) * _fontSize) / 2;

    // y grows upwards, so the pen starts at the block's top and each line steps down to its own
    // bottom. A block of 60 in a height of 100, at an alignment of 0.5, starts 80 above the area's
    // y.
    Vector2 pen(0, frame.area.y + (frame.area.height - blockHeight) * alignment.y + blockHeight);
    for (const TextLine& line : _lines.lines) {
        pen = {frame.area.x + (frame.area.width - line.width * _fontSize) * alignment.x, pen.y - lineHeight};
        for (int i = line.begin; i < line.end; ++i) {
            const ShapedGlyph& glyph = _shaped.Glyphs()[i];
            const float advance = glyph.advance * _fontSize;
            _placed.push_back({&glyph, pen + Vector2(0, baseline) + glyph.offset * _fontSize,
                               Rect{pen.x, pen.y, advance, lineHeight}});
            pen.x += advance;
        }
    }
    // A text that closes with a line break gets an empty last line from wrapping, so the caret
    // lands there.
    _endCaret = {pen.x, pen.y, 0, lineHeight};
}

}  // namespace Brantel
