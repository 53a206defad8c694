/*
 * Holds pictures with four 8-bit channels and straight alpha, and decodes, encodes, layers,
 * outlines and shrinks them. Wherever pixels are mixed, Premultiplied weights their colors by
 * alpha first and Straight undoes it afterwards, so the hidden color of a transparent pixel does
 * not leak into the result. Halved and Bleed gather neighbors through Sum; Outlined draws with
 * Stamp and then lays the picture on top.
 */
#include "bake/sprite/image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

#include "bake/bake_error.h"

namespace Brantel::Bake {
namespace {

constexpr int kChannels = 4;
constexpr int kBleedPixels = 2;

// Alpha stays in 0 to 255: a red of 200 at alpha 128 becomes about 100.4.
glm::vec4 Premultiplied(glm::u8vec4 pixel) {
    return {glm::vec3(pixel) * (pixel.a / 255.0f), pixel.a};
}

glm::u8vec4 Straight(glm::vec4 color) {
    if (color.a <= 0) return {};
    // The half rounds, since the conversion to bytes cuts off. Color is divided by alpha, so a sum
    // over many pixels still gives their weighted average, while its alpha is capped at 255.
    return glm::min(glm::vec4(glm::vec3(color) * (255 / color.a), color.a) + 0.5f, 255.0f);
}

/// The premultiplied sum of the pixels from `low` to `high` that lie in the image.
glm::vec4 Sum(const Image& image, glm::ivec2 low, glm::ivec2 high) {
    glm::vec4 sum(0);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            if (image.Contains(x, y) && image.At(x, y).a > 0) sum += Premultiplied(image.At(x, y));
        }
    }
    return sum;
}

/// Raises alpha in a disc that is stretched downwards by `drop`.
void Stamp(Image& image, glm::ivec2 center, float radius, int drop, uint8_t alpha) {
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    for (int y = -reach; y <= reach + drop; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            if (!image.Contains(center.x + x, center.y + y)) continue;
            uint8_t& target = image.At(center.x + x, center.y + y).a;
            // Overlapping discs keep the strongest alpha instead of adding up.
            if (target >= alpha) continue;
            // Measures to the nearest point of a vertical line that runs `drop` pixels down from
            // the center: with a drop of 3, the row 5 below is 2 away. The clamp requires a drop
            // of at least 0.
            const float distance = glm::length(glm::vec2(x, y - std::clamp(y, 0, drop)));
            // The rim fades over one pixel: a radius of 2 is full up to 1.5, half at 2 and gone at
            // 2.5.
            target = std::max(target, static_cast<uint8_t>(alpha * std::clamp(radius + 0.5f - distance, 0.0f, 1.0f)));
        }
    }
}

}  // namespace

Image::Image(int width, int height, glm::u8vec4 fill)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, fill) {}

Image Image::Decode(std::string_view bytes) {
    int width = 0;
    int height = 0;
    // The deleter frees the decoder's memory on each way out, even when creating the image throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, kChannels),
        stbi_image_free);
    if (!pixels) throw BakeError("not a readable image");
    Image image(width, height);
    std::memcpy(&image._pixels[0][0], pixels.get(), image._pixels.size() * kChannels);
    return image;
}

std::string Image::EncodePng() const {
    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &bytes, _width, _height, kChannels, _pixels.data(), _width * kChannels);
    return bytes;
}

void Image::Draw(const Image& top, glm::ivec2 corner) {
    // The bounds clip `top` to this image, so the corner may be negative or lie outside.
    for (int y = std::max(0, corner.y); y < std::min(_height, corner.y + top._height); ++y) {
        for (int x = std::max(0, corner.x); x < std::min(_width, corner.x + top._width); ++x) {
            const glm::u8vec4 pixel = top.At(x - corner.x, y - corner.y);
            if (pixel.a > 0)
                At(x, y) = Straight(Premultiplied(pixel) + Premultiplied(At(x, y)) * (1 - pixel.a / 255.0f));
        }
    }
}

// The result keeps the size of the picture, so an outline that reaches past the border is cut off.
// At a width of 3 an opaque edge pixel stamps a radius of 3.5, one with alpha 51 only 2.7.
Image Image::Outlined(float width, int drop, glm::u8vec4 color) const {
    Image result(_width, _height, {glm::u8vec3(color), 0});
    const auto isSolid = [&](int x, int y) { return Contains(x, y) && At(x, y).a == 255; };
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // A pixel between four opaque neighbors needs no disc, because those of the edge
            // pixels reach farther out. The border of the image counts as open.
            if (isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1)) {
                result.At(x, y).a = color.a;
            } else if (At(x, y).a > 0) {
                // A pixel that is partly covered stands for an edge that lies partly into it.
                Stamp(result, {x, y}, width - 0.5f + At(x, y).a / 255.0f, drop, color.a);
            }
        }
    }
    result.Draw(*this, {0, 0});
    return result;
}

Image Image::Halved() const {
    Image result(_width / 2, _height / 2);
    for (int y = 0; y < result._height; ++y) {
        for (int x = 0; x < result._width; ++x) {
            // Transparent pixels count towards the four: one opaque pixel among them gives alpha
            // 64 with its color intact. An odd last row or column is dropped.
            result.At(x, y) = Straight(Sum(*this, {2 * x, 2 * y}, {2 * x + 1, 2 * y + 1}) / 4.0f);
        }
    }
    return result;
}

// Gives transparent pixels the average color around them while their alpha stays 0, so that smooth
// scaling finds no dark fringe. It can work in place, since Sum skips the pixels it has filled.
// Those with nothing visible within two pixels turn black.
void Image::Bleed() {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y).a > 0) continue;
            const glm::ivec2 at(x, y);
            At(x, y) = {glm::u8vec3(Straight(Sum(*this, at - kBleedPixels, at + kBleedPixels))), 0};
        }
    }
}

}  // namespace Brantel::Bake
