#pragma once

#include "platform/canvas/graphics/graphic.h"

namespace Brantel {

/// Draws part of any texture, such as one that a camera renders into. Without a texture it draws nothing.
class RawImage : public Graphic {
public:
    const Shared<Texture>& GetTexture() const { return _texture; }
    void SetTexture(Shared<Texture> texture);
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(Rect uv);
    /// Gives the rectangle the size of the part that is shown.
    void SetNativeSize();
    /// Draws only the ellipse that fits the rectangle, as a portrait in a round frame.
    bool IsOval() const { return _oval; }
    void SetOval(bool oval);

    const Texture* MainTexture() const override { return _texture.Get(); }

protected:
    void BuildMesh(UiMesh& mesh) override;

private:
    DESCRIBED(RawImage);

    Shared<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
    bool _oval = false;
};

}  // namespace Brantel
