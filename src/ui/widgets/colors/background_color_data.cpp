/*
 * Lists the fields of both colour records for the platform's description system; a field added to
 * a record needs its own line here to be described.
 */
#include "ui/widgets/colors/background_color_data.h"

#include "platform/base/describe.h"
#include "platform/canvas/text/font.h"

namespace Brantel::Vovezur {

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

DESCRIBE(BackgroundLabelColorData) {
    FIELD(BackgroundColor);
    FIELD(TextColor);
}

}  // namespace Brantel::Vovezur
