/*
 * Keeps a label's settings and turns them, on demand, into a laid-out text block, from which
 * sizes, link hits, glyph requests and the mesh are read. Setters store a value and mark either
 * the whole content or only the mesh as changed. Readers pass the current text and font to the one
 * cached block, and those that depend on the rectangle hand it a fresh frame as well, so no
 * reading waits for the next frame. A frame step marks the labels again once the fonts' version
 * number has moved.
 */
#include "platform/canvas/text/text_label.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/canvas/graphics/canvas_shaders.h"
#include "platform/canvas/text/font.h"
#include "platform/canvas/text/glyph_atlas.h"
#include "platform/canvas/text/text_block.h"
#include "platform/canvas/text/text_mesh.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/world.h"

namespace Brantel {
namespace {

// Floor for the largest size, so that a font size of 0 or less still gives a size above zero.
constexpr float kLeastFontSize = 0.01f;

void FollowFontChanges() {
    static int knownVersion = 0;
    if (!AssignIfDifferent(knownVersion, Fonts::Version())) return;
    // The version number does not tell which font changed, so the labels are refreshed without
    // looking at the font they use.
    for (const Ref<TextLabel>& label : World::FindAll<TextLabel>()) {
        label->Refresh();
    }
}

const FrameStep kFontStep(FramePhase::Layout, &FollowFontChanges, -1);

}  // namespace

DESCRIBE(TextLabel) {
    FIELD(_text);
    FIELD(_font);
    FIELD(_style);
    FIELD(_fontSize);
    FIELD(_autoSize);
    FIELD(_minFontSize);
    FIELD(_maxFontSize);
    FIELD(_lineHeight);
    FIELD(_align);
    FIELD(_wrap);
    FIELD(_maxLines);
    FIELD(_richText);
    FIELD(_visibleCharacters);
    METHOD(SetText);
}

TextLabel::TextLabel() {
    SetTakesHits(false);
}

// Defined here because the header only declares `TextBlock`, and the `unique_ptr` needs the
// complete type to delete it.
TextLabel::~TextLabel() = default;

void TextLabel::SetText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    MarkContentChanged();
}

std::string TextLabel::ShownText() {
    return ShapedBlock().Parsed().ToUtf8();
}

void TextLabel::SetRichText(bool richText) {
    if (AssignIfDifferent(_richText, richText)) MarkContentChanged();
}

Shared<Font> TextLabel::GetFont() const {
    return _font ? _font : Fonts::Default();
}

void TextLabel::SetFont(Shared<Font> font) {
    if (AssignIfDifferent(_font, std::move(font))) MarkContentChanged();
}

// A style that was set wins over the font's. With neither style nor font the result is null, which
// the mesh builder accepts.
Shared<TextStyle> TextLabel::Style() const {
    const Shared<Font> font = GetFont();
    return _style || !font ? _style : font->DefaultStyle();
}

void TextLabel::SetStyle(Shared<TextStyle> style) {
    if (AssignIfDifferent(_style, std::move(style))) MarkMeshDirty();
}

float TextLabel::FontSize() {
    return _autoSize ? Block().FontSize() : _fontSize;
}

void TextLabel::SetFontSize(float size) {
    if (AssignIfDifferent(_fontSize, size)) MarkContentChanged();
}

void TextLabel::SetAutoSize(bool autoSize) {
    if (!AssignIfDifferent(_autoSize, autoSize)) return;
    // Without a largest size of its own, the range would follow the font size. Storing it here
    // pins the range: with size 44, switching off, setting 20 and switching on again still shrinks
    // from 44, not from 20.
    if (!autoSize && _maxFontSize <= 0) _maxFontSize = _fontSize;
    MarkContentChanged();
}

void TextLabel::SetAutoSizeRange(float minSize, float maxSize) {
    _minFontSize = minSize;
    _maxFontSize = maxSize;
    MarkContentChanged();
}

void TextLabel::SetAlign(Alignment alignment) {
    // The alignment enters through the frame, which `BuildMesh` sets anew by way of `Block`, so a
    // new mesh is enough.
    if (AssignIfDifferent(_align, alignment)) MarkMeshDirty();
}

