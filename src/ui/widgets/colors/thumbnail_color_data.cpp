/*
 * Registers the fields of the thumbnail, discount badge and skin reward colour structs for
 * reflection.
 */
#include "ui/widgets/colors/thumbnail_color_data.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(ThumbnailColorData) {
    FIELD(BaseColor);
    FIELD(GradientTop);
    FIELD(GradientBottom);
    FIELD(Glow);
    FIELD(TextFontData);
}

DESCRIBE(ThumbnailItemColorData) {
    FIELD(BaseColor);
    FIELD(Shadow);
    FIELD(Glow);
    FIELD(TextFontData);
    FIELD(OverlayColor);
}

DESCRIBE(DiscountBadgeColorData) {
    FIELD(Background);
    FIELD(DiscountText);
}

// The first two fields are whole colour sets, nested, so one entry also carries its background's
// and label's colours.
DESCRIBE(SkinRewardColorData) {
    FIELD(BackgroundColorData);
    FIELD(BackgroundLabelColorData);
    FIELD(TextColorData);
    FIELD(OverlayColor);
}

}  // namespace Brantel::Vovezur
