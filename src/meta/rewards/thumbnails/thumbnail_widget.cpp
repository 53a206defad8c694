/*
 * Chooses which of a tile's renderers draws its item, and keeps the "owned" marks up to date.
 * Init() stores the item and colours and calls Refresh(), which a completed purchase calls again
 * with the same data. Refresh() hides the mapped renderers, shows the chosen one, gives it the
 * item and passes its presses on through OnPressed.
 */
#include "meta/rewards/thumbnails/thumbnail_widget.h"

#include "app/app_managers.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/thumbnails/thumbnail_renderers.h"
#include "meta/shop/shop_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "ui/ui_log.h"
#include "ui/widgets/colors/thumbnail_color_data.h"

namespace Brantel::Vovezur {

DESCRIBE(ThumbnailRendererMapping) {
    FIELD(Type, "type");
    FIELD(Renderer, "renderer");
}

DESCRIBE(ThumbnailItemColorReceiver) {
    FIELD(_baseBg, OptionalReference());
    FIELD(_glowBg, OptionalReference());
    FIELD(_text, OptionalReference());
    FIELD(_overlay, OptionalReference());
}

DESCRIBE(ThumbnailWidget) {
    FIELD(_ownedOverlay, OptionalReference());
    FIELD(_ownedIcon, OptionalReference());
    FIELD(_colorReceiver, OptionalReference());
    FIELD(_rendererMapping);
}

void ThumbnailItemColorReceiver::ApplyColorData(const ColorData& data) {
    const auto* colors = dynamic_cast<const ThumbnailItemColorData*>(&data);
    if (!colors) return;
    // The shadow is the tile's own; only these follow the scheme.
    ApplyColor(_baseBg, colors->BaseColor);
    ApplyColor(_glowBg, colors->Glow);
    ApplyFontStyle(_text, colors->TextFontData);
    ApplyColor(_overlay, colors->OverlayColor);
}

void ThumbnailWidget::OnCreated() {
    // A tile in a scene of its own, with no game around it, has no purchases to follow.
    if (AppManagers::HasInstance())
        AppManagers::Shop().PurchaseComplete.Add(this, &ThumbnailWidget::OnPurchaseComplete);
}

void ThumbnailWidget::OnDestroyed() {
    if (AppManagers::HasInstance()) AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    // The renderer is an object of its own, so the tile takes its listener off before it goes.
    if (_currentContainer) _currentContainer->OnPressedStarted.RemoveAll(this);
}

// The product is not looked at: Refresh() asks the shop again whether this tile's item is owned,
// whatever was bought.
void ThumbnailWidget::OnPurchaseComplete(const Shared<ProductData>& /*product*/) {
    Refresh();
}

void ThumbnailWidget::Init(Shared<RewardItemData> data, Shared<ThumbnailItemColorData> colorData) {
    _data = std::move(data);
    _colorData = std::move(colorData);
    Refresh();
}

void ThumbnailWidget::Refresh() {
    if (!_data) return;
    // Starting from the current renderer means that a type with no mapping stays on the one used
    // before. The error below comes only when there has been none yet.
    Ref<BaseThumbnailRenderer> chosen = _currentContainer;
    for (const ThumbnailRendererMapping& mapping : _rendererMapping) {
        if (!mapping.Renderer) continue;
        // Each mapped renderer is switched off first and the chosen one on again below, so one
        // shows at a time. With mappings A to r1, B to r2 and A to r3, an item of type A ends on
        // r3.
        mapping.Renderer->GetObject().SetActive(false);
        // The last renderer of the type wins, so that a variant can stand in for the tile's usual one.
        if (mapping.Type == _data->Type) chosen = mapping.Renderer;
    }
    if (!chosen) {
        UiLog().Error(fmt::format("Type not handled!: {}", EnumName(_data->Type)));
        return;
    }
    // A renderer that is given up must lose this tile's listener, or its presses would still count
    // as the tile's.
    if (_currentContainer && _currentContainer != chosen) _currentContainer->OnPressedStarted.RemoveAll(this);
    _currentContainer = chosen;
    _currentContainer->GetObject().SetActive(true);
    _currentContainer->SetData(_data);
    // Refresh() often lands on the same renderer again. Without this removal each pass would add
    // one more listener, and a single press would raise OnPressed several times.
    _currentContainer->OnPressedStarted.RemoveAll(this);
    _currentContainer->OnPressedStarted.Add(this, &ThumbnailWidget::ForwardPress);
    // Without the app managers there is no shop to ask, and the item counts as not owned.
    const bool owned = AppManagers::HasInstance() && AppManagers::Shop().IsProductItemOwned(*_data);
    if (_ownedOverlay) _ownedOverlay->SetActive(owned);
    if (_ownedIcon) _ownedIcon->SetActive(owned);
    if (_colorReceiver && _colorData) _colorReceiver->ApplyColorData(*_colorData);
}

}  // namespace Brantel::Vovezur
