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

/// The schema of single-item product widgets.
struct PromotionSingleItemWidgetColorSchema final : UIColorSchema {
    RewardContainerColorData RewardColorData;
    LabelFontData PriceFontData;
    StripedBackgroundColorData BgColorData;
    Color PriceRibbonColor;
    StripedBackgroundColorData OwnedBgColorData;
    LabelFontData LabelOwnedFontData;
    Color OwnedRibbonColor;
};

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

/// Colours a single-item product widget.
class PromotionSingleItemColorReceiver final : public UIElementColorReceiver<PromotionSingleItemWidgetColorSchema> {
public:
    /// The receiver of the reward container that the widget shows now.
    void SetRewardContainerColorReceiver(Ref<ElementColorReceiver> receiver) {
        _rewardContainerReceiver = std::move(receiver);
    }

private:
    DESCRIBED(PromotionSingleItemColorReceiver);

    void OnApplySchema(const PromotionSingleItemWidgetColorSchema& schema) override;

    Ref<ElementColorReceiver> _rewardContainerReceiver;
    Ref<TextLabel> _priceText;
    Ref<TextLabel> _ownedText;
    Ref<Image> _priceRibbon;
    Ref<Image> _ownedRibbon;
    Ref<ElementColorReceiver> _backgroundReceiver;
    Ref<ElementColorReceiver> _ownedBackgroundReceiver;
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
