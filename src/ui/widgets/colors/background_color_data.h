/*
 * Holds colour records that are passed as ColorData and regained by type in
 * ElementColorReceiver::Expect.
 */
#pragma once

#include "platform/base/color.h"
#include "ui/widgets/colors/color_data.h"

namespace Brantel::Vovezur {

struct StripedBackgroundColorData : ColorData {
    Color Outline;
    Color ShadowBottom;
    Color ShadowLeft;
    Color ShadowRight;
    // Starts visible when left unset, unlike Outline, which has no default.
    Color HighlightTop = Color::White();
    Color BackgroundShadow = Color::Black();
    Color GradientTop;
    Color GradientBottom;
    Color Stripes = Color::White();
    Color Glow = Color::White();
};

struct BackgroundLabelColorData : ColorData {
    Color BackgroundColor;
    LabelFontData TextColor;
};

}  // namespace Brantel::Vovezur
