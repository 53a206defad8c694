/*
 * Chooses the sprite for a currency image and asks for it again when that currency's visuals are
 * refreshed. The public setters go through `SetCurrencyInternal`, which marks the choice as made
 * at runtime and hands the base class a function that reads the current fields.
 */
#include "meta/widgets/currency_image.h"

#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"

namespace Brantel::Vovezur {

DESCRIBE(CurrencyImage) {
    FIELD(_currencyType);
    FIELD(_usePackIcon);
    FIELD(_packValue);
}

void CurrencyImage::OnEnabled() {
    // The base call comes first because it looks up the visuals system that the subscription
    // needs.
    DynamicImage::OnEnabled();
    if (_itemVisualsSystem) {
        _itemVisualsSystem->OnCurrencyVisualsRefreshed.Add(this, &CurrencyImage::OnCurrencyVisualsRefreshed);
    }
    Refresh();
}

void CurrencyImage::OnDisabled() {
    if (_itemVisualsSystem) _itemVisualsSystem->OnCurrencyVisualsRefreshed.RemoveAll(this);
}

void CurrencyImage::Refresh() {
    if (!_setAtRuntime) {
        // Content's currency, shown as a plain icon; code's choice, once made, stands over it.
        _usePackIcon = false;
        SetCurrencyInternal(_contentCurrencyType);
        // `SetCurrencyInternal` has just raised this flag; lowered again, it lets the next refresh
        // still take content's currency.
        _setAtRuntime = false;
    }
    UpdateImage();
}

void CurrencyImage::SetCurrency(CurrencyType type) {
    _usePackIcon = false;
    SetCurrencyInternal(type);
}

void CurrencyImage::SetCurrencyAsPack(CurrencyType type, int value) {
    // The pack fields are set first because `SetCurrencyInternal` asks for the sprite at once.
    _usePackIcon = true;
    _packValue = value;
    SetCurrencyInternal(type);
}

void CurrencyImage::SetCurrencyInternal(CurrencyType type) {
    _currencyType = type;
    _setAtRuntime = true;
    SetSprite([this] { return GetSprite(); });
}

Shared<Sprite> CurrencyImage::GetSprite() const {
    if (!_itemVisualsSystem) return nullptr;
    return _usePackIcon ? _itemVisualsSystem->GetCurrencyPackIcon(_currencyType, _packValue)
                        : _itemVisualsSystem->GetCurrencyIcon(_currencyType);
}

void CurrencyImage::OnCurrencyVisualsRefreshed(CurrencyType type) {
    if (type == _currencyType) Refresh();
}

void CurrencyImage::ForceSetSprite(const Shared<Sprite>& sprite) {
    if (_image) _image->SetOverrideSprite(sprite);
}

void CurrencyImage::Cleanup() {
    _currencyType = _contentCurrencyType;
    _setAtRuntime = false;
    // A null getter is an empty function, so `UpdateImage` clears the sprite.
    SetSprite(nullptr);
}

}  // namespace Brantel::Vovezur
