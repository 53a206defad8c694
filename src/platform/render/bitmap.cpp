#include "platform/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/assets/files.h"
#include "platform/base/errors.h"

namespace Brantel {

namespace {

constexpr int kChannels = 4;
/// Keeps a forged header from asking for gigabytes.
constexpr int kMaxSide = 8192;

[[noreturn]] void ThrowUnreadable() {
    const char* reason = stbi_failure_reason();
    throw InvalidDataException(fmt::format("The image cannot be read: {}.", reason ? reason : "damaged"));
}

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t index) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + index]));
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

/// Undoes one row's filter in place; `above` is the row before it, unfiltered, or zeros for the first. The first pixel
/// has nothing to its left, which counts as zeros.
bool Unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, std::size_t length) {
    constexpr std::size_t kStep = kChannels;
    const auto add = [&](std::size_t i, int predicted) { row[i] = static_cast<std::uint8_t>(row[i] + predicted); };
    switch (filter) {
        case 0:
            return true;
        case 1:
            for (std::size_t i = kStep; i < length; ++i)
                add(i, row[i - kStep]);
            return true;
        case 2:
            for (std::size_t i = 0; i < length; ++i)
                add(i, above[i]);
            return true;
        case 3:
            for (std::size_t i = 0; i < kStep; ++i)
                add(i, above[i] / 2);
            for (std::size_t i = kStep; i < length; ++i)
                add(i, (row[i - kStep] + above[i]) / 2);
            return true;
        case 4:
            // With nothing to the left, the nearest of the three is the one above.
            for (std::size_t i = 0; i < kStep; ++i)
                add(i, above[i]);
            for (std::size_t i = kStep; i < length; ++i) {
                const int left = row[i - kStep];
                const int up = above[i];
                const int upLeft = above[i - kStep];
                const int toLeft = std::abs(up - upLeft);
                const int toUp = std::abs(left - upLeft);
                const int toUpLeft = std::abs(left + up - 2 * upLeft);
                add(i, toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft);
            }
            return true;
        default:
            return false;
    }
}

