#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/graphics/graphic.h"
#include "platform/canvas/layout/layout.h"
#include "platform/canvas/text/glyph_atlas.h"

namespace Brantel {

class Font;
class TextBlock;
class TextStyle;
struct TextFrame;

/// A `<link=id>` of a text; the index counts the links from 0.
struct TextLink {
    std::string Id;
    int Index = 0;
};

/// Draws a text, with the tags of `RichText`. Unless told otherwise it is centred, wraps, and shrinks to fit its
/// rectangle. Every reading is up to date at once, also while the object is inactive.
class TextLabel : public Graphic, public ILayoutContent {
public:
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();

    TextLabel();
    ~TextLabel() override;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// What a reader sees: the text without its tags.
    std::string ShownText();
    /// When off, tags and escapes show as they are written.
    void SetRichText(bool richText);
    bool IsRichText() const { return _richText; }

    /// The default font unless one was set.
    Shared<Font> GetFont() const;
    void SetFont(Shared<Font> font);
    /// The font material: outline and shadow. The font's own unless one was set; may be null.
    Shared<TextStyle> Style() const;
    void SetStyle(Shared<TextStyle> style);

    /// The size in use: under auto-size, the one that was chosen.
    float FontSize();
    /// Under auto-size this is the largest size, unless a range was set.
    void SetFontSize(float size);
    bool AutoSizes() const { return _autoSize; }
    /// Switching it off keeps the range for the next time, whatever size is fixed meanwhile.
    void SetAutoSize(bool autoSize);
    void SetAutoSizeRange(float minSize, float maxSize);

    Alignment Align() const { return _align; }
    void SetAlign(Alignment alignment);
    void SetWrap(bool wrap);

    /// Shows only the first characters (UTF-16 units, tags not counted), without moving any.
    int VisibleCharacters() const { return _visibleCharacters; }
    void SetVisibleCharacters(int count);
    int CharacterCount();
    int LineCount();

    /// Whether the text sticks out of its rectangle or splits a word, even at its smallest size.
    bool Overflows();
    /// Whether it holds a character that no font has.
    bool HasMissingCharacters();
    std::optional<TextLink> LinkAt(Vector2 screen, const Camera* camera);

    /// For when something that the label depends on was changed behind its back, such as its style.
    void Refresh() { MarkContentChanged(); }
    /// The text as it is set in the rectangle now.
    const TextBlock& Block();
    /// Adds the glyphs that its mesh draws, so that the atlas can enter them with other texts' before it is built.
    void ListGlyphs(std::vector<GlyphAtlas::Request>& glyphs);

    float PreferredSize(RectAxis axis) override;
    const Texture* MainTexture() const override;
    const Material* DrawMaterial() const override;

protected:
    void BuildMesh(UiMesh& mesh) override;
    bool IsMeshStale() const override;

private:
    DESCRIBED(TextLabel);

    TextBlock& ShapedBlock();
    TextFrame Frame() const;

    std::string _text;
    Shared<Font> _font;
    Shared<TextStyle> _style;
    float _fontSize = 44;
    bool _autoSize = true;
    /// 0 stands for half the largest size, and for the font size.
    float _minFontSize = 0;
    float _maxFontSize = 0;
    float _lineHeight = 1.2f;
    Alignment _align = Alignment::Center;
    bool _wrap = true;
    /// A wrapped text that needs more lines shrinks instead; 0 for any number.
    int _maxLines = 0;
    bool _richText = true;
    int _visibleCharacters = kAllCharacters;

    std::unique_ptr<TextBlock> _block;
    int _meshAtlasGeneration = 0;
};

}  // namespace Brantel
