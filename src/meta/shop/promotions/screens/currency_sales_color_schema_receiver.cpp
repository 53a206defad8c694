/*
 * Spreads one colour schema over the labels, images and nested receivers of a sale card. The base
 * receiver hands the schema to `OnApplySchema`, which passes plain colours to graphics, font data
 * to the price and inspect labels, and colour data to the background and timer receivers.
 */
#include "meta/shop/promotions/screens/currency_sales_color_schema_receiver.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"

namespace Brantel::Vovezur {

DESCRIBE(CurrencySaleWidgetColorSchema) {
    FIELD(BannerBg);
    FIELD(BannerText);
    FIELD(PurchasedBannerBg);
    FIELD(PurchasedBannerText);
    FIELD(ProductText);
    FIELD(DiscountProductText);
    FIELD(CrossingOut);
    FIELD(PriceFontData);
    FIELD(InspectFontData);
    FIELD(PurchaseDisplayBackgroundColor);
    FIELD(HeadlineText);
    FIELD(DescriptionText);
    FIELD(TimerColorData);
}

// The single references are optional, as not every layout has all of these parts; the banner
// backgrounds are a list, which may hold several images.
DESCRIBE(CurrencySalesColorSchemaReceiver) {
    FIELD(_productText, OptionalReference());
    FIELD(_discountProductText, OptionalReference());
    FIELD(_crossingOut, OptionalReference());
    FIELD(_bannerBackgrounds);
    FIELD(_bannerText, OptionalReference());
    FIELD(_backgroundReceiver, OptionalReference());
    FIELD(_headlineText, OptionalReference());
    FIELD(_descriptionText, OptionalReference());
    FIELD(_priceText, OptionalReference());
    FIELD(_inspectText, OptionalReference());
    FIELD(_purchaseDisplayBackground, OptionalReference());
    FIELD(_timerReceiver, OptionalReference());
}

void CurrencySalesColorSchemaReceiver::OnApplySchema(const CurrencySaleWidgetColorSchema& schema) {
    ApplyColor(Ref<Graphic>(_productText), schema.ProductText);
    ApplyColor(Ref<Graphic>(_discountProductText), schema.DiscountProductText);
    ApplyColor(Ref<Graphic>(_crossingOut), schema.CrossingOut);
    // One banner colour goes to the whole list, so a banner built from several images stays
    // uniform.
    ApplyColors(_bannerBackgrounds, schema.BannerBg);
    ApplyColor(Ref<Graphic>(_bannerText), schema.BannerText);
    // The schema carries a list of background colours, but this card has one background receiver
    // and takes the first entry. The test guards `front()`, which is undefined on an empty list;
    // the background then keeps its colours.
    if (!schema.BackgroundColorsData.empty())
        ApplyReceiverData(_backgroundReceiver, schema.BackgroundColorsData.front());
    ApplyColor(Ref<Graphic>(_headlineText), schema.HeadlineText);
    ApplyColor(Ref<Graphic>(_descriptionText), schema.DescriptionText);
    ApplyFontStyle(_priceText, schema.PriceFontData);
    ApplyFontStyle(_inspectText, schema.InspectFontData);
    ApplyColor(Ref<Graphic>(_purchaseDisplayBackground), schema.PurchaseDisplayBackgroundColor);
    ApplyReceiverData(_timerReceiver, schema.TimerColorData);
}

}  // namespace Brantel::Vovezur
