/*
 * Compares the pixels that Bitmap::Decode gives with those of stb_image, over the packaged
 * pictures and over generated ones, then feeds it damaged streams that it must refuse. Generated
 * pictures go from Varied through Encoded, and sometimes Rechunked, to both decoders, and
 * ExpectSamePixels compares the results. Bitmaps here hold the bottom row first while PNG stores
 * the top row first, so Encoded and Reference both turn the rows over. The byte patches rely on
 * the signature and header filling the first 33 bytes.
 */
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

#include <filesystem>
#include <memory>

#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "platform/base/errors.h"
#include "platform/render/bitmap.h"

namespace Brantel::Testing {
namespace {

// Reads four bytes, highest first, so 00 00 01 02 gives 258. The step through unsigned char keeps
// a byte above 127 from spreading its sign into the higher bits. The caller must leave four bytes
// after `at`.
std::uint32_t Word(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t index) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + index]));
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// The reverse of Word: 258 becomes 00 00 01 02. The braces list four characters, so zero bytes are
// kept rather than ending the string.
std::string WordBytes(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

/// The same PNG with its compressed pixels cut into data chunks of `size` bytes, and `extra` chunks before the first.
std::string Rechunked(std::string_view png, std::size_t size, std::string_view extra = {}) {
    std::string compressed;
    std::string before(png.substr(0, 33));  // the signature and the header
    std::string after;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, hence the steps
    // of 12 + length. Chunks other than data end up behind the new data chunks, in their old
    // order.
    for (std::size_t at = 33; at < png.size();) {
        const std::size_t length = Word(png, at);
        const std::string_view type = png.substr(at + 4, 4);
        if (type == "IDAT") {
            compressed += png.substr(at + 8, length);
        } else {
            after += png.substr(at, 12 + length);
        }
        at += 12 + length;
    }
    std::string chunks(extra);
    for (std::size_t at = 0; at < compressed.size(); at += size) {
        // The last piece may be shorter, so the length written is that of the piece: 20 bytes cut
        // by 7 give 7, 7 and 6.
        const std::string data = compressed.substr(at, size);
        // The checksum is left as zeros: the decoder trusts the catalog's check of it.
        chunks += WordBytes(data.size()) + "IDAT" + data + WordBytes(0);
    }
    return before + chunks + after;
}

/// What the general decoder gives, bottom row first.
Bitmap Reference(std::string_view bytes) {
    int width = 0;
    int height = 0;
    // Four channels are asked for whatever the file holds, so gray and rgb pictures come out as
    // full colours too. The deleter frees the pixels on every way out, a throw included.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, 4),
        stbi_image_free);
    if (!decoded) throw InvalidDataException("unreadable");
    Bitmap bitmap(width, height);
    const auto* pixels = reinterpret_cast<const Color32*>(decoded.get());
    for (int y = 0; y < height; ++y) {
        std::copy_n(pixels + static_cast<std::size_t>(y) * width, width, &bitmap.At(0, height - 1 - y));
    }
    return bitmap;
}

// A failed ASSERT leaves this helper and not the test that called it, so pictures of unequal size
// skip the pixel comparison and the caller's loop goes on.
void ExpectSamePixels(const Bitmap& decoded, const Bitmap& expected, const std::string& name) {
    ASSERT_EQ(decoded.width, expected.width) << name;
    ASSERT_EQ(decoded.height, expected.height) << name;
    EXPECT_TRUE(decoded.pixels == expected.pixels) << name;
}

/// Gradients, noise and flat runs, so that the encoder picks every kind of row filter somewhere.
Bitmap Varied(int width, int height, int channels) {
    Bitmap bitmap(width, height);
    // The seed is fixed, so each run encodes the same pictures.
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245 + 12345;
            const auto n = static_cast<std::uint8_t>(noise >> 24);
            // Bands of five rows take turns: rows 0 to 4 have noisy red, 5 to 9 flat green, 10 to
            // 14 a blue pattern, 15 to 19 noisy alpha if there are four channels, and row 20
            // starts over.
            const int band = (y / 5) % 4;
            const std::uint8_t r = band == 0 ? n : static_cast<std::uint8_t>(x * 7 + y);
            const std::uint8_t g = band == 1 ? 40 : static_cast<std::uint8_t>(y * 3);
            const std::uint8_t b = band == 2 ? static_cast<std::uint8_t>(x ^ y) : n / 2;
            const std::uint8_t a = channels == 4 ? static_cast<std::uint8_t>(band == 3 ? n : 255 - x) : 255;
            bitmap.At(x, y) = {r, g, b, a};
        }
    }
    return bitmap;
}

