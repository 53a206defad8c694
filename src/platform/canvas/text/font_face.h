#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/assets/files.h"

namespace Brantel {

/// One glyph of shaped text. Lengths are in ems, so that one shaping serves every font size.
struct FaceGlyph {
    uint32_t index = 0;
    int character = 0;  ///< Offset of the first UTF-16 unit that the glyph draws.
    float advance = 0;
    glm::vec2 offset{0};
};

/// Anti-aliased coverage of a glyph, top row first.
struct GlyphCoverage {
    glm::ivec2 size{0};
    glm::ivec2 topLeft{0};  ///< In pixels from the pen position on the baseline, y up.
    std::vector<uint8_t> pixels;
};

/// The outlines and shaping tables of one font file.
class FontFace {
public:
    /// Throws when `fileBytes` is not a scalable font.
    explicit FontFace(std::string fileBytes);
    /// The same over a mapped file, whose pages are read only as the outlines and tables are used.
    explicit FontFace(std::unique_ptr<Files::MappedFile> file);
    ~FontFace();

    /// Never reused within a process, so it can key a cache that outlives the face.
    uint32_t Id() const { return _id; }
    /// Height of the capital letters, in ems.
    float CapHeight() const { return _capHeight; }
    bool HasCharacter(char32_t codePoint) const;

    /// Shapes units [begin, end) of `text` from left to right, replacing the contents of `glyphs`.
    void Shape(std::u16string_view text, int begin, int end, std::vector<FaceGlyph>& glyphs) const;
    /// Empty for a blank or damaged glyph.
    GlyphCoverage Rasterise(uint32_t glyphIndex, int pixelsPerEm) const;

private:
    struct Handles;

    void Open();

    std::string _ownedBytes;
    std::unique_ptr<Files::MappedFile> _mappedFile;
    std::string_view _fileBytes;
    std::unique_ptr<Handles> _handles;
    uint32_t _id;
    float _capHeight;
};

}  // namespace Brantel
