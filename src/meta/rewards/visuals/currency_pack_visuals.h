/*
 * Ties a range of currency amounts to a visual set. The base class answers the range test and the
 * art getters through the virtual ItemVisualSet(), so both subclasses differ in the set they hold,
 * and the addressable one adds loading and release.
 */
#pragma once

#include "core/time/int_interval.h"
#include "meta/rewards/visuals/item_visual_set.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

namespace Brantel {
class SceneObject;
class Sprite;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// The art of a bundle of a currency, chosen by amount.
class BaseCurrencyPackVisuals {
public:
    virtual ~BaseCurrencyPackVisuals() = default;
    // May be null, when the pack has no set; callers have to check.
    virtual const IItemVisualSet* ItemVisualSet() const = 0;

    const IntInterval& CurrencyRange() const { return _currencyRange; }
    // With the default range of 0 to 100, amounts 1 and 100 are in, 0 and 101 are out. Packs that
    // share a bound therefore never both claim an amount.
    bool IsInRange(int amount) const { return _currencyRange.Start < amount && amount <= _currencyRange.End; }
    Shared<Sprite> GetIcon() const;
    Ref<SceneObject> GetMenuModelPrefab() const;

private:
    DESCRIBED(BaseCurrencyPackVisuals);

    /// The range of amounts (start, end] that the pack's art stands for.
    IntInterval _currencyRange{0, 100};
};

class CurrencyPackVisuals final : public BaseCurrencyPackVisuals {
public:
    const IItemVisualSet* ItemVisualSet() const override { return _itemVisualSet.Get(); }

private:
    DESCRIBED(CurrencyPackVisuals);

    Shared<Vovezur::ItemVisualSet> _itemVisualSet;
};

class AddressableCurrencyPackVisuals final : public BaseCurrencyPackVisuals {
public:
    const IItemVisualSet* ItemVisualSet() const override { return _itemVisualSet.Get(); }
    // A pack without a set counts as incomplete.
    bool IsComplete() const { return _itemVisualSet && _itemVisualSet->IsComplete(); }
    void ReloadAssets(AddressableItemVisualSet::DoneLoading onDoneLoading);
    void CleanupAssets();

private:
    DESCRIBED(AddressableCurrencyPackVisuals);

    Shared<AddressableSeasonalCurrencyVisualSet> _itemVisualSet;
};

}  // namespace Brantel::Vovezur
