#pragma once

#include <string>

#include "ui/widgets/colors/background_color_data.h"
#include "ui/widgets/colors/color_receiver.h"
#include "ui/widgets/colors/reward_color_data.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ImageLoader;

// Every challenge names its colour schemas in its UI data; the receivers below paint the challenge widgets from them.
// A colour with no alpha hides what it would paint, so a schema in content must fill every field that it shows.

/// The colours of a tier's progress bar.
struct ChallengeTierColorData : ColorData {
    /// Null keeps the overlay's own.
    Shared<Sprite> ProgressBarOverlaySprite;
    /// Transparent by default, which hides the overlay.
    Color ProgressBarOverlayColor;
    Color ProgressBarFillColor{0.3571784f, 0.8018868f, 0.2004717f, 1};
};

/// The colours of the event widgets of the world tour and of the rows of missed rewards.
struct ChallengeEventWidgetColorData : ColorData {
    Color ScoreTypeBg;
    Color RewardsInfoBg;
    Color LockedOverlay;
    Color LockedInfoBg;
    StripedBackgroundColorData WidgetBgColorData;
};

/// A schema that also gives milestone colours, as a milestone icon's background takes them.
struct IMilestoneColorDataProvider {
    virtual ~IMilestoneColorDataProvider() = default;
    virtual const MilestoneColorData& GetMilestoneColorData() const = 0;
};

/// The look of one challenge: its header, score, tiers, milestone icons and event rows.
struct ChallengeWidgetColorSchema final : UIColorSchema, IMilestoneColorDataProvider {
    const MilestoneColorData& GetMilestoneColorData() const override { return ChallengeIcon; }

    Color BackgroundColor;
    Color StripedBackgroundColor = Color::White();
    Color GlowColor;
    LabelFontData PrimaryText;
    Color BubbleBackgroundColor;
    Color SecondaryText;
    Vovezur::TimerColorData TimerColorData;
    Color ScoreBg;
    Color ScoreText;
    Color BottomBannerBgTop;
    Color BottomBannerBgBottom;
    LabelFontData ClaimRewardText;
    MilestoneColorData ChallengeIcon;
    Vovezur::ChallengeTierColorData ChallengeTierColorData;
    ChallengeEventWidgetColorData EventListColorData;
};

/// The look of the tooltip that points at a themed challenge.
struct ThemedChallengeTooltipColorSchema final : UIColorSchema {
    Color ShadowColor = Color::White();
    Color BackgroundColor = Color::White();
    Color BorderColor{0, 0, 1, 1};
    Color TextColor = Color::Black();
    /// A sprite's key, or empty.
    std::string Icon;
};

/// Paints a challenge header: background, glow, bubble, beams and stripes, both headlines, the timer and the group
/// icon. Every part is optional.
class ChallengeHeaderWidgetColorSchemaReceiver final : public UIElementColorReceiver<ChallengeWidgetColorSchema> {
private:
    DESCRIBED(ChallengeHeaderWidgetColorSchemaReceiver);

    void OnApplySchema(const ChallengeWidgetColorSchema& schema) override;

    Ref<Image> _backgroundImage;
    Ref<Image> _glow;
    Ref<TextLabel> _headline;
    Ref<TextLabel> _secondaryHeadline;
    Ref<ElementColorReceiver> _timerColorReceiver;
    Ref<Image> _bubbleBackgroundImage;
    Ref<Image> _beamsImage;
    Ref<SquareRepeatImageEffect> _repeatngStripesImage;
    Ref<ElementColorReceiver> _groupIconColorReceiver;
};

/// Paints the score block of a challenge header.
class ChallengeHeaderScoreWidgetColorSchemaReceiver final : public UIElementColorReceiver<ChallengeWidgetColorSchema> {
private:
    DESCRIBED(ChallengeHeaderScoreWidgetColorSchemaReceiver);

    void OnApplySchema(const ChallengeWidgetColorSchema& schema) override;

    Ref<TextLabel> _scoreText;
    Ref<TextLabel> _score;
    Ref<Image> _scoreBackground;
    Ref<Image> _bottomBannerBackgroundTop;
    Ref<Image> _bottomBannerBackgroundBottom;
};

/// Paints a tier's progress bar and claim text, from a schema or from `ChallengeTierColorData`.
class ChallengeTierColorSchemaReceiver final : public UIElementColorReceiver<ChallengeWidgetColorSchema> {
public:
    void ApplyColorData(const ColorData& data) override;

private:
    DESCRIBED(ChallengeTierColorSchemaReceiver);

    void OnApplySchema(const ChallengeWidgetColorSchema& schema) override;

    Ref<Image> _progressBarFill;
    Ref<Image> _progressBarOverlay;
    Ref<TextLabel> _claimText;
};

/// Paints a milestone icon's background from any schema that gives milestone colours, or from `MilestoneColorData`,
/// or from its own default colours.
class MilestoneColorReceiver final : public DefaultUIElementColorReceiver {
public:
    void ApplyColorData(const ColorData& data) override;
    void ApplyDefaultColors() { ApplyColorData(_defaultColorData); }
    /// An empty id paints the default colours; a schema that is no milestone provider paints nothing.
    void ApplyChallengeSchema(std::string_view schemaId);

private:
    DESCRIBED(MilestoneColorReceiver);

    void OnApplySchema(const UIColorSchema& schema) override;

    Ref<GradientImageEffect> _iconBackgroundGradient;
    Ref<Image> _iconBrackground;
    MilestoneColorData _defaultColorData;
};

/// Paints a themed challenge's tooltip: bubble, border, shadow, the arrow's three layers, the text and its icon.
class ThemedChallengeTooltipColorSchemaReceiver final
    : public UIElementColorReceiver<ThemedChallengeTooltipColorSchema> {
private:
    DESCRIBED(ThemedChallengeTooltipColorSchemaReceiver);

    void OnApplySchema(const ThemedChallengeTooltipColorSchema& schema) override;

    Ref<Image> _background;
    Ref<Image> _border;
    Ref<Image> _shadow;
    Ref<Image> _arrowBackground;
    Ref<Image> _arrowBorder;
    Ref<Image> _arrowShadow;
    Ref<TextLabel> _text;
    Ref<ImageLoader> _imageLoader;
};

}  // namespace Brantel::Vovezur
