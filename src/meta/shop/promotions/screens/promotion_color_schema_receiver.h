#pragma once

#include <vector>

#include "ui/widgets/colors/background_color_data.h"
#include "ui/widgets/colors/color_receiver.h"
#include "ui/widgets/colors/reward_color_data.h"
#include "ui/widgets/colors/thumbnail_color_data.h"

namespace Brantel::Vovezur {

// Promotions are recoloured one by one: a promotion's shared display names a schema id, and the receiver of the place
// that shows it colours its texts, images and sub-receivers from that schema.

/// What every promotion placement colours.
struct BasePromoWidgetColorSchema : UIColorSchema {
    LabelFontData Headline;
    LabelFontData Description;
    std::vector<StripedBackgroundColorData> BackgroundColorsData;
};

struct PromotionWidgetColorSchema : BasePromoWidgetColorSchema {
    Vovezur::DiscountBadgeColorData DiscountBadgeColorData;
    Vovezur::TimerColorData TimerColorData;
    LabelFontData PriceFontData;
    LabelFontData InspectFontData;
    Color PurchaseDisplayBackgroundColor;
    Color RibbonBackgroundColor;
    LabelFontData RibbonFontData;
};

/// The schema of promotion widgets, popups and the end-of-run widget.
struct PromotionMixedContentWidgetColorSchema final : PromotionWidgetColorSchema {
    Vovezur::ThumbnailColorData ThumbnailColorData;
    std::vector<RewardLayoutColorData> RewardLayoutData;
    Vovezur::ThumbnailItemColorData ThumbnailItemColorData;
};

/// Colours a promotion's widget, popup or end-of-run widget. Every element is optional; lists are coloured by index
/// while both the list and the schema have an entry.
class PromotionColorSchemaReceiver final : public UIElementColorReceiver<PromotionMixedContentWidgetColorSchema> {
private:
    DESCRIBED(PromotionColorSchemaReceiver);

    void OnApplySchema(const PromotionMixedContentWidgetColorSchema& schema) override;

    Ref<TextLabel> _headlineText;
    Ref<TextLabel> _descriptionText;
    Ref<TextLabel> _priceText;
    Ref<TextLabel> _inspectText;
    Ref<Image> _purchaseOrInspectRibbon;
    Ref<ElementColorReceiver> _timerReceiver;
    Ref<ElementColorReceiver> _discountBadgeReceiver;
    Ref<ElementColorReceiver> _thumbnailsReceiver;
    std::vector<Ref<ElementColorReceiver>> _backgroundReceivers;
    std::vector<Ref<Image>> _rewardBackgrounds;
    std::vector<Ref<TextLabel>> _rewardTexts;
    Ref<Image> _ribbonBackground;
    Ref<TextLabel> _ribbonText;
};

}  // namespace Brantel::Vovezur
