#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/color.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/render/bitmap.h"

namespace Brantel {

struct GpuTexture;

enum class PixelFormat { Rgba8, R8 };
enum class TextureFilter { Nearest, Linear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

/// Pixels that shaders sample. Pixel (0, 0) and UV (0, 0) are bottom-left, and alpha is straight.
/// Changes reach the graphics card when the texture is next drawn, so none of this needs a GL context.
class Texture : public Asset {
public:
    /// Starts as transparent black.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba8);
    /// Holds its written rows only from the start (see `HoldWrittenRowsOnly`), with no rows made before that.
    struct WrittenRowsOnly {
        bool onCardToo = false;
    };
    Texture(int width, int height, PixelFormat format, WrittenRowsOnly rows);
    explicit Texture(const Bitmap& bitmap);
    /// A picture whose pixels `make` makes only when they are first needed, read or drawn; it then keeps them as
    /// `KeepPixelsOnCard` says. `make` must give a picture of this size.
    Texture(glm::ivec2 size, std::function<Bitmap()> make);
    ~Texture() override;

    static const Shared<Texture>& White();

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    glm::ivec2 Size() const { return _size; }
    PixelFormat Format() const { return _format; }

    TextureFilter Filter() const { return _filter; }
    void SetFilter(TextureFilter filter) { _filter = filter; }
    TextureWrap Wrap() const { return _wrap; }
    void SetWrap(TextureWrap wrap) { _wrap = wrap; }

    /// Both throw outside the texture. An R8 texture keeps only red.
    Color32 Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    void Fill(Color32 color);
    /// Replaces a rectangle by tightly packed rows in the texture's format, bottom row first.
    void SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> bytes);
    /// Of a texture that holds its written rows only, those rows.
    std::span<const std::uint8_t> Bytes() const;

    virtual Bitmap ReadPixels() const;

    /// Lets the texture give up its pixels in memory once the card has them, for a texture whose pixels `remake` can
    /// make again: it calls it when they are asked for again, read or uploaded to a new context. A change to the pixels
    /// ends this, since `remake` would lose it.
    void KeepPixelsOnCard(std::function<Bitmap()> remake);
    /// For a large texture that is written from the bottom up, as an atlas is: only the rows up to the highest one
    /// written are kept in memory, and those above read as transparent black. Before anything is written.
    /// `onCardToo` gives the card no more rows than `RowsOnCard`, for a texture that only shaders sampling through
    /// `kRowsOnCardUniform` draw.
    void HoldWrittenRowsOnly(bool onCardToo = false);
    /// The rows that the card holds: all of them, or for a texture that holds its written rows only on the card too,
    /// a power of two above those written, from `kLeastRowsOnCard`. A shader that samples such a texture multiplies
    /// its v by the uniform `kRowsOnCardUniform`, which the backend sets to the height over these rows.
    int RowsOnCard() const;
    static constexpr int kLeastRowsOnCard = 256;
    static constexpr const char* kRowsOnCardUniform = "_MainTexRows";
    /// Lets go of the copy on the card, and of the pixels in memory, of a texture whose pixels can be made again, as
    /// `KeepPixelsOnCard` or a lazy picture allows: drawing it next makes and uploads them anew. For a picture drawn
    /// once into another that is kept. False, changing nothing, for one whose pixels cannot be made again.
    bool DropFromCard() const;
    /// Ends a frame shown in the window. Once a second the card lets go, as DropFromCard does, of each picture whose
    /// pixels can be made again and that no frame has drawn for more than `kUnusedFrames`, such as those of a view
    /// that has closed. Drawing one again makes its pixels anew, as on its first showing.
    static void EndShownFrame();
    /// About ten seconds at sixty frames a second.
    static constexpr std::uint32_t kUnusedFrames = 600;

    /// Whether the pixels are in memory now; neither makes nor drops them.
    bool HoldsPixels() const { return !_bytes.empty(); }
    /// Whether drawing the texture would first make its pixels: they are neither in memory nor on the card.
    bool AwaitsPixels() const;
    /// Makes the pixels of those that await them side by side, on threads of their own, as drawing each would one by
    /// one; for a screen whose first frame shows many pictures. A picture that cannot be made is left as it was.
    static void MakePixelsTogether(std::span<const Texture* const> textures);

    /// What the pixels are made from, such as a digest of the file that a picture is decoded from: the same for the
    /// same pixels in every run of the same program. 0, as for a texture made at run time, when nothing says; a change
    /// to the pixels sets it to 0.
    std::uint64_t SourceDigest() const { return _sourceDigest; }
    void SetSourceDigest(std::uint64_t digest) { _sourceDigest = digest; }

    /// True where the colours are already multiplied by alpha, as in everything that a camera drew.
    virtual bool IsPremultiplied() const { return false; }

    /// Whether the card may be given this picture without its largest levels: a mipmapped picture whose pixels can be
    /// made again, should a later draw show it larger.
    bool CanLeaveOffLevels() const;
    /// For the next `Upload` only: the finest level that the draw samples, so that the levels above it may stay off
    /// the card (at most `kMostLevelsLeftOff`). A draw that samples a finer one than the card holds brings it back.
    void SampleFromLevel(int level) const { _finestLevelSampled = level; }
    /// The level of the whole picture that the card holds as its first: 0 when it holds them all.
    int LevelsLeftOff() const { return _levelsLeftOff; }
    static constexpr int kMostLevelsLeftOff = 1;

    /// Binds the copy on the graphics card, brought up to date. For the backend.
    virtual GpuTexture& Upload() const;

protected:
    /// A texture whose pixels exist only on the graphics card.
    explicit Texture(glm::ivec2 size);

    GpuTexture& Gpu() const;

private:
    /// A new copy on the card whose first level is the picture's level `leftOff`.
    GpuTexture& UploadWithoutLevels(int leftOff) const;
    std::size_t OffsetOf(int x, int y) const;
    /// Makes the pixels again if they were given up.
    void RestorePixels() const;
    /// Lets go of the copy on the card and of the pixels in memory, which `_remake` makes again.
    void LeaveCard() const;
    void TakePixels(const Bitmap& bitmap) const;
    void MarkRowsChanged(int first, int count);
    /// Rows from the bottom that `_bytes` holds.
    int HeldRows() const;
    /// Makes room for rows below `end`, transparent black, in a texture that holds its written rows only.
    void HoldRows(int end) const;

    glm::ivec2 _size;
    PixelFormat _format = PixelFormat::Rgba8;
    TextureFilter _filter = TextureFilter::Linear;
    TextureWrap _wrap = TextureWrap::Clamp;
    mutable std::vector<std::uint8_t> _bytes;
    bool _holdsWrittenRowsOnly = false;
    bool _cardHoldsWrittenRowsOnly = false;
    mutable int _rowsOnCard = 0;
    /// Listed among the pictures on the card that EndShownFrame may let go of.
    mutable bool _droppable = false;
    std::function<Bitmap()> _remake;
    mutable int _changedRowsBegin = 0;
    mutable int _changedRowsEnd = 0;
    mutable std::unique_ptr<GpuTexture> _gpu;
    mutable int _finestLevelSampled = 0;
    mutable int _levelsLeftOff = 0;
    std::uint64_t _sourceDigest = 0;
};

}  // namespace Brantel
