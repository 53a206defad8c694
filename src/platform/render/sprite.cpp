#include "platform/render/sprite.h"

#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(Sprite) {}

Sprite::Sprite(Shared<Texture> texture, Vector4 border)
    : Sprite(texture, Rect::FromMinMax({0, 0}, texture->Size()), border) {}

Sprite::Sprite(Shared<Texture> texture, Rect pixels, Vector4 border)
    : _texture(std::move(texture)), _pixels(pixels), _border(border) {}

Rect Sprite::UvRect() const {
    const Vector2 size = _texture->Size();
    return Rect::FromMinMax(_pixels.Min() / size, _pixels.Max() / size);
}

}  // namespace Brantel
