/*
 * Carries the colours of a challenge or tooltip schema onto the widgets that show it. Each
 * receiver gets a schema in OnApplySchema and hands its fields to the images, labels and nested
 * receivers it refers to. The tier and milestone receivers also accept a bare colour group through
 * ApplyColorData, and their schema path ends in that same method, so both routes paint alike. The
 * milestone receiver can besides look a schema up by id, or fall back to its own default colours.
 */
#include "meta/challenges/screens/schemas/challenge_color_schemas.h"

#include "app/assets/image_loaders.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "ui/ui_manager.h"
#include "ui/widgets/colors/reward_color_data.h"
#include "ui/widgets/effects/gradient_effects.h"
#include "ui/widgets/effects/shape_effects.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeTierColorData) {
    FIELD(ProgressBarOverlaySprite);
    FIELD(ProgressBarOverlayColor);
    FIELD(ProgressBarFillColor);
}

DESCRIBE(ChallengeEventWidgetColorData) {
    FIELD(ScoreTypeBg);
    FIELD(RewardsInfoBg);
    FIELD(LockedOverlay);
    FIELD(LockedInfoBg);
    FIELD(WidgetBgColorData);
}

// TimerColorData, ChallengeIcon and ChallengeTierColorData are whole groups: the receivers below
// pass them on in one piece to an ApplyColorData or a nested receiver instead of reading their
// fields here.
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

