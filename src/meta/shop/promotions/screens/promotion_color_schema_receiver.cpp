/*
 * Spreads one promotion colour schema over the texts, images and sub-receivers of a widget. Single
 * elements are each paired with a field of the schema, and lists are paired by index. The schema
 * types build on one another by inheritance, so the one passed in also carries the headline,
 * description and background colours of its bases.
 */
#include "meta/shop/promotions/screens/promotion_color_schema_receiver.h"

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

// Lists only what this type adds; Headline, Description and BackgroundColorsData are described
// with the base.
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

void PromotionColorSchemaReceiver::OnApplySchema(const PromotionMixedContentWidgetColorSchema& schema) {
    ApplyFontStyle(_headlineText, schema.Headline);
    ApplyFontStyle(_descriptionText, schema.Description);
    ApplyFontStyle(_priceText, schema.PriceFontData);
    ApplyFontStyle(_inspectText, schema.InspectFontData);
    ApplyColor(Ref<Graphic>(_purchaseOrInspectRibbon), schema.PurchaseDisplayBackgroundColor);
    ApplyReceiverData(_timerReceiver, schema.TimerColorData);
    ApplyReceiverData(_discountBadgeReceiver, schema.DiscountBadgeColorData);
    ApplyReceiverData(_thumbnailsReceiver, schema.ThumbnailColorData);
    // The shorter list sets the bound: with 3 receivers and 2 schema entries, 0 and 1 are coloured
    // and receiver 2 keeps its look. An empty list on either side skips the loop.
    for (std::size_t i = 0; i < std::min(_backgroundReceivers.size(), schema.BackgroundColorsData.size()); ++i) {
        ApplyReceiverData(_backgroundReceivers[i], schema.BackgroundColorsData[i]);
    }
    for (std::size_t i = 0; i < std::min(_rewardBackgrounds.size(), schema.RewardLayoutData.size()); ++i) {
        ApplyColor(Ref<Graphic>(_rewardBackgrounds[i]), schema.RewardLayoutData[i].BaseColor);
    }
    // Entry i of RewardLayoutData serves both background i and text i. The loops are bounded
    // separately, so with 3 entries, 3 backgrounds and 2 texts, the third background is still
    // coloured.
    for (std::size_t i = 0; i < std::min(_rewardTexts.size(), schema.RewardLayoutData.size()); ++i) {
        ApplyFontStyle(_rewardTexts[i], schema.RewardLayoutData[i].LabelFontColor);
    }
    ApplyColor(Ref<Graphic>(_ribbonBackground), schema.RibbonBackgroundColor);
    ApplyFontStyle(_ribbonText, schema.RibbonFontData);
}

}  // namespace Brantel::Vovezur
