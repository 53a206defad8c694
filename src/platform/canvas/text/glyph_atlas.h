#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/base/maths.h"
#include "platform/base/shared.h"

namespace Brantel {

class FontFace;
class Texture;
struct DistanceField;
struct GlyphCoverage;

/// The distance fields of all glyphs in use, in one texture, so that any texts can share a draw call. One field serves
/// every size, outline and shadow. A glyph enters when it is first drawn; when the texture is full it starts afresh.
class GlyphAtlas {
public:
    static constexpr int kSize = 2048;
    static constexpr int kTexelsPerEm = 56;
    /// How far a field extends beyond its glyph, which limits the width of outlines.
    static constexpr int kReachTexels = 14;
    static constexpr float kReachEms = static_cast<float>(kReachTexels) / kTexelsPerEm;

    struct Entry {
        Rect area;  ///< In ems from the pen position, with the reach all round. Empty for a blank glyph.
        Rect uv;
    };

    /// A glyph that a text is about to draw.
    struct Request {
        const FontFace* face;
        std::uint32_t glyphIndex;
    };

    static GlyphAtlas& Instance();

    Entry Find(const FontFace& face, std::uint32_t glyphIndex);
    /// Enters the glyphs that are not in yet, in their order, as `Find` would one by one; their fields are built side
    /// by side on threads of the atlas's own, since a screen's first frame can ask for dozens.
    void Prepare(std::span<const Request> glyphs);
    const Shared<Texture>& Picture() const { return _texture; }
    /// Entries found under another generation are void.
    int Generation() const { return _generation; }

private:
    GlyphAtlas();

    static std::uint64_t KeyOf(const FontFace& face, std::uint32_t glyphIndex);
    Entry Add(const FontFace& face, std::uint32_t glyphIndex);
    Entry Place(const GlyphCoverage& coverage, const DistanceField& field);
    glm::ivec2 Allocate(glm::ivec2 size);

    Shared<Texture> _texture;
    std::unordered_map<std::uint64_t, Entry> _entries;
    /// Of `Prepare`, kept from call to call.
    std::vector<std::uint64_t> _newKeys;
    glm::ivec2 _cursor{0};
    int _shelfHeight = 0;
    int _generation = 0;
};

}  // namespace Brantel