void TextLabel::SetWrap(bool wrap) {
    if (AssignIfDifferent(_wrap, wrap)) MarkContentChanged();
}

void TextLabel::SetVisibleCharacters(int count) {
    if (AssignIfDifferent(_visibleCharacters, count)) MarkMeshDirty();
}

int TextLabel::CharacterCount() {
    return static_cast<int>(ShapedBlock().Parsed().units.size());
}

int TextLabel::LineCount() {
    return Block().LineCount();
}

bool TextLabel::Overflows() {
    return Block().Overflows();
}

bool TextLabel::HasMissingCharacters() {
    return ShapedBlock().HasMissingCharacters();
}

// Brings the screen point into the rectangle's own space and returns the first glyph box there
// that belongs to a link. Each glyph leads through its character index to a style, and the style
// to its link. A point in a gap between boxes hits nothing.
std::optional<TextLink> TextLabel::LinkAt(Vector2 screen, const Camera* camera) {
    const std::optional<Vector2> point = GetRectTransform().ScreenToLocal(screen, camera);
    if (!point) return std::nullopt;
    const TextBlock& block = Block();
    for (const TextBlock::PlacedGlyph& placed : block.Glyphs()) {
        const int link = block.Parsed().styles[placed.glyph->character].link;
        if (link != RichText::kNoLink && placed.box.Contains(*point)) return TextLink{block.Parsed().links[link], link};
    }
    return std::nullopt;
}

const TextBlock& TextLabel::Block() {
    TextBlock& block = ShapedBlock();
    block.SetFrame(Frame());
    return block;
}

float TextLabel::PreferredSize(RectAxis axis) {
    const TextFrame frame = Frame();
    // The width is measured without a limit, as if nothing wrapped. The height is measured at the
    // rectangle's present width, so that width has to be settled before the height is asked for.
    return ShapedBlock().Measure(frame, axis == kAxisX ? Math::kInfinity : frame.area.width)[axis];
}

const Texture* TextLabel::MainTexture() const {
    return GlyphAtlas::Instance().Picture().Get();
}

const Material* TextLabel::DrawMaterial() const {
    return &TextMaterial();
}

void TextLabel::ListGlyphs(std::vector<GlyphAtlas::Request>& glyphs) {
    for (const TextBlock::PlacedGlyph& placed : Block().Glyphs()) {
        // Must stay the same test as in the mesh builder, or the atlas would be asked for other
        // glyphs than the quads use. Character indices start at 0: with 3 visible characters, 0 to
        // 2 pass.
        if (placed.glyph->face != nullptr && placed.glyph->character < _visibleCharacters)
            glyphs.push_back({placed.glyph->face, placed.glyph->index});
    }
}

void TextLabel::BuildMesh(UiMesh& mesh) {
    // Read before the build: should the atlas reach a new generation meanwhile, the mesh keeps the
    // older number and counts as stale.
    _meshAtlasGeneration = GlyphAtlas::Instance().Generation();
    BuildTextMesh(Block(), Style().Get(), GetColor(), _visibleCharacters, mesh);
}

bool TextLabel::IsMeshStale() const {
    return _meshAtlasGeneration != GlyphAtlas::Instance().Generation();
}

TextBlock& TextLabel::ShapedBlock() {
    if (!_block) _block = std::make_unique<TextBlock>();
    _block->SetText(_text, _richText, GetFont());
    return *_block;
}

TextFrame TextLabel::Frame() const {
    // With size 44 and no range, auto-size may choose between 22 and 44. With auto-size off both
    // bounds are 44, which leaves no room to shrink.
    const float largest = std::max(kLeastFontSize, _autoSize && _maxFontSize > 0 ? _maxFontSize : _fontSize);
    const float smallest = _minFontSize > 0 ? _minFontSize : largest / 2;
    return {.area = GetRectTransform().LocalRect(),
            .alignment = _align,
            .wrap = _wrap,
            .minFontSize = _autoSize ? smallest : largest,
            .maxFontSize = largest,
            .lineHeight = _lineHeight,
            .maxLines = _maxLines};
}

}  // namespace Brantel
