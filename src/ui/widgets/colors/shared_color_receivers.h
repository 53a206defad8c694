/*
 * Receivers that recolour parts of a widget when handed a `ColorData`, each for a single kind of
 * data. The parts are private references listed in the class's description, so a new part needs a
 * field here, a `FIELD` entry and a line in `ApplyColorData`.
 */
#pragma once

#include <vector>

#include "ui/widgets/colors/color_receiver.h"

namespace Brantel::Vovezur {

/// Takes `StripedBackgroundColorData`. Every part is optional.
class StripedBackgroundColorReceiver final : public DefaultUIElementColorReceiver {
public:
    void ApplyColorData(const ColorData& data) override;

private:
    DESCRIBED(StripedBackgroundColorReceiver);

    Ref<Image> _borderOutline;
    Ref<Image> _borderShadowBottom;
    Ref<Image> _borderShadowLeft;
    Ref<Image> _borderShadowRight;
    Ref<Image> _borderHighlightTop;
    Ref<Image> _backgroundShadow;
    Ref<Image> _glowBg;
    Ref<GradientImageEffect> _gradientBg;
    // These get the same `Stripes` colour as `_stripesFX`, so the images and the effect match.
    std::vector<Ref<Image>> _stripesBg;
    Ref<SquareRepeatImageEffect> _stripesFX;
};

/// Takes `DiscountBadgeColorData`.
class DiscountBadgeColorReceiver final : public DefaultUIElementColorReceiver {
public:
    void ApplyColorData(const ColorData& data) override;

private:
    DESCRIBED(DiscountBadgeColorReceiver);

    // One `Background` colour is applied to the whole list.
    std::vector<Ref<Image>> _bg;
    std::vector<Ref<TextLabel>> _discountTexts;
};

/// Takes `BackgroundLabelColorData`.
class BackgroundLabelColorReceiver final : public DefaultUIElementColorReceiver {
public:
    void ApplyColorData(const ColorData& data) override;

private:
    DESCRIBED(BackgroundLabelColorReceiver);

    Ref<Image> _bg;
    Ref<TextLabel> _text;
};

}  // namespace Brantel::Vovezur
