#pragma once

#include <optional>
#include <string>

#include "platform/animation/tween.h"
#include "platform/base/color.h"
#include "platform/base/curve.h"
#include "platform/scene/component.h"
#include "runner/session/screens/run_revive_screen.h"
#include "ui/navigation/slice.h"

namespace Brantel {
class AudioSource;
class ClipPlayer;
class Image;
class RectTransform;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class UiOverrideColorModifier;

class AudioClipInfo;
class FadingText;
class FillFollower;
class PowerSystem;
class GradientImageEffect;
class TimeLimitedRunInfo;

/// The clock's bar: it fills to the share of time left, shows the time, and colours itself for low time and for a
/// clock stopped by a jetpack. Each run it first waits, then fills from empty up to the clock.
class TimeLimitedRunBar final : public Component {
public:
    static constexpr auto GainedTimeClip = "TLR_IconGainedTimeAnimation";
    static constexpr auto BarSpawnClip = "TLR_BarIconSpawnAnimation";

    void UpdateBarText(std::string_view text);
    void UpdateBarColors(bool low);
    void UpdateFill();
    void SetBarFill(float value);
    void ResetAnimation();

private:
    DESCRIBED(TimeLimitedRunBar);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnGainedTimeBoost();
    void SetGradientColors(const ColorGradient& inner, const ColorGradient& outer);
    /// Black at 0 and white at 1: what every gradient of the bar is until content sets it.
    static ColorGradient CreateDefaultGradient() { return {Color::Black(), Color::White()}; }
    void UpdateIcon(bool paused);
    Routine ShowIconAtEndOfFrame();

    Ref<TextLabel> _timeLeftText;
    Ref<Image> _barFill;
    ColorGradient _gradientNormalOuter = CreateDefaultGradient();
    ColorGradient _gradientNormalInner = CreateDefaultGradient();
    ColorGradient _gradientLowOuter = CreateDefaultGradient();
    ColorGradient _gradientLowInner = CreateDefaultGradient();
    ColorGradient _gradientPauseOuter = CreateDefaultGradient();
    ColorGradient _gradientPauseInner = CreateDefaultGradient();
    Ref<GradientImageEffect> _gradientImageInner;
    Ref<GradientImageEffect> _gradientImageOuter;
    Ref<SceneObject> _regularIcon;
    Ref<SceneObject> _pausedIcon;
    float _barAppearTime = 1;
    float _firstBarUpdateTime = 0.7f;
    Ref<FillFollower> _fillFollower;
    std::optional<KeyframeCurve> _fillCurve;
    Ref<ClipPlayer> _iconAnimation;
    Ref<UiOverrideColorModifier> _colorModifier;
    bool _playedPopInAnimation = false;
    Shared<TimeLimitedRunInfo> _info;
    float _barShowTimeLeft = 0;
    float _barAppearTimeLeft = 0;
    bool _lowTimeLastCheck = false;
    bool _pausedLastCheck = false;
};

/// The low-time warning beside the bar.
class TimeLimitedRunWarning final : public Component {
public:
    void UpdateWarning(bool low, std::string_view text);
    void UpdateIcon();

private:
    DESCRIBED(TimeLimitedRunWarning);

    void OnCreated() override;

    Ref<SceneObject> _regularIconWarning;
    Ref<SceneObject> _pausedIconWarning;
    Ref<TextLabel> _warningText;
    Shared<TimeLimitedRunInfo> _info;
    bool _wasPaused = false;
};

/// The clock's sounds: a booster, a jetpack that stops the clock, the ticks of low time, and the time-out.
class TimeLimitedRunAudio final : public Component {
public:
    void SetRelativeAlarmTime(float t);
    void PlayWarningTick();
    float RelativeAlarmTime() const { return _relativeAlarmTime; }

private:
    DESCRIBED(TimeLimitedRunAudio);

    void OnEnabled() override;
    void OnDisabled() override;
    void PlayTimeBoosterAudio();
    void PlayJetpackPause();
    void OnLimboStart();

    Shared<AudioClipInfo> _timeBoosterPickedUp;
    Shared<AudioClipInfo> _lowWarning;
    Shared<AudioClipInfo> _jetpackPause;
    Shared<AudioClipInfo> _timesUpAudio;
    std::optional<KeyframeCurve> _alarmPitchCurve;
    Ref<AudioSource> _warningSource;
    float _relativeAlarmTime = 0;
    bool _timesUpPlayed = false;
};

/// The "+0:10" that rises from the bar when a booster is picked up.
class TimeLimitedRunTimeGained final : public Component {
private:
    DESCRIBED(TimeLimitedRunTimeGained);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnGetTime();
    void OnHideText();

    Ref<RectTransform> _root;
    Ref<TextLabel> _textField;
    Ref<FadingText> _fader;
    float _movementHeight = 120;
    float _movementTime = 1.2f;
    float _fadeTime = 0.25f;
    Tween _tween;
    std::string _text;
};

/// The banner while the game stands frozen at zero.
class TimeLimitedRunTimesUp final : public Component {
private:
    DESCRIBED(TimeLimitedRunTimesUp);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnLimboStart();
    void OnLimboDone();

    Ref<SceneObject> _background;
    Ref<SceneObject> _animatedText;
};

/// The controller of the clock's run view.
class TimeLimitedRunSlice final : public Slice {
public:
    void UpdateSlice() override;

private:
    DESCRIBED(TimeLimitedRunSlice);

    void OnCreated() override;

    Ref<TimeLimitedRunWarning> _timeWarning;
    Ref<TimeLimitedRunBar> _timeBar;
    Ref<TimeLimitedRunAudio> _timeLimitedRunAudio;
    Shared<TimeLimitedRunInfo> _info;
    float _previousTimeLeft = -1;
    Ref<PowerSystem> _powerSystem;
};

/// The offer of extra time when the clock has run out. Declining it ends the run.
class TimeLimitedRunReviveScreen final : public RunReviveScreen {
protected:
    std::string AdPlacementOptionsId() const override { return "ExtraTimeForAd"; }
    /// The bonus's icons; its first item's name, without the amount, says how many seconds the ad adds.
    BonusInfo GetBonusInfo() const override;
    void DismissEvent() override;
    bool ShouldRaiseAdEvents() const override { return false; }

private:
    DESCRIBED(TimeLimitedRunReviveScreen);
};

}  // namespace Brantel::Vovezur
