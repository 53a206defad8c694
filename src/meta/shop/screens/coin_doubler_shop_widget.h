/*
 * Declares a shop card that looks at the player's modifiers to decide whether it shows, and that
 * ties the buy button of its inner product card to a purchase.
 */
#pragma once

#include "meta/shop/screens/shop_widget.h"

namespace Brantel::Vovezur {

class ProductWidget;

/// The coin doubler, while the player lacks its modifier.
class CoinDoublerShopWidget final : public ShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void RefreshWidget() override;
    void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                      UpdateLayoutCallback onUpdateLayout) override;

private:
    DESCRIBED(CoinDoublerShopWidget);

    void Buy();

    Ref<ProductWidget> _productWidget;
};

}  // namespace Brantel::Vovezur
