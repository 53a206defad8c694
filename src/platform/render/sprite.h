#pragma once

#include <optional>

#include "platform/assets/asset.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/render/texture.h"

namespace Brantel {

/// A rectangle of a texture, with the border that nine-slicing leaves unstretched. One pixel is one canvas unit.
class Sprite : public Asset {
public:
    /// Covers the whole texture.
    explicit Sprite(Shared<Texture> texture, Vector4 border = {});
    Sprite(Shared<Texture> texture, Rect pixels, Vector4 border = {});

    const Shared<Texture>& SourceTexture() const { return _texture; }
    const Rect& PixelRect() const { return _pixels; }
    Vector2 Size() const { return {_pixels.width, _pixels.height}; }
    /// The same rectangle in texture coordinates.
    Rect UvRect() const;

    /// Left, bottom, right and top, in pixels.
    Vector4 Border() const { return _border; }
    bool HasBorder() const { return _border != Vector4(0); }

    /// Whether every pixel inside the border, and the ring around it that smoothing and smaller levels reach, is
    /// fully opaque, so that the middle of the sprite hides whatever was drawn before it. Worked out once, from the
    /// pixels in memory, which a sprite's texture keeps unchanged; false for a texture that lives on the card alone.
    bool IsOpaqueInside() const;
    /// What `IsOpaqueInside` has worked out, if it has.
    std::optional<bool> KnownOpacity() const { return _opaqueInside; }
    /// Tells it what `IsOpaqueInside` would work out, as a record of an earlier run of the same pictures does, so that
    /// it need not read their pixels. Changes nothing once it is known.
    void KnowOpacity(bool opaque) const {
        if (!_opaqueInside) _opaqueInside = opaque;
    }

private:
    Shared<Texture> _texture;
    Rect _pixels;
    Vector4 _border;
    mutable std::optional<bool> _opaqueInside;
};

}  // namespace Brantel
