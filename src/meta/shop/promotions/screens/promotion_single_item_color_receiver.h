/*
 * Pairs a set of colours and fonts with the receiver that spreads them over a single-item widget.
 * The schema holds one set for the price state and one for the owned state, plus the reward's
 * colours.
 */
#pragma once

#include "ui/widgets/colors/background_color_data.h"
#include "ui/widgets/colors/color_receiver.h"
#include "ui/widgets/colors/reward_color_data.h"

namespace Brantel::Vovezur {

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

/// Colours a single-item product widget.
class PromotionSingleItemColorReceiver final : public UIElementColorReceiver<PromotionSingleItemWidgetColorSchema> {
public:
    /// The receiver of the reward container that the widget shows now.
    void SetRewardContainerColorReceiver(Ref<ElementColorReceiver> receiver) {
        // Stores the receiver without colouring it: the reward colours reach it at the next
        // OnApplySchema, so set it before the schema is applied. Null is accepted, and the reward
        // colours are then skipped.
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

}  // namespace Brantel::Vovezur
