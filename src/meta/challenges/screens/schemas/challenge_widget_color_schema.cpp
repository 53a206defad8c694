/*
 * Paints a challenge's header, score block and tier bar from one ChallengeWidgetColorSchema. Three
 * receivers each take the part of the schema that concerns them, so one schema keeps the pieces of
 * a challenge in matching colours. The tier receiver can also be given its colour group directly,
 * without a schema.
 */
#include "meta/challenges/screens/schemas/challenge_widget_color_schema.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "ui/widgets/effects/shape_effects.h"

namespace Brantel::Vovezur {

// A field added to the schema needs a line here as well as a use in one of the receivers below.
DESCRIBE(ChallengeWidgetColorSchema) {
    FIELD(BackgroundColor);
    FIELD(StripedBackgroundColor);
    FIELD(GlowColor);
    FIELD(PrimaryText);
    FIELD(BubbleBackgroundColor);
    FIELD(SecondaryText);
    FIELD(TimerColorData);
    FIELD(ScoreBg);
    FIELD(ScoreText);
    FIELD(BottomBannerBgTop);
    FIELD(BottomBannerBgBottom);
    FIELD(ClaimRewardText);
    FIELD(ChallengeIcon);
    FIELD(ChallengeTierColorData);
    FIELD(EventListColorData);
}

DESCRIBE(ChallengeHeaderWidgetColorSchemaReceiver) {
    FIELD(_backgroundImage, OptionalReference());
    FIELD(_glow, OptionalReference());
    FIELD(_headline, OptionalReference());
    FIELD(_secondaryHeadline, OptionalReference());
    FIELD(_timerColorReceiver, OptionalReference());
    FIELD(_bubbleBackgroundImage, OptionalReference());
    FIELD(_beamsImage, OptionalReference());
    FIELD(_repeatngStripesImage, OptionalReference());
    FIELD(_groupIconColorReceiver, OptionalReference());
}

DESCRIBE(ChallengeHeaderScoreWidgetColorSchemaReceiver) {
    FIELD(_scoreText, OptionalReference());
    FIELD(_score, OptionalReference());
    FIELD(_scoreBackground, OptionalReference());
    FIELD(_bottomBannerBackgroundTop, OptionalReference());
    FIELD(_bottomBannerBackgroundBottom, OptionalReference());
}

DESCRIBE(ChallengeTierColorSchemaReceiver) {
    FIELD(_progressBarFill, OptionalReference());
    FIELD(_progressBarOverlay, OptionalReference());
    FIELD(_claimText, OptionalReference());
}

// Beams and stripes share StripedBackgroundColor, but by different calls: the beams go through
// ApplyColor, where a colour with no alpha hides the image, and the stripes are set directly.
void ChallengeHeaderWidgetColorSchemaReceiver::OnApplySchema(const ChallengeWidgetColorSchema& schema) {
    ApplyColor(Ref<Graphic>(_backgroundImage), schema.BackgroundColor);
    ApplyColor(Ref<Graphic>(_glow), schema.GlowColor);
    ApplyColor(Ref<Graphic>(_bubbleBackgroundImage), schema.BubbleBackgroundColor);
    ApplyColor(Ref<Graphic>(_beamsImage), schema.StripedBackgroundColor);
    ApplyFontStyle(_headline, schema.PrimaryText);
    ApplyColor(Ref<Graphic>(_secondaryHeadline), schema.SecondaryText);
    // The timer and the group icon both receive TimerColorData, which keeps the two in step;
    // neither has a colour of its own in the schema.
    ApplyReceiverData(_timerColorReceiver, schema.TimerColorData);
    if (_groupIconColorReceiver) _groupIconColorReceiver->ApplyColorData(schema.TimerColorData);
    // The stripes take the colour as it is: a transparent one fades them out rather than switching their object off.
    if (_repeatngStripesImage) _repeatngStripesImage->SetColor(schema.StripedBackgroundColor);
}

void ChallengeHeaderScoreWidgetColorSchemaReceiver::OnApplySchema(const ChallengeWidgetColorSchema& schema) {
    ApplyColor(Ref<Graphic>(_scoreText), schema.ScoreText);
    // The score follows the headline: changing PrimaryText.TextColor recolours both, whereas
    // ScoreText affects only the accompanying label.
    ApplyColor(Ref<Graphic>(_score), schema.PrimaryText.TextColor);
    ApplyColor(Ref<Graphic>(_scoreBackground), schema.ScoreBg);
    ApplyColor(Ref<Graphic>(_bottomBannerBackgroundTop), schema.BottomBannerBgTop);
    ApplyColor(Ref<Graphic>(_bottomBannerBackgroundBottom), schema.BottomBannerBgBottom);
}

// Styles the claim text, then leaves the bar to ApplyColorData, so that the bar's painting is
// written in one place for both callers.
void ChallengeTierColorSchemaReceiver::OnApplySchema(const ChallengeWidgetColorSchema& schema) {
    if (_claimText) ApplyFontStyle(_claimText, schema.ClaimRewardText);
    ApplyColorData(schema.ChallengeTierColorData);
}

void ChallengeTierColorSchemaReceiver::ApplyColorData(const ColorData& data) {
    const auto* tier = dynamic_cast<const ChallengeTierColorData*>(&data);
    // Data of another type is ignored without a message, so a bar that keeps its old colours may
    // have been handed the wrong group.
    if (tier == nullptr) return;
    ApplyColor(Ref<Graphic>(_progressBarFill), tier->ProgressBarFillColor);
    ApplySprite(_progressBarOverlay, tier->ProgressBarOverlaySprite);
    // The tint decides whether the overlay is seen at all. Its default has no alpha, so a schema
    // that wants an overlay must set this colour even if it also names a sprite.
    ApplyColor(Ref<Graphic>(_progressBarOverlay), tier->ProgressBarOverlayColor);
}

}  // namespace Brantel::Vovezur
