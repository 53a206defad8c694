#include "platform/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>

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

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height) {
    if (width < 0 || height < 0) throw ArgumentOutOfRangeException("A bitmap cannot have a negative size.");
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::Decode(std::string_view bytes) {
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
