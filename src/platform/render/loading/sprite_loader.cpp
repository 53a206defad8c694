#include <stb_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/assets/asset_loader.h"
#include "platform/assets/catalog.h"
#include "platform/assets/files.h"
#include "platform/base/errors.h"
#include "platform/render/sprite.h"

namespace Brantel {

namespace {

/// Gives transparent pixels the colour of visible ones nearby, or filtering would draw a dark fringe around the
/// picture.
void BleedColors(Bitmap& bitmap) {
    std::vector<Color32>& pixels = bitmap.pixels;
    if (std::ranges::none_of(pixels, [](Color32 pixel) { return pixel.a == 0; })) return;
    const std::size_t width = bitmap.width;
    // Two bytes a pixel, not four: a picture is at most 8,192 on a side, so no distance reaches 65,535.
    std::vector<std::uint16_t> distances(pixels.size());
    const auto far = static_cast<std::uint16_t>(bitmap.width + bitmap.height);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        distances[i] = pixels[i].a == 0 ? far : 0;
    }
    const auto spread = [&](std::size_t from, std::size_t to) {
        if (distances[from] + 1 >= distances[to]) return;
        distances[to] = static_cast<std::uint16_t>(distances[from] + 1);
        pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
    };

    // Row by row and column by column, in the order of the pixels, so that no pixel's column is divided out.
    const std::size_t height = bitmap.height;
    for (std::size_t y = 0, i = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x, ++i) {
            if (distances[i] == 0) continue;
            if (x > 0) spread(i - 1, i);
            if (y > 0) spread(i - width, i);
        }
    }
    for (std::size_t y = height, i = pixels.size(); y-- > 0;) {
        for (std::size_t x = width; x-- > 0;) {
            --i;
            if (distances[i] == 0) continue;
            if (x + 1 < width) spread(i + 1, i);
            if (y + 1 < height) spread(i + width, i);
        }
    }
}

Vector4 ReadBorder(const ContentNode& details) {
    const ContentNode* border = details.IsMap() ? details.Find("border") : nullptr;
    if (!border) return {};
    const std::vector<float> sides = border->AsFloats(4);
    return {sides[0], sides[1], sides[2], sides[3]};
}

Bitmap DecodeBled(std::string_view bytes) {
    Bitmap bitmap = Bitmap::Decode(bytes);
    BleedColors(bitmap);
    return bitmap;
}

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t index) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + index]));
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
/// As large as a picture may be decoded.
constexpr int kMaxSide = 8192;

/// Folds a chunk's checksum and length into a digest of the file.
std::uint64_t Fold(std::uint64_t digest, std::uint32_t checksum, std::size_t length) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    digest = (digest ^ checksum) * kPrime;
    return (digest ^ static_cast<std::uint64_t>(length)) * kPrime;
}

constexpr std::uint64_t kDigestStart = 0xcbf29ce484222325;

/// The size of a PNG, read from its header; throws unless every chunk is whole and matches its checksum, up to the
/// end chunk. What is not checked so is the compressed stream itself, which only decoding reads. `digest` is given
/// one of the whole file, from the chunks' checksums, which a change to any of its bytes changes.
glm::ivec2 MeasurePng(std::string_view bytes, std::uint64_t& digest) {
    const auto damaged = [] {
        throw InvalidDataException("The image cannot be read: a chunk is cut short or damaged.");
    };
    std::size_t at = kPngSignature.size();
    digest = kDigestStart;
    for (bool ended = false; !ended;) {
        constexpr std::size_t kFraming = 12;  // length, type and checksum
        if (bytes.size() - at < kFraming) damaged();
        const std::size_t length = BigEndian32(bytes, at);
        if (length > bytes.size() - at - kFraming) damaged();
        const std::string_view typeAndData = bytes.substr(at + 4, 4 + length);
        const auto* data = reinterpret_cast<const Bytef*>(typeAndData.data());
        const std::uint32_t checksum = BigEndian32(bytes, at + 8 + length);
        if (crc32(0, data, static_cast<uInt>(typeAndData.size())) != checksum) damaged();
        digest = Fold(digest, checksum, length);
        ended = typeAndData.starts_with("IEND");
        at += kFraming + length;
    }
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), SaturatingCast<int>(bytes.size()),
                               &width, &height, nullptr)) {
        throw InvalidDataException(fmt::format("The image cannot be read: {}.", stbi_failure_reason()));
    }
    if (width > kMaxSide || height > kMaxSide) {
        throw InvalidDataException(fmt::format("The image is too large: {} x {}.", width, height));
    }
    return {width, height};
}

/// The texture is a sub-asset, so the same key loads as either type. A PNG is only measured here: its pixels are
/// decoded when they are first needed, so that a picture that is loaded but not shown costs no memory for them.
Shared<Asset> LoadSprite(const CatalogEntry& entry) {
    const std::string bytes = entry.ReadBytes();
    auto remake = [file = entry.File, inlined = entry.Bytes] {
        return DecodeBled(inlined ? *inlined : Files::Read(file));
    };
    Shared<Texture> texture;
    std::uint64_t digest = 0;
    if (bytes.starts_with(kPngSignature)) {
        texture = MakeShared<Texture>(MeasurePng(bytes, digest), std::move(remake));
    } else {
        texture = MakeShared<Texture>(DecodeBled(bytes));
        texture->KeepPixelsOnCard(std::move(remake));
        const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
        digest = Fold(kDigestStart, crc32(0, data, SaturatingCast<uInt>(bytes.size())), bytes.size());
    }
    texture->SetSourceDigest(digest);
    texture->SetFilter(TextureFilter::Mipmapped);

    auto sprite = MakeShared<Sprite>(texture, ReadBorder(entry.Details));
    sprite->AddSubAsset(entry.Key, texture);
    return sprite;
}

const AssetLoader kSpriteLoader("sprite", &LoadSprite);

}  // namespace

}  // namespace Brantel
