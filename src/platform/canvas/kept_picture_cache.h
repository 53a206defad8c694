#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/maths.h"

namespace Brantel {

class CanvasContents;
class Sprite;

/// Plain values, whose bytes are all that they hold: numbers, vectors, matrices, rectangles.
template <class T>
concept PlainBytes = std::is_trivially_destructible_v<T> && !std::is_pointer_v<T>;

/// A 64-bit digest of bytes, to tell whether what a picture is drawn from has changed. Not for security.
class ByteDigest {
public:
    void Add(std::span<const std::uint8_t> bytes);
    template <PlainBytes T>
    void Add(const T& value) {
        Add(std::span(reinterpret_cast<const std::uint8_t*>(&value), sizeof(T)));
    }
    template <PlainBytes T>
    void AddAll(std::span<const T> values) {
        Add(values.size());
        Add(std::span(reinterpret_cast<const std::uint8_t*>(values.data()), values.size_bytes()));
    }
    void Add(std::string_view text) { AddAll(std::span(text.data(), text.size())); }
    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 0xcbf29ce484222325;
};

/// The pictures that canvases which keep theirs have drawn, kept in the cache folder from one run to the next, so that
/// a loading screen's backdrop is read on the next start instead of drawn. A record is used only by the same program on
/// the same rasteriser, at the same size, for the same key: a digest of everything that the draws were made of (see
/// `CanvasBatcher::DrawnDigest`). It also says which sprites were opaque, which the draws' layout needs to know and
/// could otherwise learn only from the decoded pictures.
namespace KeptPictureCache {

struct Opacity {
    /// Of `SpriteId`.
    std::uint64_t sprite = 0;
    bool opaque = false;

    bool operator==(const Opacity&) const = default;
};

struct Record {
    std::uint64_t key = 0;
    glm::ivec2 size{0};
    std::vector<Opacity> opacities;
    /// Colours multiplied by alpha, RGBA rows bottom first, as the card held them.
    std::vector<std::uint8_t> pixels;
};

/// Of this program and of the rasteriser of the current GL context, worked out once: a record made under another is
/// never read.
std::uint64_t Environment();

/// Stands for a sprite's pixels from run to run: its texture's source digest, its rectangle and border. 0 when the
/// texture's pixels have no digest, as for one made at run time.
std::uint64_t SpriteId(const Sprite& sprite);

/// The opacity of every picture that the visible images on the canvas show, or null if one of them is not known, or
/// cannot be named from run to run.
std::optional<std::vector<Opacity>> KnownOpacities(const CanvasContents& contents);
/// Tells the sprites of the visible images their opacity, as a record says. False, telling none, unless it says that
/// of every one of them.
bool ApplyOpacities(const CanvasContents& contents, std::span<const Opacity> opacities);

std::string Encode(const Record& record, std::uint64_t environment);
/// Null unless the bytes are a whole record as `Encode` made it, undamaged, for this environment and size.
std::optional<Record> Decode(std::string_view bytes, std::uint64_t environment, glm::ivec2 size);

/// The file that keeps the picture of the canvas of that name, in the cache folder. The name, which may be any text,
/// is only hashed into the file's name.
std::filesystem::path PathOf(std::string_view name);
/// Null when there is no such file, or none of use.
std::optional<Record> Read(std::string_view name, std::uint64_t environment, glm::ivec2 size);
/// Writes the record on a worker, in place of the old one at once. A failure is logged; the next run then draws the
/// picture again, as it does after a crash or a power cut that left the file cut.
void Store(std::string_view name, Record record, std::uint64_t environment);

}  // namespace KeptPictureCache

}  // namespace Brantel
