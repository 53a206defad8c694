#pragma once

#include <string>

#include "ui/widgets/colors/color_receiver.h"

namespace Brantel {
class Image;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ImageLoader;

/// The look of the tooltip that points at a themed challenge.
struct ThemedChallengeTooltipColorSchema final : UIColorSchema {
    Color ShadowColor = Color::White();
    Color BackgroundColor = Color::White();
    Color BorderColor{0, 0, 1, 1};
    Color TextColor = Color::Black();
    /// A sprite's key, or empty.
    std::string Icon;
};

/// Paints a themed challenge's tooltip: bubble, border, shadow, the arrow's three layers, the text and its icon.
class ThemedChallengeTooltipColorSchemaReceiver final
    : public UIElementColorReceiver<ThemedChallengeTooltipColorSchema> {
private:
    DESCRIBED(ThemedChallengeTooltipColorSchemaReceiver);

    void OnApplySchema(const ThemedChallengeTooltipColorSchema& schema) override;

    Ref<Image> _background;
    Ref<Image> _border;
    Ref<Image> _shadow;
    Ref<Image> _arrowBackground;
    Ref<Image> _arrowBorder;
    Ref<Image> _arrowShadow;
    Ref<TextLabel> _text;
    Ref<ImageLoader> _imageLoader;
};

}  // namespace Brantel::Vovezur
