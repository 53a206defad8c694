#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace Brantel::Bake {

/// Pixels with straight alpha, from the top left.
class Image {
public:
    Image() = default;
    Image(int width, int height, glm::u8vec4 fill = {});

    static Image Decode(std::string_view bytes);
    std::string EncodePng() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    glm::u8vec4& At(int x, int y) { return _pixels[y * _width + x]; }
    glm::u8vec4 At(int x, int y) const { return _pixels[y * _width + x]; }

    /// Blends `top` over this image, with its top left at `corner`.
    void Draw(const Image& top, glm::ivec2 corner);

    /// The image on its own silhouette, which is grown by `width` all round and by `drop` more below.
    Image Outlined(float width, int drop, glm::u8vec4 color) const;

    Image Halved() const;

    /// Gives clear pixels the colour of their visible neighbours, so that filtering leaves no dark fringe.
    void Bleed();

private:
    int _width = 0;
    int _height = 0;
    std::vector<glm::u8vec4> _pixels;
};

}  // namespace Brantel::Bake
