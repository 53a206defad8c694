/*
 * Colour sets for thumbnails, discount badges and skin rewards. A field with an initialiser keeps
 * that colour until another is assigned.
 */
#pragma once

#include "platform/base/color.h"
#include "ui/widgets/colors/background_color_data.h"
#include "ui/widgets/colors/color_data.h"

namespace Brantel::Vovezur {

struct ThumbnailColorData : ColorData {
    Color BaseColor;
    Color GradientTop;
    Color GradientBottom;
    Color Glow;
    LabelFontData TextFontData;
};

struct ThumbnailItemColorData : ColorData {
    Color BaseColor{0.24f, 0.68f, 1};
    Color Shadow{0, 0, 0, 0.2f};
    Color Glow{1, 1, 1, 0.5f};
    LabelFontData TextFontData;
    Color OverlayColor{1, 1, 1, 0.5f};
};

struct DiscountBadgeColorData : ColorData {
    Color Background;
    Color DiscountText = Color::White();
};

struct SkinRewardColorData : StateColorData {
    StripedBackgroundColorData BackgroundColorData;
    // The type is qualified because the member shares its name; unqualified, the name would change
    // its meaning inside the struct, which C++ does not allow.
    Vovezur::BackgroundLabelColorData BackgroundLabelColorData;
    LabelFontData TextColorData;
    Color OverlayColor;
};

}  // namespace Brantel::Vovezur