DESCRIBE(ThemedChallengeTooltipColorSchema) {
    FIELD(ShadowColor);
    FIELD(BackgroundColor);
    FIELD(BorderColor);
    FIELD(TextColor);
    FIELD(Icon);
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

// The two image parts may be left unset, but the default colours are plain data held by the
// receiver itself, so ApplyDefaultColors needs no schema.
DESCRIBE(MilestoneColorReceiver) {
    FIELD(_iconBackgroundGradient, OptionalReference());
    FIELD(_iconBrackground, OptionalReference());
    FIELD(_defaultColorData);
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

// StripedBackgroundColor feeds both the beams and the repeating stripes, so a change to it in a
// schema shows in two places.
void ChallengeHeaderWidgetColorSchemaReceiver::OnApplySchema(const ChallengeWidgetColorSchema& schema) {
    ApplyColor(Ref<Graphic>(_backgroundImage), schema.BackgroundColor);
    ApplyColor(Ref<Graphic>(_glow), schema.GlowColor);
    ApplyColor(Ref<Graphic>(_bubbleBackgroundImage), schema.BubbleBackgroundColor);
    ApplyColor(Ref<Graphic>(_beamsImage), schema.StripedBackgroundColor);
    ApplyFontStyle(_headline, schema.PrimaryText);
    ApplyColor(Ref<Graphic>(_secondaryHeadline), schema.SecondaryText);
    ApplyReceiverData(_timerColorReceiver, schema.TimerColorData);
    // The group icon is painted from the timer's colours, so its receiver has to understand
    // TimerColorData. The call goes straight through the reference, hence the check for an unset
    // one.
    if (_groupIconColorReceiver) _groupIconColorReceiver->ApplyColorData(schema.TimerColorData);
    // The stripes take the colour as it is: a transparent one fades them out rather than switching their object off.
    if (_repeatngStripesImage) _repeatngStripesImage->SetColor(schema.StripedBackgroundColor);
}

void ChallengeHeaderScoreWidgetColorSchemaReceiver::OnApplySchema(const ChallengeWidgetColorSchema& schema) {
    ApplyColor(Ref<Graphic>(_scoreText), schema.ScoreText);
    // The score itself shares the headline's text colour, while ScoreText colours only the label
    // beside it. Only the colour is taken from PrimaryText, not the rest of its font data.
    ApplyColor(Ref<Graphic>(_score), schema.PrimaryText.TextColor);
    ApplyColor(Ref<Graphic>(_scoreBackground), schema.ScoreBg);
    ApplyColor(Ref<Graphic>(_bottomBannerBackgroundTop), schema.BottomBannerBgTop);
    ApplyColor(Ref<Graphic>(_bottomBannerBackgroundBottom), schema.BottomBannerBgBottom);
}

// The claim text is styled only on this path, since ChallengeTierColorData holds nothing for it; a
// caller that passes bare tier data leaves the text as it was.
void ChallengeTierColorSchemaReceiver::OnApplySchema(const ChallengeWidgetColorSchema& schema) {
    if (_claimText) ApplyFontStyle(_claimText, schema.ClaimRewardText);
    ApplyColorData(schema.ChallengeTierColorData);
}

void ChallengeTierColorSchemaReceiver::ApplyColorData(const ColorData& data) {
    // The parameter is the common base, so the cast picks out the one kind of data this receiver
    // can paint. Any other kind gives null and leaves the bar untouched.
    const auto* tier = dynamic_cast<const ChallengeTierColorData*>(&data);
    if (tier == nullptr) return;
    ApplyColor(Ref<Graphic>(_progressBarFill), tier->ProgressBarFillColor);
    // Sprite and tint are separate settings: a schema that gives a sprite but keeps the default
    // transparent tint still shows no overlay.
    ApplySprite(_progressBarOverlay, tier->ProgressBarOverlaySprite);
    ApplyColor(Ref<Graphic>(_progressBarOverlay), tier->ProgressBarOverlayColor);
}

// Accepts any schema type and asks it for the provider interface, so a new schema can colour
// milestone icons by implementing that interface, with no change here.
void MilestoneColorReceiver::OnApplySchema(const UIColorSchema& schema) {
    if (const auto* provider = dynamic_cast<const IMilestoneColorDataProvider*>(&schema)) {
        return ApplyColorData(provider->GetMilestoneColorData());
    }
    // Reached only when the cast fails, because the branch above returns. The icon keeps its
    // present colours and the log names the schema by its ID.
    AppLegacyLoggers::Instance().UI.Error("schema " + schema.ID + " is not a MilestoneColorData provider");
}

void MilestoneColorReceiver::ApplyColorData(const ColorData& data) {
    const auto* milestone = dynamic_cast<const MilestoneColorData*>(&data);
    if (milestone == nullptr) return;
    ApplyColor(Ref<Graphic>(_iconBrackground), milestone->BgColor);
    ApplyGradients(_iconBackgroundGradient, milestone->BgGradientTop, milestone->BgGradientBottom);
}

// Here the id must belong to a ChallengeWidgetColorSchema. That type is a milestone provider, so
// OnApplySchema cannot end in its error branch when called from this method.
void MilestoneColorReceiver::ApplyChallengeSchema(std::string_view schemaId) {
    if (schemaId.empty()) return ApplyDefaultColors();
    const Shared<ChallengeWidgetColorSchema> schema =
        UIManager::Instance()->Schemas().Get<ChallengeWidgetColorSchema>(schemaId);
    // A lookup that yields null changes nothing, not even back to the defaults; a reused icon then
    // keeps the colours of its last use.
    if (schema) OnApplySchema(*schema);
}

// The bubble and its arrow are separate images that must look like one shape, so each of the
// shadow, background and border colours goes to both.
void ThemedChallengeTooltipColorSchemaReceiver::OnApplySchema(const ThemedChallengeTooltipColorSchema& schema) {
    ApplyColor(Ref<Graphic>(_shadow), schema.ShadowColor);
    ApplyColor(Ref<Graphic>(_arrowShadow), schema.ShadowColor);
    ApplyColor(Ref<Graphic>(_background), schema.BackgroundColor);
    ApplyColor(Ref<Graphic>(_arrowBackground), schema.BackgroundColor);
    ApplyColor(Ref<Graphic>(_border), schema.BorderColor);
    ApplyColor(Ref<Graphic>(_arrowBorder), schema.BorderColor);
    ApplyColor(Ref<Graphic>(_text), schema.TextColor);
    // An empty key makes no request, so whatever the loader already shows stays in place.
    if (_imageLoader && !schema.Icon.empty()) _imageLoader->Request(schema.Icon);
}

}  // namespace Brantel::Vovezur
