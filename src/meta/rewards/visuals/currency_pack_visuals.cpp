/*
 * Reads a pack's icon and menu model from whichever visual set its subclass supplies, giving null
 * when there is none, and passes loading and release on to the addressable set.
 */
#include "meta/rewards/visuals/currency_pack_visuals.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(BaseCurrencyPackVisuals) {
    FIELD(_currencyRange, "currencyRange");
}

DESCRIBE(CurrencyPackVisuals) {
    FIELD(_itemVisualSet, "itemVisualSet");
}

DESCRIBE(AddressableCurrencyPackVisuals) {
    FIELD(_itemVisualSet, "itemVisualSet");
}

Shared<Sprite> BaseCurrencyPackVisuals::GetIcon() const {
    const IItemVisualSet* set = ItemVisualSet();
    return set ? set->Icon() : nullptr;
}

Ref<SceneObject> BaseCurrencyPackVisuals::GetMenuModelPrefab() const {
    const IItemVisualSet* set = ItemVisualSet();
    return set ? set->MenuModel() : nullptr;
}

void AddressableCurrencyPackVisuals::ReloadAssets(AddressableItemVisualSet::DoneLoading onDoneLoading) {
    // Without a set nothing is loaded and the callback is dropped uncalled, so callers must not
    // wait for it.
    if (_itemVisualSet) _itemVisualSet->ReloadAssets(std::move(onDoneLoading));
}

void AddressableCurrencyPackVisuals::CleanupAssets() {
    if (_itemVisualSet) _itemVisualSet->CleanupAssets();
}

}  // namespace Brantel::Vovezur
