/*
 * Describes the promotion colour schemas and their receivers, and applies each schema to its own
 * kind of widget: mixed content, single item or currency sale. In each case a receiver gets a
 * complete schema in OnApplySchema and hands its fields to texts, images and nested receivers.
 * Nested receivers go through one shared helper that skips missing ones, so a template can leave
 * them out.
 */
#include "meta/shop/promotions/screens/promotion_color_schemas.h"

#include <algorithm>

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"

namespace Brantel::Vovezur {

DESCRIBE(BasePromoWidgetColorSchema) {
    FIELD(Headline);
    FIELD(Description);
    FIELD(BackgroundColorsData);
}

DESCRIBE(PromotionWidgetColorSchema) {
    FIELD(DiscountBadgeColorData);
    FIELD(TimerColorData);
    FIELD(PriceFontData);
    FIELD(InspectFontData);
    FIELD(PurchaseDisplayBackgroundColor);
    FIELD(RibbonBackgroundColor);
    FIELD(RibbonFontData);
}

DESCRIBE(PromotionMixedContentWidgetColorSchema) {
    FIELD(ThumbnailColorData);
    FIELD(RewardLayoutData);
    FIELD(ThumbnailItemColorData);
}

// Carries separate colours for the normal and the owned look, so one schema covers an item before
// and after purchase.
DESCRIBE(PromotionSingleItemWidgetColorSchema) {
    FIELD(RewardColorData);
    FIELD(PriceFontData);
    FIELD(BgColorData);
    FIELD(PriceRibbonColor);
    FIELD(OwnedBgColorData);
    FIELD(LabelOwnedFontData);
    FIELD(OwnedRibbonColor);
}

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

// The single references are optional, while the three lists are not marked so; an empty list
// simply gives its loop nothing to do.
DESCRIBE(PromotionColorSchemaReceiver) {
    FIELD(_headlineText, OptionalReference());
    FIELD(_descriptionText, OptionalReference());
    FIELD(_priceText, OptionalReference());
    FIELD(_inspectText, OptionalReference());
    FIELD(_purchaseOrInspectRibbon, OptionalReference());
    FIELD(_timerReceiver, OptionalReference());
    FIELD(_discountBadgeReceiver, OptionalReference());
    FIELD(_thumbnailsReceiver, OptionalReference());
    FIELD(_backgroundReceivers);
    FIELD(_rewardBackgrounds);
    FIELD(_rewardTexts);
    FIELD(_ribbonBackground, OptionalReference());
    FIELD(_ribbonText, OptionalReference());
}

DESCRIBE(PromotionSingleItemColorReceiver) {
    FIELD(_rewardContainerReceiver, OptionalReference());
    FIELD(_priceText, OptionalReference());
    FIELD(_ownedText, OptionalReference());
    FIELD(_priceRibbon, OptionalReference());
    FIELD(_ownedRibbon, OptionalReference());
    FIELD(_backgroundReceiver, OptionalReference());
    FIELD(_ownedBackgroundReceiver, OptionalReference());
}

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

namespace {

/// A sub-receiver that the template leaves out is no fault: the schema simply has nothing to colour there.
void ApplyIfPresent(const Ref<ElementColorReceiver>& receiver, const ColorData& data) {
    // The null test sits here so that the three OnApplySchema methods can pass nested receivers
    // straight on; calling ApplyColorData directly there would need a test at each call.
    if (receiver) receiver->ApplyColorData(data);
}

}  // namespace

void PromotionColorSchemaReceiver::OnApplySchema(const PromotionMixedContentWidgetColorSchema& schema) {
    ApplyFontStyle(_headlineText, schema.Headline);
    ApplyFontStyle(_descriptionText, schema.Description);
    ApplyFontStyle(_priceText, schema.PriceFontData);
    ApplyFontStyle(_inspectText, schema.InspectFontData);
    ApplyColor(Ref<Graphic>(_purchaseOrInspectRibbon), schema.PurchaseDisplayBackgroundColor);
    ApplyIfPresent(_timerReceiver, schema.TimerColorData);
    ApplyIfPresent(_discountBadgeReceiver, schema.DiscountBadgeColorData);
    ApplyIfPresent(_thumbnailsReceiver, schema.ThumbnailColorData);
    // Pairs by index up to the shorter list: 2 receivers and 4 schema entries use entries 0 and 1,
    // and the rest are ignored.
    for (std::size_t i = 0; i < std::min(_backgroundReceivers.size(), schema.BackgroundColorsData.size()); ++i) {
        ApplyIfPresent(_backgroundReceivers[i], schema.BackgroundColorsData[i]);
    }
    // The image takes BaseColor and the text in the next loop takes LabelFontColor from the same
    // entry, so the order of _rewardBackgrounds and _rewardTexts has to match that of
    // RewardLayoutData.
    for (std::size_t i = 0; i < std::min(_rewardBackgrounds.size(), schema.RewardLayoutData.size()); ++i) {
        ApplyColor(Ref<Graphic>(_rewardBackgrounds[i]), schema.RewardLayoutData[i].BaseColor);
    }
    for (std::size_t i = 0; i < std::min(_rewardTexts.size(), schema.RewardLayoutData.size()); ++i) {
        ApplyFontStyle(_rewardTexts[i], schema.RewardLayoutData[i].LabelFontColor);
    }
    ApplyColor(Ref<Graphic>(_ribbonBackground), schema.RibbonBackgroundColor);
    ApplyFontStyle(_ribbonText, schema.RibbonFontData);
}

void PromotionSingleItemColorReceiver::OnApplySchema(const PromotionSingleItemWidgetColorSchema& schema) {
    // Colours the normal and the owned elements in one go without asking whether the item is
    // owned. Which of them is visible is not decided here, and a change of ownership needs no
    // other schema.
    ApplyIfPresent(_rewardContainerReceiver, schema.RewardColorData);
    ApplyFontStyle(_priceText, schema.PriceFontData);
    ApplyFontStyle(_ownedText, schema.LabelOwnedFontData);
    ApplyColor(Ref<Graphic>(_priceRibbon), schema.PriceRibbonColor);
    ApplyColor(Ref<Graphic>(_ownedRibbon), schema.OwnedRibbonColor);
    ApplyIfPresent(_backgroundReceiver, schema.BgColorData);
    ApplyIfPresent(_ownedBackgroundReceiver, schema.OwnedBgColorData);
}

void CurrencySalesColorSchemaReceiver::OnApplySchema(const CurrencySaleWidgetColorSchema& schema) {
    // Most texts here are treated as plain graphics and take just a colour; the price and inspect
    // texts further down take a full font style instead.
    ApplyColor(Ref<Graphic>(_productText), schema.ProductText);
    ApplyColor(Ref<Graphic>(_discountProductText), schema.DiscountProductText);
    ApplyColor(Ref<Graphic>(_crossingOut), schema.CrossingOut);
    // All banner backgrounds share the one BannerBg value, unlike the indexed lists of the
    // mixed-content receiver, so their number and order don't matter.
    ApplyColors(_bannerBackgrounds, schema.BannerBg);
    ApplyColor(Ref<Graphic>(_bannerText), schema.BannerText);
    // There is a single background receiver, so only the first entry is used and later ones are
    // ignored. The empty test has to come first because front() on an empty vector is undefined;
    // with no entry, the background keeps its look.
    if (!schema.BackgroundColorsData.empty()) ApplyIfPresent(_backgroundReceiver, schema.BackgroundColorsData.front());
    ApplyColor(Ref<Graphic>(_headlineText), schema.HeadlineText);
    ApplyColor(Ref<Graphic>(_descriptionText), schema.DescriptionText);
    ApplyFontStyle(_priceText, schema.PriceFontData);
    ApplyFontStyle(_inspectText, schema.InspectFontData);
    ApplyColor(Ref<Graphic>(_purchaseDisplayBackground), schema.PurchaseDisplayBackgroundColor);
    ApplyIfPresent(_timerReceiver, schema.TimerColorData);
}

}  // namespace Brantel::Vovezur
