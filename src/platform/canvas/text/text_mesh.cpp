/*
 * Writes a laid-out text into a mesh as one quad per visible glyph and layer. The style decides
 * which layers there are, and they are added from back to front, each in a full pass over the
 * glyphs. Every layer samples the same distance field in the atlas; the values put into its
 * vertices tell how far the edge moves, how soft it is and which colour applies.
 */
#include "platform/canvas/text/text_mesh.h"

#include <algorithm>
#include <optional>
#include <span>

#include "platform/canvas/graphics/ui_mesh.h"
#include "platform/canvas/text/font.h"
#include "platform/canvas/text/glyph_atlas.h"
#include "platform/canvas/text/text_block.h"

namespace Brantel {
namespace {

// Room for the smoothed edge of small text, in ems.
constexpr float kEdgeMargin = 0.05f;

/// One pass over the glyphs. Lengths are in ems.
struct Layer {
    // Moves the edge outward when positive and inward when negative.
    float growth = 0;
    float softness = 0;
    Vector2 offset{0};
    /// The face has none, and takes the text's colours.
    std::optional<Color32> color;
};

/// Drops the part of the field that this layer leaves transparent, since the rasteriser pays for every pixel.
GlyphAtlas::Entry Trimmed(const GlyphAtlas::Entry& entry, const Layer& layer) {
    // What remains of the field's reach beyond the grown and softened edge. If the reach were
    // 0.25, growth 0.1 and softness 0.1 would leave 0.25 - 0.1 - 0.05 - 0.05 = 0.05 to cut from
    // each side. A negative rest cuts nothing.
    const float spare = GlyphAtlas::kReachEms - std::max(layer.growth, 0.0f) - layer.softness / 2 - kEdgeMargin;
    const Vector2 inset(std::max(spare, 0.0f));
    // The same cut as a share of the atlas rectangle. It divides by the area's size, so empty
    // entries must be skipped beforehand.
    const Vector2 uvInset = inset * entry.uv.Size() / entry.area.Size();
    return {Inset(entry.area, {inset, inset}), Inset(entry.uv, {uvInset, uvInset})};
}

void AddLayer(const TextBlock& block, const Layer& layer, Color color, int visibleCharacters, UiMesh& mesh) {
    constexpr float kFieldRange = 2 * GlyphAtlas::kReachEms;
    // Keeps the edge inside the field, since there are no distances beyond its reach.
    const float growth = std::min(layer.growth, GlyphAtlas::kReachEms - kEdgeMargin);
    // The first value is the field level at which the edge lies: 0.5 without growth, 0.25 when the
    // growth is half the reach. The third tells whether the layer has a colour of its own.
    const Vector4 extra(0.5f - growth / kFieldRange, layer.softness / kFieldRange, layer.color ? 1 : 0, 0);
    const float size = block.FontSize();
    for (const auto& [glyph, origin, box] : block.Glyphs()) {
        if (glyph->face == nullptr || glyph->character >= visibleCharacters) continue;
        const GlyphAtlas::Entry whole = GlyphAtlas::Instance().Find(*glyph->face, glyph->index);
        if (whole.area.IsEmpty()) continue;

        const auto [area, uv] = Trimmed(whole, layer);
        const std::optional<Color32>& tagged = block.Parsed().styles[glyph->character].color;
        // A colour tag replaces the label's colour but is still multiplied by its alpha, so tagged
        // words fade along with the rest.
        const Color faceColor = tagged ? tagged->ToColor() * Color::White().WithAlpha(color.a) : color;
        const Vector2 corner = origin + (area.Min() + layer.offset) * size;
        mesh.AddQuad(Rect::FromMinMax(corner, corner + area.Size() * size), Color32(faceColor), uv);
        // The four vertices of the quad just added.
        for (FlatVertex& vertex : std::span(mesh.vertices).last(4)) {
            vertex.extra = extra;
            vertex.color2 = layer.color.value_or(Color32());
        }
    }
}

}  // namespace

void BuildTextMesh(const TextBlock& block, const TextStyle* style, Color color, int visibleCharacters, UiMesh& mesh) {
    const auto add = [&](const Layer& layer) { AddLayer(block, layer, color, visibleCharacters, mesh); };
    if (style == nullptr) return add({});
    // The outline grows on top of the weight: with weight 0.02 and width 0.05 it reaches 0.07, and
    // the face drawn over it at 0.02 leaves a rim of 0.05. The shadow takes the outlined shape.
    const float outlined = style->Weight + style->OutlineWidth;
    if (style->ShadowColor.a > 0)
        add({outlined, style->ShadowSoftness, style->ShadowOffset, Color32(style->ShadowColor)});
    if (style->OutlineWidth > 0) add({outlined, 0, Vector2(0), Color32(style->OutlineColor)});
    add({style->Weight, 0, Vector2(0), std::nullopt});
}

}  // namespace Brantel
