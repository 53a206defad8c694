/*
 * Opens a font file with FreeType and HarfBuzz over the same bytes: FreeType tells which
 * characters exist and draws glyphs, HarfBuzz turns text into positioned glyphs. Both constructors
 * settle where the bytes live and then call Open, which fills the handles or throws. Neither
 * library copies the bytes, so these must stay in place until the handles are gone. Shape and
 * Rasterise are const, yet they work in the face's one buffer and one glyph slot, so a face serves
 * one thread at a time.
 */
#include "platform/canvas/text/font_face.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

namespace Brantel {
namespace {

constexpr float kTypicalCapHeight = 0.7f;

float MeasureCapHeight(FT_Face face) {
    // Index 0 stands for a missing glyph, whose height would otherwise pass for that of H.
    // Unscaled metrics are in font units: a bearing of 1434 at 2048 units per em gives about 0.7.
    if (FT_Get_Char_Index(face, 'H') == 0 || FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) != 0) {
        return kTypicalCapHeight;
    }
    return static_cast<float>(face->glyph->metrics.horiBearingY) / static_cast<float>(face->units_per_EM);
}

uint32_t NextFaceId() {
    // Atomic, since faces may be opened on several threads at once. The first id is 1.
    static std::atomic<uint32_t> last = 0;
    return ++last;
}

}  // namespace

// A library for each face lets faces be opened on any thread and closed in any order.
struct FontFace::Handles {
    // Also runs when Open throws halfway, as these calls accept null handles. Closing the library
    // closes its face too.
    ~Handles() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;
};

// Members initialise in the order of their declaration, so the view is taken after the move, of
// the string in its final place. The handles are declared after the bytes and so are destroyed
// before them.
FontFace::FontFace(std::string fileBytes)
    : _ownedBytes(std::move(fileBytes)),
      _fileBytes(_ownedBytes),
      _handles(std::make_unique<Handles>()),
      _id(NextFaceId()) {
    Open();
}

FontFace::FontFace(std::unique_ptr<Files::MappedFile> file)
    : _mappedFile(std::move(file)),
      _fileBytes(_mappedFile->Bytes()),
      _handles(std::make_unique<Handles>()),
      _id(NextFaceId()) {
    Open();
}

void FontFace::Open() {
    const auto* bytes = reinterpret_cast<const FT_Byte*>(_fileBytes.data());
    // The tests run left to right, so the later ones see a face that exists. MeasureCapHeight and
    // Shape divide by units_per_EM, hence the test for zero.
    if (FT_Init_FreeType(&_handles->library) != 0 ||
        FT_New_Memory_Face(_handles->library, bytes, static_cast<FT_Long>(_fileBytes.size()), 0, &_handles->face) !=
            0 ||
        !FT_IS_SCALABLE(_handles->face) || _handles->face->units_per_EM == 0) {
        throw std::runtime_error("the file is damaged or is not a scalable font");
    }
    _capHeight = MeasureCapHeight(_handles->face);

    hb_blob_t* blob = hb_blob_create(_fileBytes.data(), static_cast<unsigned>(_fileBytes.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* tables = hb_face_create(blob, 0);
    _handles->shaper = hb_font_create(tables);
    _handles->buffer = hb_buffer_create();
    // The font keeps the tables alive and the tables keep the blob, so the local references can
    // go.
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
}

FontFace::~FontFace() = default;

bool FontFace::HasCharacter(char32_t codePoint) const {
    return FT_Get_Char_Index(_handles->face, codePoint) != 0;
}

void FontFace::Shape(std::u16string_view text, int begin, int end, std::vector<FaceGlyph>& glyphs) const {
    hb_buffer_t* buffer = _handles->buffer;
    hb_buffer_clear_contents(buffer);
    // HarfBuzz gets the whole text, so the letters around the range serve as context, and clusters
    // count from the start of `text`: shaping [10, 14) yields characters from 10 on, not from 0.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.data()), static_cast<int>(text.size()), begin,
                        end - begin);
    // Guessing fills in only what is unset, so the direction has to be set before it.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    // Without ligatures every letter keeps its own colour, caret stop and turn in a typewriter effect.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_handles->shaper, buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // HarfBuzz's default scale is the units per em, so positions are font units: 1024 of 2048 make
    // half an em.
    const float emsPerUnit = 1.0f / static_cast<float>(_handles->face->units_per_EM);
    glyphs.clear();
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({.index = infos[i].codepoint,
                          .character = static_cast<int>(infos[i].cluster),
                          .advance = static_cast<float>(positions[i].x_advance) * emsPerUnit,
                          .offset = glm::vec2(positions[i].x_offset, positions[i].y_offset) * emsPerUnit});
    }
}

GlyphCoverage FontFace::Rasterise(uint32_t glyphIndex, int pixelsPerEm) const {
    FT_Face face = _handles->face;
    // Without hinting or embedded bitmaps the shape comes from the scaled outline alone.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphCoverage coverage;
    coverage.size = {bitmap.width, bitmap.rows};
    coverage.topLeft = {face->glyph->bitmap_left, face->glyph->bitmap_top};
    for (int row = 0; row < coverage.size.y && bitmap.width > 0; ++row) {
        // Rows may be padded, so the pitch leads from one to the next. The pixels are copied
        // because the next load reuses the slot.
        const uint8_t* start = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), start, start + bitmap.width);
    }
    return coverage;
}

}  // namespace Brantel
