#pragma once

#include <vector>

#include "meta/shop/promotions/screens/promotion_color_schema_receiver.h"
#include "ui/widgets/colors/color_receiver.h"

namespace Brantel::Vovezur {

/// The schema of currency sales and promotion banners. The purchased-banner colours are carried for the banners'
/// bought state, which no receiver colours yet.
struct CurrencySaleWidgetColorSchema final : BasePromoWidgetColorSchema {
    Color BannerBg;
    Color BannerText;
    Color PurchasedBannerBg;
    Color PurchasedBannerText;
    Color ProductText;
    Color DiscountProductText;
    Color CrossingOut;
    LabelFontData PriceFontData;
    LabelFontData InspectFontData;
    Color PurchaseDisplayBackgroundColor;
    Color HeadlineText;
    Color DescriptionText;
    Vovezur::TimerColorData TimerColorData;
};

/// Colours a currency sale, a promotion banner or a currency card.
class CurrencySalesColorSchemaReceiver final : public UIElementColorReceiver<CurrencySaleWidgetColorSchema> {
private:
    DESCRIBED(CurrencySalesColorSchemaReceiver);

    void OnApplySchema(const CurrencySaleWidgetColorSchema& schema) override;

    Ref<TextLabel> _productText;
    Ref<TextLabel> _discountProductText;
    Ref<Image> _crossingOut;
    std::vector<Ref<Image>> _bannerBackgrounds;
    Ref<TextLabel> _bannerText;
    Ref<ElementColorReceiver> _backgroundReceiver;
    Ref<TextLabel> _headlineText;
    Ref<TextLabel> _descriptionText;
    Ref<TextLabel> _priceText;
    Ref<TextLabel> _inspectText;
    Ref<Image> _purchaseDisplayBackground;
    Ref<ElementColorReceiver> _timerReceiver;
};

}  // namespace Brantel::Vovezur
