#include "ui/widgets/colors/color_data.h"

#include "platform/base/describe.h"
#include "platform/canvas/text/font.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(SkinState, None, Current, Past, Locked, Owned, InProgress, Collect);

DESCRIBE(ColorData) {}

DESCRIBE(StateColorData) {
    FIELD(State);
    FIELD(UseAsDefault);
}

DESCRIBE(LabelFontData) {
    FIELD(TextColor);
    FIELD(FontMaterial);
}

DESCRIBE(TimerColorData) {
    FIELD(Background);
    FIELD(TimeColor);
    FIELD(EndsInTimeColor);
    FIELD(ClockColor);
}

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

DESCRIBE(RewardLayoutColorData) {
    FIELD(BaseColor);
    FIELD(LabelFontColor);
}

DESCRIBE(RewardContainerColorData) {
    FIELD(RewardNameFontColor);
}

DESCRIBE(MilestoneColorData) {
    FIELD(BgColor);
    FIELD(BgGradientTop);
    FIELD(BgGradientBottom);
}

DESCRIBE(StripedBackgroundColorData) {
    FIELD(Outline);
    FIELD(ShadowBottom);
    FIELD(ShadowLeft);
    FIELD(ShadowRight);
    FIELD(HighlightTop);
    FIELD(BackgroundShadow);
    FIELD(GradientTop);
    FIELD(GradientBottom);
    FIELD(Stripes);
    FIELD(Glow);
}

DESCRIBE(DiscountBadgeColorData) {
    FIELD(Background);
    FIELD(DiscountText);
}

DESCRIBE(BackgroundLabelColorData) {
    FIELD(BackgroundColor);
    FIELD(TextColor);
}

DESCRIBE(SkinRewardColorData) {
    FIELD(BackgroundColorData);
    FIELD(BackgroundLabelColorData);
    FIELD(TextColorData);
    FIELD(OverlayColor);
}

}  // namespace Brantel::Vovezur
