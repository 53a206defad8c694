#pragma once

#include "ads/placements/rewarded_popup_data.h"
#include "ads/screens/rewarded_popups.h"
#include "platform/animation/tween.h"
#include "platform/base/color.h"
#include "platform/scene/component.h"
#include "ui/tooltips/tooltip_data.h"

namespace Brantel {
class CanvasGroup;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class HurdleMultiplierHandler;

class ChallengeInfo;
class MultiplierDisplayWidget;
class MysteryHurdleRunInfo;
class SimpleButton;
struct ChallengeInstanceData;

/// The hurdle score on the end screen of a hurdle run. The screen counts up to `ScoreBeforeMultiply`; with a run
/// multiplier of 2 or more it then plays `GetMultiplierTweenSequence`, which reveals the multiplied score.
class MysteryHurdleScoreWidget final : public Component {
public:
    void Init();
    TweenSequence GetMultiplierTweenSequence();

    const Ref<TextLabel>& ScoreText() const { return _score; }
    /// 0 without a multiplier, which leaves the screen's own count alone.
    int ScoreBeforeMultiply() const { return _hurdlePointBeforeMultiply; }
    int Multiplier() const { return _multiplier; }

private:
    DESCRIBED(MysteryHurdleScoreWidget);

    Ref<TextLabel> _score;
    Ref<MultiplierDisplayWidget> _multiplierDisplay;
    Ref<CanvasGroup> _multiplierStripCanvas;
    Ref<SceneObject> _multiplierParticle;
    float _delay = 0;
    float _startSize = 1.5f;
    float _scaleDuration = 0.5f;
    float _effectDuration = 0.5f;
    float _effectFadeOff = 0.5f;

    Shared<MysteryHurdleRunInfo> _mysteryHurdleRunInfo;
    Color _originalTextColor = Color::White();
    Color _multiplierScoreColor = Color::White();
    int _hurdlePoint = 0;
    int _hurdlePointBeforeMultiply = 0;
    int _multiplier = 1;
};

/// The challenge's hurdle score doubler on the end screen: locked (a tooltip says the score that unlocks it),
/// available (an ad activates it for the next run) or active. Hidden outside a challenge that can give it.
class MysteryHurdleMultiplierButtonWidget final : public Component {
public:
    enum class ButtonState { Locked = 0, Available = 1, Activated = 2 };

    ButtonState GetButtonState() const;
    void RefreshUI();
    void OnButtonClicked();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(MysteryHurdleMultiplierButtonWidget);

    void ShowTooltip(TooltipLocale text);
    void HideTooltip();
    Shared<ChallengeInstanceData> Challenge() const;

    Ref<SimpleButton> _button;
    Ref<SceneObject> _adIcon;
    Ref<SceneObject> _disabledGroup;
    Ref<SceneObject> _activatedGroup;
    Ref<SceneObject> _tooltipContainer;
    Shared<ChallengeInfo> _challengeInfo;
    Shared<MysteryHurdleRunInfo> _mysteryHurdleInfo;
    int _tooltipInstanceId = -1;
};

/// The rewarded popup that activates the hurdle score doubler for an ad.
class MysteryHurdleMultiplierPopupSlice final : public RewardedPopupSlice<HurdleMultiplierPopupData> {
protected:
    void OnPrepare(RewardedPopupStateInfo& stateInfo) override;
    void HandleOnWatchedAdSuccess() override;

private:
    DESCRIBED(MysteryHurdleMultiplierPopupSlice);

    Ref<MultiplierDisplayWidget> _multiplierDisplay;
    Shared<ChallengeInstanceData> _challengeInstance;
    HurdleMultiplierHandler* _hurdleMultiplierHandler = nullptr;
};

}  // namespace Brantel::Vovezur
