#pragma once

#include <functional>

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Image;
class Sprite;
}  // namespace Brantel

namespace Brantel::Vovezur {

class UIItemVisualsSystem;

/// An image whose sprite a function gives, so that it can be asked again when the art behind it changes: the base of
/// the currency and reward images. With no image set in content it takes the one on its own object.
class DynamicImage : public Component {
public:
    using SpriteGetter = std::function<Shared<Sprite>()>;

    /// Stores the function, which may be empty, and shows what it gives.
    void SetSprite(SpriteGetter getter);
    /// Asks the function again; with none, the image shows no sprite.
    void UpdateImage();

protected:
    void OnEnabled() override;

    /// For subclasses: code has chosen what the image shows, and content's choice no longer stands.
    bool _setAtRuntime = false;
    Ref<Image> _image;
    SpriteGetter _spriteGetter;
    /// Null until the first enabling, and in scenes without one.
    Ref<UIItemVisualsSystem> _itemVisualsSystem;

private:
    DESCRIBED(DynamicImage);
};

}  // namespace Brantel::Vovezur
