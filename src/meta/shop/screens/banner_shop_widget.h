#pragma once

#include "meta/shop/screens/shop_widget.h"

namespace Brantel::Vovezur {

class BaseLocalized;

/// A banner with a text of its entry.
class BannerShopWidget : public ShopWidget {
public:
    void RefreshWidget() override;

private:
    DESCRIBED(BannerShopWidget);

    Ref<BaseLocalized> _bannerText;
};

/// A banner over limited deals: shown while one of the entry's promotion groups runs with something not yet owned.
class LimitedDealsBannerWidget final : public BannerShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    bool InterestedInProduct(const ProductData& product) const override;

private:
    DESCRIBED(LimitedDealsBannerWidget);
};

}  // namespace Brantel::Vovezur
