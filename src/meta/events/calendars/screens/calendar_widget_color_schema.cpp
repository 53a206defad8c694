/*
 * Registers the fields of a calendar's colour schema and of its receiver, then paints the popup's
 * ribbon, body text and completed overlay from whichever schema is applied.
 */
#include "meta/events/calendars/screens/calendar_widget_color_schema.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "ui/widgets/colors/shared_color_receivers.h"

namespace Brantel::Vovezur {

// Each member is paired with an explicit string name, so renaming a member here leaves its string
// unchanged.
DESCRIBE(CalendarWidgetColorSchema) {
    FIELD(TopRibbonHeader, "topRibbonHeader");
    FIELD(BodyText, "bodyText");
    FIELD(MegaReward, "megaReward");
    FIELD(RegularReward, "regularReward");
    FIELD(CompletedOverlay, "completedOverlay");
    FIELD(MenuButtonBackground, "menuButtonBackground");
}

DESCRIBE(CalendarWidgetColorReceiver) {
    FIELD(_backgroundLabelReceiver, OptionalReference());
    FIELD(_bodyText, OptionalReference());
    FIELD(_completedOverlayReceiver, OptionalReference());
}

// Reads three of the schema's six fields; the two reward lists and the menu button colour are not
// applied here.
void CalendarWidgetColorReceiver::OnApplySchema(const CalendarWidgetColorSchema& schema) {
    if (_backgroundLabelReceiver)
        ApplyReceiverData(Ref<ElementColorReceiver>(_backgroundLabelReceiver), schema.TopRibbonHeader);
    ApplyColor(Ref<Graphic>(_bodyText), schema.BodyText);
    // The overlay reference is declared optional, so a popup without one skips this step and keeps
    // the colours applied above.
    if (_completedOverlayReceiver) {
        ApplyReceiverData(Ref<ElementColorReceiver>(_completedOverlayReceiver), schema.CompletedOverlay);
    }
}

}  // namespace Brantel::Vovezur
