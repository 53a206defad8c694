/*
 * Paints the parts of a widget from a colour set. Each `ApplyColorData` receives the base
 * `ColorData`, has `Expect` narrow it to the one struct that the receiver handles, and passes that
 * struct's colours on to the images, effects and labels it refers to. When `Expect` gives null,
 * the widget keeps the colours it had.
 */
#include "ui/widgets/colors/shared_color_receivers.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "ui/widgets/colors/background_color_data.h"
#include "ui/widgets/colors/thumbnail_color_data.h"
#include "ui/widgets/effects/gradient_effects.h"
#include "ui/widgets/effects/shape_effects.h"

namespace Brantel::Vovezur {

DESCRIBE(StripedBackgroundColorReceiver) {
    FIELD(_borderOutline, OptionalReference());
    FIELD(_borderShadowBottom, OptionalReference());
    FIELD(_borderShadowLeft, OptionalReference());
    FIELD(_borderShadowRight, OptionalReference());
    FIELD(_borderHighlightTop, OptionalReference());
    FIELD(_backgroundShadow, OptionalReference());
    FIELD(_glowBg, OptionalReference());
    FIELD(_gradientBg, OptionalReference());
    // The one entry without the optional mark: it is a list, which can be empty instead.
    FIELD(_stripesBg);
    FIELD(_stripesFX, OptionalReference());
}

DESCRIBE(DiscountBadgeColorReceiver) {
    FIELD(_bg);
    FIELD(_discountTexts);
}

DESCRIBE(BackgroundLabelColorReceiver) {
    FIELD(_bg);
    FIELD(_text);
}

void StripedBackgroundColorReceiver::ApplyColorData(const ColorData& data) {
    const auto* colors = Expect<StripedBackgroundColorData>(data, "StripedBackgroundColorData");
    // Checked before the first part is painted, so data of another kind cannot leave the widget
    // half recoloured.
    if (colors == nullptr) return;
    ApplyColor(_borderOutline, colors->Outline);
    ApplyColor(_borderShadowBottom, colors->ShadowBottom);
    ApplyColor(_borderShadowLeft, colors->ShadowLeft);
    ApplyColor(_borderShadowRight, colors->ShadowRight);
    ApplyColor(_borderHighlightTop, colors->HighlightTop);
    ApplyColor(_backgroundShadow, colors->BackgroundShadow);
    // Top goes first, then bottom, though `GradientImageEffect` itself starts a vertical gradient
    // at the bottom; keep the order in mind when changing either side.
    ApplyGradients(_gradientBg, colors->GradientTop, colors->GradientBottom);
    ApplyColor(_glowBg, colors->Glow);
    ApplyColors(_stripesBg, colors->Stripes);
    // Called on the reference directly, not through a helper as above, so it needs its own null
    // check.
    if (_stripesFX) _stripesFX->SetColor(colors->Stripes);
}

void DiscountBadgeColorReceiver::ApplyColorData(const ColorData& data) {
    const auto* colors = Expect<DiscountBadgeColorData>(data, "DiscountBadgeColorData");
    if (colors == nullptr) return;
    ApplyColors(_bg, colors->Background);
    ApplyColors(_discountTexts, colors->DiscountText);
}

void BackgroundLabelColorReceiver::ApplyColorData(const ColorData& data) {
    const auto* colors = Expect<BackgroundLabelColorData>(data, "BackgroundLabelColorData");
    if (colors == nullptr) return;
    ApplyColor(_bg, colors->BackgroundColor);
    // The label takes a font style here, where the discount labels above take a plain colour.
    ApplyFontStyle(_text, colors->TextColor);
}

}  // namespace Brantel::Vovezur
