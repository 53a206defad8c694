/*
 * Passes one colour schema on to the parts of a single-item product widget. The two DESCRIBE
 * blocks list the schema's values and the receiver's targets; OnApplySchema then pairs them one to
 * one.
 */
#include "meta/shop/promotions/screens/promotion_single_item_color_receiver.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"

namespace Brantel::Vovezur {

DESCRIBE(PromotionSingleItemWidgetColorSchema) {
    FIELD(RewardColorData);
    FIELD(PriceFontData);
    FIELD(BgColorData);
    FIELD(PriceRibbonColor);
    FIELD(OwnedBgColorData);
    FIELD(LabelOwnedFontData);
    FIELD(OwnedRibbonColor);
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

// Colours the price parts and the owned parts in the same pass, without asking which of them the
// widget shows, so a later switch between the two needs no new schema. The reward container is
// checked for null here because it is called directly and the reference is optional.
void PromotionSingleItemColorReceiver::OnApplySchema(const PromotionSingleItemWidgetColorSchema& schema) {
    if (_rewardContainerReceiver) _rewardContainerReceiver->ApplyColorData(schema.RewardColorData);
    ApplyFontStyle(_priceText, schema.PriceFontData);
    ApplyFontStyle(_ownedText, schema.LabelOwnedFontData);
    ApplyColor(Ref<Graphic>(_priceRibbon), schema.PriceRibbonColor);
    ApplyColor(Ref<Graphic>(_ownedRibbon), schema.OwnedRibbonColor);
    ApplyReceiverData(_backgroundReceiver, schema.BgColorData);
    ApplyReceiverData(_ownedBackgroundReceiver, schema.OwnedBgColorData);
}

}  // namespace Brantel::Vovezur