/// The common PNG, 8-bit RGBA and not interlaced (every picture that the content ships is one), inflated row by row
/// straight into the bitmap: no decoded copy of the whole picture and none of its compressed stream. Null for any
/// other kind, or for a file that it cannot read whole, which the general decoder then reads or reports.
std::optional<Bitmap> DecodePlainPng(std::string_view bytes) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    constexpr std::size_t kFraming = 12;  // length, type and checksum
    constexpr std::size_t kHeaderLength = 13;
    if (!bytes.starts_with(kSignature) || bytes.size() < kSignature.size() + kFraming + kHeaderLength ||
        BigEndian32(bytes, 8) != kHeaderLength || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    const std::uint32_t width = BigEndian32(bytes, 16);
    const std::uint32_t height = BigEndian32(bytes, 20);
    const std::string_view format = bytes.substr(24, 5);  // depth, colour type, compression, filtering, interlacing
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
        format != std::string_view("\x08\x06\x00\x00\x00", 5)) {
        return std::nullopt;
    }

    Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
    std::vector<std::uint8_t> filter(1);
    const std::vector<std::uint8_t> zeros(rowBytes);
    z_stream stream{};
    // The stream's own header is read here, and its checksum is not checked, as the general decoder does not check it:
    // inflating without it saves a tenth of the time.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
    std::string header;
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, inflateEnd);
    std::uint32_t row = 0;
    // Where the row being inflated goes: its filter's byte first, then its pixels, top row first.
    std::size_t filled = 0;
    const auto rowAt = [&](std::uint32_t index) {
        return reinterpret_cast<std::uint8_t*>(bitmap.pixels.data() +
                                               static_cast<std::size_t>(height - 1 - index) * width);
    };
    // Inflates what it can into the rows; false once the stream is damaged.
    const auto inflateRows = [&] {
        while (row < height) {
            stream.next_out = filled == 0 ? filter.data() : rowAt(row) + (filled - 1);
            stream.avail_out = filled == 0 ? 1 : static_cast<uInt>(rowBytes + 1 - filled);
            const uInt room = stream.avail_out;
            const int result = inflate(&stream, Z_NO_FLUSH);
            // No progress: the stream goes on in the next chunk.
            if (result == Z_BUF_ERROR) return true;
            if (result != Z_OK && result != Z_STREAM_END) return false;
            filled += room - stream.avail_out;
            if (filled == rowBytes + 1) {
                if (!Unfilter(filter[0], rowAt(row), row > 0 ? rowAt(row - 1) : zeros.data(), rowBytes)) return false;
                ++row;
                filled = 0;
            }
            if (result == Z_STREAM_END) return true;
        }
        return true;
    };
    bool ended = false;
    for (std::size_t at = kSignature.size() + kFraming + kHeaderLength; !ended;) {
        if (bytes.size() - at < kFraming) return std::nullopt;
        const std::size_t length = BigEndian32(bytes, at);
        if (length > bytes.size() - at - kFraming) return std::nullopt;
        const std::string_view type = bytes.substr(at + 4, 4);
        ended = type == "IEND";
        if (type == "IDAT") {
            std::string_view data = bytes.substr(at + 8, length);
            if (header.size() < 2) {
                const std::size_t taken = std::min(data.size(), 2 - header.size());
                header += data.substr(0, taken);
                data.remove_prefix(taken);
                // Deflate, with no preset dictionary, and a header that checks.
                const auto method = static_cast<unsigned char>(header[0]);
                if (header.size() == 2 &&
                    ((method & 0x0f) != 8 || (static_cast<unsigned char>(header[1]) & 0x20) != 0 ||
                     (method * 256 + static_cast<unsigned char>(header[1])) % 31 != 0)) {
                    return std::nullopt;
                }
            }
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
            stream.avail_in = static_cast<uInt>(data.size());
            if (!inflateRows()) return std::nullopt;
        } else if (!ended && type[0] >= 'A' && type[0] <= 'Z') {
            // A palette, a transparent colour or any other chunk that changes the picture: the general decoder's.
            return std::nullopt;
        }
        at += kFraming + length;
    }
    if (row < height) return std::nullopt;
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height) {
    if (width < 0 || height < 0) throw ArgumentOutOfRangeException("A bitmap cannot have a negative size.");
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    if (std::optional<Bitmap> plain = DecodePlainPng(bytes)) return std::move(*plain);
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = SaturatingCast<int>(bytes.size());
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, nullptr)) ThrowUnreadable();
    if (width > kMaxSide || height > kMaxSide) {
        throw InvalidDataException(fmt::format("The image is too large: {} x {}.", width, height));
    }

    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &width, &height, nullptr, kChannels), stbi_image_free);
    if (!decoded || width <= 0 || height <= 0) ThrowUnreadable();

    Bitmap bitmap(width, height);
    const auto* topRowFirst = reinterpret_cast<const Color32*>(decoded.get());
    for (int y = 0; y < height; ++y) {
        std::copy_n(topRowFirst + static_cast<std::size_t>(y) * width, width, &bitmap.At(0, height - 1 - y));
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    if (pixels.empty()) throw InvalidOperationException("An empty bitmap cannot be encoded.");
    std::vector<Color32> topRowFirst;
    topRowFirst.reserve(pixels.size());
    for (int y = height - 1; y >= 0; --y) {
        topRowFirst.insert(topRowFirst.end(), &At(0, y), &At(0, y) + width);
    }

    std::string png;
    const auto append = [](void* output, void* data, int size) {
        static_cast<std::string*>(output)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, kChannels, topRowFirst.data(), width * kChannels)) {
        throw IOException("The image cannot be encoded.");
    }
    return png;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    Files::WriteAtomically(std::filesystem::absolute(file), EncodePng());
}

Color32& Bitmap::At(int x, int y) {
    return const_cast<Color32&>(std::as_const(*this).At(x, y));
}

const Color32& Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw IndexOutOfRangeException(fmt::format("Pixel ({}, {}) is outside {} x {}.", x, y, width, height));
    }
    return pixels[static_cast<std::size_t>(y) * width + x];
}

}  // namespace Brantel
