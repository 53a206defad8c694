#pragma once

#include "meta/challenges/screens/schemas/challenge_color_data.h"
#include "meta/challenges/screens/schemas/milestone_color_receiver.h"
#include "ui/widgets/colors/color_receiver.h"
#include "ui/widgets/colors/reward_color_data.h"

namespace Brantel {
class Image;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class SquareRepeatImageEffect;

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

}  // namespace Brantel::Vovezur