std::string Encoded(const Bitmap& bitmap, int channels) {
    std::vector<std::uint8_t> rows;
    for (int y = bitmap.height - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Color32 pixel = bitmap.At(x, y);
            const std::uint8_t bytes[] = {pixel.r, pixel.g, pixel.b, pixel.a};
            // Takes the leading channels of the pixel: with one channel the red value alone
            // becomes the gray.
            rows.insert(rows.end(), bytes, bytes + channels);
        }
    }
    std::string png;
    // The lambda captures nothing, so that it converts to the plain function pointer the encoder
    // wants; the string reaches it through the first argument.
    const auto append = [](void* output, void* data, int size) {
        static_cast<std::string*>(output)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &png, bitmap.width, bitmap.height, channels, rows.data(), bitmap.width * channels);
    return png;
}

TEST(BitmapDecoding, EveryShippedPictureDecodesToTheSamePixelsAsTheGeneralDecoder) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AppFolders::Packaged())) {
        if (entry.path().extension() != ".png") continue;
        const std::string bytes = Files::Read(entry.path());
        ExpectSamePixels(Bitmap::Decode(bytes), Reference(bytes), entry.path().filename().string());
        ++pictures;
    }
    // Without this, a folder with no pictures would pass.
    EXPECT_GT(pictures, 0);
}

TEST(BitmapDecoding, RowFiltersChunkingAndOtherKindsGiveTheSamePixels) {
    const std::string rgba = Encoded(Varied(37, 23, 4), 4);
    const std::string rgb = Encoded(Varied(19, 11, 3), 3);
    const std::string gray = Encoded(Varied(9, 5, 1), 1);
    const std::string textChunk = WordBytes(2) + "tEXtab" + WordBytes(0);
    // One-byte chunks split even the two-byte header of the compressed stream, and the narrow
    // pictures have rows whose pixels lack a left neighbour.
    const std::pair<const char*, std::string> cases[] = {
        {"rgba", rgba},
        {"rgba in 1-byte chunks", Rechunked(rgba, 1)},
        {"rgba in 7-byte chunks after a text chunk", Rechunked(rgba, 7, textChunk)},
        {"one pixel", Encoded(Varied(1, 1, 4), 4)},
        {"one column", Encoded(Varied(1, 30, 4), 4)},
        {"rgb", rgb},
        {"gray", gray},
    };
    for (const auto& [name, png] : cases) {
        ExpectSamePixels(Bitmap::Decode(png), Reference(png), name);
    }
}

TEST(BitmapDecoding, ADamagedPictureIsRefusedAsTheGeneralDecoderRefusesIt) {
    const std::string png = Encoded(Varied(16, 16, 4), 4);
    const std::string cut = png.substr(0, png.size() / 2);
    // The last 12 bytes are the empty end chunk, so this is a header followed at once by the end.
    const std::string noData = png.substr(0, 33) + png.substr(png.size() - 12);
    // The compressed stream's header names another method, or a preset dictionary.
    std::string otherMethod = Rechunked(png, 1 << 20);
    // One large chunk puts the compressed stream right after the chunk's 8-byte head. The low half
    // of its first byte names the method, where 8 is deflate; here it becomes 9.
    otherMethod[33 + 8] = '\x79';
    std::string dictionary = Rechunked(png, 1 << 20);
    dictionary[33 + 9] = static_cast<char>(dictionary[33 + 9] | 0x20);
    for (const std::string& bytes : {cut, noData, otherMethod, dictionary}) {
        EXPECT_THROW(Bitmap::Decode(bytes), InvalidDataException);
    }
    // A filter byte past the five kinds, in a picture stored without compression so that it can be set.
    std::string stored(1, '\x78');
    // These two bytes make a valid zlib header: 0x7801 is 30721, a multiple of 31 as the format
    // demands.
    stored += '\x01';
    // One row of one rgba pixel: the filter byte, then four channel bytes.
    const std::string raw = std::string(1, '\x09') + std::string(4, '\x7f');
    // Marks the last block, stored as it is. The length follows, low byte first, and then its
    // complement: 05 00 FA FF for the five bytes.
    stored += '\x01';
    stored += static_cast<char>(raw.size());
    stored += '\x00';
    stored += static_cast<char>(~raw.size());
    stored += '\xff';
    stored += raw;
    // The stream's own checksum is right, so the filter byte is left as the reason to refuse it.
    stored += WordBytes(adler32(1, reinterpret_cast<const Bytef*>(raw.data()), raw.size()));
    // Keeps the bytes up to the width, sets a size of 1 by 1, and keeps the format bytes and
    // checksum after the height.
    const std::string header = png.substr(0, 16) + WordBytes(1) + WordBytes(1) + png.substr(24, 9);
    const std::string badRow =
        header + WordBytes(stored.size()) + "IDAT" + stored + WordBytes(0) + png.substr(png.size() - 12);
    EXPECT_THROW(Bitmap::Decode(badRow), InvalidDataException);
}

}  // namespace
}  // namespace Brantel::Testing
