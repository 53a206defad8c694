/*
 * Hands a themed tooltip's colours and icon from its schema to the graphics that draw it. The
 * schema holds four colours and a sprite key, and the receiver spreads them over the bubble, the
 * arrow, the text and the image loader.
 */
#include "meta/challenges/screens/schemas/themed_challenge_tooltip_color_schema.h"

#include "core/assets/image_loaders.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"

namespace Brantel::Vovezur {

DESCRIBE(ThemedChallengeTooltipColorSchema) {
    FIELD(ShadowColor);
    FIELD(BackgroundColor);
    FIELD(BorderColor);
    FIELD(TextColor);
    FIELD(Icon);
}

DESCRIBE(ThemedChallengeTooltipColorSchemaReceiver) {
    FIELD(_background, OptionalReference());
    FIELD(_border, OptionalReference());
    FIELD(_shadow, OptionalReference());
    FIELD(_arrowBackground, OptionalReference());
    FIELD(_arrowBorder, OptionalReference());
    FIELD(_arrowShadow, OptionalReference());
    FIELD(_text, OptionalReference());
    FIELD(_imageLoader, OptionalReference());
}

// The arrow is drawn by images of its own, so the shadow, background and border colours each go to
// two graphics. Both halves of a pair must take the same field, or the arrow would stand out from
// the bubble it belongs to.
void ThemedChallengeTooltipColorSchemaReceiver::OnApplySchema(const ThemedChallengeTooltipColorSchema& schema) {
    ApplyColor(Ref<Graphic>(_shadow), schema.ShadowColor);
    ApplyColor(Ref<Graphic>(_arrowShadow), schema.ShadowColor);
    ApplyColor(Ref<Graphic>(_background), schema.BackgroundColor);
    ApplyColor(Ref<Graphic>(_arrowBackground), schema.BackgroundColor);
    ApplyColor(Ref<Graphic>(_border), schema.BorderColor);
    ApplyColor(Ref<Graphic>(_arrowBorder), schema.BorderColor);
    ApplyColor(Ref<Graphic>(_text), schema.TextColor);
    if (_imageLoader) _imageLoader->Request(schema.Icon);
}

}  // namespace Brantel::Vovezur
