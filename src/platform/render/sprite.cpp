#include "platform/render/sprite.h"

#include <algorithm>

#include "platform/base/describe.h"

namespace Brantel {
namespace {

/// How far beyond the middle, in texels, the sampling of a smoothed or shrunken sprite may reach.
constexpr int kSampledRing = 2;

}  // namespace

DESCRIBE(Sprite) {}

Sprite::Sprite(Shared<Texture> texture, Vector4 border)
    : Sprite(texture, Rect::FromMinMax({0, 0}, texture->Size()), border) {}

Sprite::Sprite(Shared<Texture> texture, Rect pixels, Vector4 border)
    : _texture(std::move(texture)), _pixels(pixels), _border(border) {}

Rect Sprite::UvRect() const {
    const Vector2 size = _texture->Size();
    return Rect::FromMinMax(_pixels.Min() / size, _pixels.Max() / size);
}

bool Sprite::IsOpaqueInside() const {
    if (_opaqueInside) return *_opaqueInside;
    _opaqueInside = false;
    const Texture& texture = *_texture;
    if (texture.Format() != PixelFormat::Rgba8 || texture.Bytes().empty() || _pixels.IsEmpty()) return false;

    // The middle, grown by the ring and kept inside the sprite.
    const glm::ivec2 spriteMin = glm::clamp(glm::ivec2(glm::floor(_pixels.Min())), glm::ivec2(0), texture.Size() - 1);
    const glm::ivec2 spriteMax = glm::clamp(glm::ivec2(glm::ceil(_pixels.Max())), glm::ivec2(1), texture.Size());
    const glm::ivec2 lowBorder(glm::floor(Vector2(_border.x, _border.y)));
    const glm::ivec2 highBorder(glm::floor(Vector2(_border.z, _border.w)));
    const glm::ivec2 low = glm::max(spriteMin, spriteMin + lowBorder - kSampledRing);
    const glm::ivec2 high = glm::min(spriteMax, spriteMax - highBorder + kSampledRing);
    if (low.x >= high.x || low.y >= high.y) return false;
    // Read from the bytes row by row: a screen-filling picture has millions of pixels. Rows that the texture does not
    // hold are transparent.
    const std::span<const std::uint8_t> bytes = texture.Bytes();
    const auto rowBytes = static_cast<std::size_t>(texture.Width()) * 4;
    if (bytes.size() < static_cast<std::size_t>(high.y) * rowBytes) return false;
    for (int y = low.y; y < high.y; ++y) {
        const std::uint8_t* row = bytes.data() + static_cast<std::size_t>(y) * rowBytes;
        for (int x = low.x; x < high.x; ++x) {
            if (row[static_cast<std::size_t>(x) * 4 + 3] != 255) return false;
        }
    }
    _opaqueInside = true;
    return true;
}

}  // namespace Brantel
