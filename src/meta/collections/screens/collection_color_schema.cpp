/*
 * Pairs the schema's colours with string keys and paints the crew and item widgets from them. When
 * a schema is applied, each receiver's OnApplySchema passes its own share of the colours on to the
 * labels, images and gradients it refers to. The two receivers read separate groups of fields, so
 * a change to the crew colours leaves items alone.
 */
#include "meta/collections/screens/collection_color_schema.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "ui/widgets/effects/gradient_effects.h"

namespace Brantel::Vovezur {

DESCRIBE(CollectionColorSchema) {
    // The key is written out beside the member, so renaming the member does not change the key.
    FIELD(CrewTimerData, "crewTimerData");
    FIELD(CrewHeaderText, "crewHeaderText");
    FIELD(CrewBackgroundBegin, "crewBackgroundBegin");
    FIELD(CrewBackgroundEnd, "crewBackgroundEnd");
    FIELD(CrewHeaderBackgroundBegin, "crewHeaderBackgroundBegin");
    FIELD(CrewHeaderBackgroundEnd, "crewHeaderBackgroundEnd");
    FIELD(ItemOwnedBgBegin, "itemOwnedBgBegin");
    FIELD(ItemOwnedBgEnd, "itemOwnedBgEnd");
    FIELD(ItemOwnedBgStroke, "itemOwnedBgStroke");
    FIELD(CPDisplayStart, "cpDisplayStart");
    FIELD(CPDisplayEnd, "cpDisplayEnd");
    FIELD(CPDisplayStroke, "cpDisplayStroke");
}

DESCRIBE(CollectionCrewWidgetColorReceiver) {
    // Optional, since a layout may lack the part.
    FIELD(_timerColorReceiver, OptionalReference());
    FIELD(_headerText, OptionalReference());
    FIELD(_headerGradient, OptionalReference());
    FIELD(_backgroundGradient, OptionalReference());
}

DESCRIBE(CollectionItemWidgetColorReceiver) {
    FIELD(_backgroundGradient, OptionalReference());
    FIELD(_backgroundStroke, OptionalReference());
    FIELD(_displayGradient, OptionalReference());
}

// The colour receivers.

void CollectionCrewWidgetColorReceiver::OnApplySchema(const CollectionColorSchema& schema) {
    // The timer has a receiver of its own, which is given the nested timer colours as a whole.
    if (_timerColorReceiver) ApplyReceiverData(_timerColorReceiver, schema.CrewTimerData);
    ApplyColor(Ref<Graphic>(_headerText), schema.CrewHeaderText);
    ApplyGradients(_headerGradient, schema.CrewHeaderBackgroundBegin, schema.CrewHeaderBackgroundEnd);
    ApplyGradients(_backgroundGradient, schema.CrewBackgroundBegin, schema.CrewBackgroundEnd);
}

void CollectionItemWidgetColorReceiver::OnApplySchema(const CollectionColorSchema& schema) {
    ApplyGradients(_backgroundGradient, schema.ItemOwnedBgBegin, schema.ItemOwnedBgEnd);
    ApplyGradients(_displayGradient, schema.CPDisplayStart, schema.CPDisplayEnd);
    // The stroke is a single colour, so it is applied as to a plain Graphic, not as a gradient.
    ApplyColor(Ref<Graphic>(_backgroundStroke), schema.ItemOwnedBgStroke);
}

}  // namespace Brantel::Vovezur
