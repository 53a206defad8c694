#include "meta/widgets/dynamic_image.h"

#include "core/systems/system_provider.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"

namespace Brantel::Vovezur {

DESCRIBE(DynamicImage) {
    FIELD(_image, OptionalReference());
}

void DynamicImage::OnEnabled() {
    if (!_itemVisualsSystem) _itemVisualsSystem = GetSystem<UIItemVisualsSystem>();
    if (!_image) _image = GetComponent<Image>();
}

void DynamicImage::SetSprite(SpriteGetter getter) {
    _spriteGetter = std::move(getter);
    UpdateImage();
}

void DynamicImage::UpdateImage() {
    // Code may set a sprite before the first enabling: with the image not looked up yet, that sprite would be lost and
    // the image would stay blank until something set it again.
    if (!_itemVisualsSystem) _itemVisualsSystem = GetSystem<UIItemVisualsSystem>();
    if (!_image) _image = GetComponent<Image>();
    if (!_image) return;
    _image->SetSprite(_spriteGetter ? _spriteGetter() : nullptr);
}

}  // namespace Brantel::Vovezur
