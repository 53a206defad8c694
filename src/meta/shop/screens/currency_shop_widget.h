#pragma once

#include "meta/shop/screens/product_shop_widget.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class CurrencySalesColorSchemaReceiver;
class PurchaseDisplay;

/// A pack of coins or keys, with the amount that it replaces while on sale, and a banner.
class CurrencyShopWidget final : public ProductShopWidget {
public:
    std::string GetBreadcrumbNotificationPath(const ShopWidgetData& data) const override;
    void RefreshWidget() override;

protected:
    void BuildProduct() override;

private:
    DESCRIBED(CurrencyShopWidget);

    Ref<TextLabel> _previousProductName;
    Ref<TextLabel> _currentProductName;
    Ref<PurchaseDisplay> _purchaseDisplay;
    Ref<SceneObject> _bannerGroup;
    Ref<BaseLocalized> _bannerText;
    /// Colours the sale as its promotion's shop display says.
    Ref<CurrencySalesColorSchemaReceiver> _colorSchemaReceiver;
};

}  // namespace Brantel::Vovezur
