#include "platform/canvas/text/glyph_atlas.h"

#include <algorithm>

#include "platform/canvas/text/distance_field.h"
#include "platform/canvas/text/font_face.h"
#include "platform/render/texture.h"

namespace Brantel {
namespace {

constexpr int kOversampling = 2;

}  // namespace

GlyphAtlas::GlyphAtlas() : _texture(MakeShared<Texture>(kSize, kSize, PixelFormat::R8)) {}

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::Entry GlyphAtlas::Find(const FontFace& face, std::uint32_t glyphIndex) {
    const std::uint64_t key = std::uint64_t{face.Id()} << 32 | glyphIndex;
    if (const auto known = _entries.find(key); known != _entries.end()) return known->second;
    const Entry entry = Add(face, glyphIndex);
    _entries.emplace(key, entry);
    return entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const FontFace& face, std::uint32_t glyphIndex) {
    const GlyphCoverage coverage = face.Rasterise(glyphIndex, kTexelsPerEm * kOversampling);
    if (coverage.pixels.empty() || std::max(coverage.size.x, coverage.size.y) > kSize) return {};
    const DistanceField field = BuildDistanceField(coverage, kOversampling, kReachTexels);
    const glm::ivec2 corner = Allocate(field.size);
    _texture->SetPixels(corner.x, corner.y, field.size.x, field.size.y, field.texels);

    const Vector2 size = field.size;
    const Vector2 topLeft = Vector2(coverage.topLeft) / float{kOversampling} + Vector2(-kReachTexels, kReachTexels);
    const Vector2 bottomLeft(topLeft.x, topLeft.y - size.y);
    // The field's top row comes first, so it lies upside down in the texture.
    const Vector2 uvBottomLeft(corner.x, corner.y + field.size.y);
    const Vector2 uvTopRight(corner.x + field.size.x, corner.y);
    return {Rect::FromMinMax(bottomLeft / float{kTexelsPerEm}, (bottomLeft + size) / float{kTexelsPerEm}),
            Rect::FromMinMax(uvBottomLeft / float{kSize}, uvTopRight / float{kSize})};
}

glm::ivec2 GlyphAtlas::Allocate(glm::ivec2 size) {
    if (_cursor.x + size.x > kSize) {
        _cursor = {0, _cursor.y + _shelfHeight};
        _shelfHeight = 0;
    }
    if (_cursor.y + size.y > kSize) {
        _entries.clear();
        _cursor = {0, 0};
        _shelfHeight = 0;
        ++_generation;
    }
    const glm::ivec2 corner = _cursor;
    _cursor.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return corner;
}

}  // namespace Brantel
