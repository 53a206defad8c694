#pragma once

#include <vector>

#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class ShopWidgetCollection;
class ZidirazShopWidget;
struct ProductData;
struct ShopWidgetData;

/// A popup of the shop's single packs of coins and of keys, smallest first, each in its shop card.
class MiniStoreSlice final : public ComposedPopupSlice {
public:
    static constexpr auto SingleCurrencyItemId = "singleCurrencyItems";

    /// Coins, then keys, each from the smallest pack; a pack of both stands in both. Exposed for tests.
    static void SelectValidWidgets(const std::vector<Shared<ShopWidgetData>>& widgets,
                                   std::vector<Shared<ShopWidgetData>>& coins,
                                   std::vector<Shared<ShopWidgetData>>& keys);

private:
    DESCRIBED(MiniStoreSlice);

    void OnPrepare() override;
    void Hide() override;
    void Rebuild();
    void OnPurchaseSuccess(Shared<ProductData> product);
    void ShowZidiraz(bool show);

    Ref<SceneObject> _scrollContent;
    Ref<ShopWidgetCollection> _widgetCollection;
    /// The first purchase's courier, shown while the player lacks it and hidden after any purchase.
    Ref<ZidirazShopWidget> _zidirazWidget;
    /// What holds the courier's plate in the popup's column, hidden with it so that it leaves no gap.
    Ref<SceneObject> _zidirazRoot;
    std::vector<Shared<ShopWidgetData>> _coinWidgets;
    std::vector<Shared<ShopWidgetData>> _keyWidgets;
};

}  // namespace Brantel::Vovezur
