#include "platform/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/render/backend/gpu_resources.h"

namespace Brantel {

DESCRIBE(Texture) {}

namespace {

constexpr int kMaxSide = 16384;

std::size_t BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::R8 ? 1 : sizeof(Color32);
}

}  // namespace

Texture::Texture(glm::ivec2 size) : _size(size), _gpu(std::make_unique<GpuTexture>()) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kMaxSide) {
        throw ArgumentOutOfRangeException(fmt::format("A texture cannot be {} x {}.", size.x, size.y));
    }
}

Texture::Texture(int width, int height, PixelFormat format) : Texture(glm::ivec2(width, height)) {
    _format = format;
    _bytes.resize(BytesPerPixel(format) * width * height);
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.width, bitmap.height) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data());
    SetPixels(0, 0, bitmap.width, bitmap.height, {bytes, bitmap.pixels.size() * sizeof(Color32)});
}

Texture::~Texture() = default;

const Shared<Texture>& Texture::White() {
    static const Shared<Texture> white = MakeShared<Texture>(Bitmap(1, 1, {255, 255, 255, 255}));
    return white;
}

Color32 Texture::Pixel(int x, int y) const {
    const std::uint8_t* pixel = &_bytes[OffsetOf(x, y)];
    return _format == PixelFormat::R8 ? Color32(pixel[0], 0, 0) : Color32(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Texture::SetPixel(int x, int y, Color32 color) {
    std::memcpy(&_bytes[OffsetOf(x, y)], &color, BytesPerPixel(_format));
    MarkRowsChanged(y, 1);
}

void Texture::Fill(Color32 color) {
    const std::size_t step = BytesPerPixel(_format);
    for (std::size_t offset = 0; offset < _bytes.size(); offset += step) {
        std::memcpy(&_bytes[offset], &color, step);
    }
    MarkRowsChanged(0, Height());
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> bytes) {
    if (width <= 0 || height <= 0) return;
    const std::size_t rowBytes = BytesPerPixel(_format) * width;
    if (x < 0 || y < 0 || width > Width() - x || height > Height() - y || bytes.size() < rowBytes * height) {
        throw ArgumentOutOfRangeException("The pixels do not fit the texture.");
    }
    for (int row = 0; row < height; ++row) {
        std::memcpy(&_bytes[OffsetOf(x, y + row)], &bytes[rowBytes * row], rowBytes);
    }
    MarkRowsChanged(y, height);
}

Bitmap Texture::ReadPixels() const {
    Bitmap bitmap(Width(), Height());
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            bitmap.At(x, y) = Pixel(x, y);
        }
    }
    return bitmap;
}

GpuTexture& Texture::Upload() const {
    const bool isNew = !_gpu->texture;
    const bool singleChannel = _format == PixelFormat::R8;
    const GLenum layout = singleChannel ? GL_RED : GL_RGBA;
    glBindTexture(GL_TEXTURE_2D, _gpu->texture.Name());
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, singleChannel ? GL_R8 : GL_RGBA8, Width(), Height(), 0, layout, GL_UNSIGNED_BYTE,
                     _bytes.data());
        _gpu->sampling.reset();
    } else if (_changedRowsBegin < _changedRowsEnd) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _changedRowsBegin, Width(), _changedRowsEnd - _changedRowsBegin, layout,
                        GL_UNSIGNED_BYTE, &_bytes[OffsetOf(0, _changedRowsBegin)]);
        _gpu->sampling.reset();  // Renews the mipmaps.
    }
    _changedRowsBegin = _changedRowsEnd = 0;
    _gpu->ApplySampling(_filter, _wrap);
    return *_gpu;
}

GpuTexture& Texture::Gpu() const {
    return *_gpu;
}

std::size_t Texture::OffsetOf(int x, int y) const {
    if (_bytes.empty()) throw InvalidOperationException("The texture keeps no pixels in memory.");
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        throw IndexOutOfRangeException(fmt::format("Pixel ({}, {}) is outside {} x {}.", x, y, Width(), Height()));
    }
    return (static_cast<std::size_t>(y) * Width() + x) * BytesPerPixel(_format);
}

void Texture::MarkRowsChanged(int first, int count) {
    _changedRowsBegin = _changedRowsBegin < _changedRowsEnd ? std::min(_changedRowsBegin, first) : first;
    _changedRowsEnd = std::max(_changedRowsEnd, first + count);
}

}  // namespace Brantel
