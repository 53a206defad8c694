/*
 * Lists the fields of the colour records and the names of SkinState for the platform's description
 * system; the enum list must match the header's enumerators.
 */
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

}  // namespace Brantel::Vovezur
