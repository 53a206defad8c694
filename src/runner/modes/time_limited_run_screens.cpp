/*
 * Shows and sounds the clock of a time-limited run, and words the offer of extra time. In each
 * update TimeLimitedRunSlice reads the shared TimeLimitedRunInfo, decides whether time is low and
 * drives the bar, the warning and the alarm from that. The gained-time label and the time's-up
 * banner are driven by events instead, as are the other sounds. These parts only read the record,
 * except that the bar sets BarInitialized when its opening fill is done.
 */
#include "runner/modes/time_limited_run_screens.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_clip_info.h"
#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "core/time/vovezur_time.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/curve.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"
#include "presentation/audio/audio_handler.h"
#include "privacy/localization/localization_helper.h"
#include "runner/modes/time_limited_run.h"
#include "runner/powers/power_system.h"
#include "runner/session/revive/active_revive_bonus.h"
#include "ui/widgets/effects/gradient_effects.h"
#include "ui/widgets/effects/ui_override_color_modifier.h"
#include "ui/widgets/progress/fill_follower.h"
#include "ui/widgets/text/fading_text.h"
#include "ui/widgets/timers/time_formatter.h"

namespace Brantel::Vovezur {

DESCRIBE(TimeLimitedRunBar) {
    FIELD(_timeLeftText);
    FIELD(_barFill);
    FIELD(_gradientNormalOuter);
    FIELD(_gradientNormalInner);
    FIELD(_gradientLowOuter);
    FIELD(_gradientLowInner);
    FIELD(_gradientPauseOuter);
    FIELD(_gradientPauseInner);
    FIELD(_gradientImageInner);
    FIELD(_gradientImageOuter);
    FIELD(_regularIcon);
    FIELD(_pausedIcon);
    FIELD(_barAppearTime);
    FIELD(_firstBarUpdateTime);
    FIELD(_fillFollower, OptionalReference());
    FIELD(_fillCurve);
    FIELD(_iconAnimation);
    FIELD(_colorModifier, OptionalReference());
}

DESCRIBE(TimeLimitedRunWarning) {
    FIELD(_regularIconWarning);
    FIELD(_pausedIconWarning);
    FIELD(_warningText);
}

DESCRIBE(TimeLimitedRunAudio) {
    FIELD(_timeBoosterPickedUp);
    FIELD(_lowWarning);
    FIELD(_jetpackPause);
    FIELD(_timesUpAudio);
    FIELD(_alarmPitchCurve);
}

DESCRIBE(TimeLimitedRunTimeGained) {
    FIELD(_root);
    FIELD(_textField);
    FIELD(_fader);
    FIELD(_movementHeight);
    FIELD(_movementTime);
    FIELD(_fadeTime);
}

DESCRIBE(TimeLimitedRunTimesUp) {
    FIELD(_background);
    FIELD(_animatedText);
}

DESCRIBE(TimeLimitedRunSlice) {
    FIELD(_timeWarning);
    FIELD(_timeBar);
    FIELD(_timeLimitedRunAudio);
}

DESCRIBE(TimeLimitedRunReviveScreen) {}

namespace {

// Negative times read as zero. The slice compares these texts to tell whether the display has to
// change, so two times with the same text count as equal.
std::string MinutesSeconds(float seconds) {
    SimpleTimeData split;
    split.From(TimeSpan::FromSeconds(std::max(0.0f, seconds)), 2);
    return TimeFormatter::FormatTimeMinutesSeconds(split);
}

// Accepts null and skips calls that would change nothing, so callers may repeat a request freely.
void SetActiveIfChanged(const Ref<SceneObject>& object, bool active) {
    if (object && object->IsActiveSelf() != active) object->SetActive(active);
}

}  // namespace

// The bar.

void TimeLimitedRunBar::OnCreated() {
    _info = TimeLimitedRunInfo::Current();
    if (_barFill) _barFill->SetFillAmount(0);
    // These two timers belong to the opening in SetBarFill: first the wait, then the fill. The
    // follower stays off until that opening is over.
    _barShowTimeLeft = _firstBarUpdateTime;
    _barAppearTimeLeft = _barAppearTime;
    if (_fillFollower) _fillFollower->SetEnabled(false);
    ResetAnimation();
    if (_iconAnimation) {
        _iconAnimation->GetObject().SetActive(false);
        StartRoutine(ShowIconAtEndOfFrame());
    }
    EventProvider::Pickups_TimeBooster.AddListener(this, &TimeLimitedRunBar::OnGainedTimeBoost);
}

// The icon is tested again after the wait, as it may be gone by the end of the frame.
Routine TimeLimitedRunBar::ShowIconAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    if (_iconAnimation) _iconAnimation->GetObject().SetActive(true);
}

void TimeLimitedRunBar::OnDestroyed() {
    EventProvider::Pickups_TimeBooster.RemoveListeners(this);
}

void TimeLimitedRunBar::ResetAnimation() {
    if (!_iconAnimation) return;
    _iconAnimation->Stop();
    _iconAnimation->Rewind();
    // Applies the rewound pose to the icon; stopping and rewinding alone would leave it looking as
    // the clip last left it.
    _iconAnimation->Sample();
    if (_colorModifier) _colorModifier->ResetOverride();
}

void TimeLimitedRunBar::OnGainedTimeBoost() {
    if (!_iconAnimation) return;
    // Stopping first lets a booster picked up during the clip start it again from the beginning.
    _iconAnimation->Stop();
    _iconAnimation->Play(GainedTimeClip);
}

void TimeLimitedRunBar::UpdateBarText(std::string_view text) {
    if (_timeLeftText) _timeLeftText->SetText(text);
}

void TimeLimitedRunBar::UpdateBarColors(bool low) {
    const bool paused = _info && _info->IsPausedDueToJetpack;
    // The colours are applied only on a change, because SetGradientColors switches the effects off
    // and on each time.
    if (low == _lowTimeLastCheck && paused == _pausedLastCheck) return;
    _lowTimeLastCheck = low;
    _pausedLastCheck = paused;
    // The pause wins over low time. If the jetpack ends with little time left, the paused flag
    // flips and the low colours come in.
    if (paused) {
        SetGradientColors(_gradientPauseInner, _gradientPauseOuter);
    } else if (low) {
        SetGradientColors(_gradientLowInner, _gradientLowOuter);
    } else {
        SetGradientColors(_gradientNormalInner, _gradientNormalOuter);
    }
    UpdateIcon(paused);
}

void TimeLimitedRunBar::SetGradientColors(const ColorGradient& inner, const ColorGradient& outer) {
    for (const auto& [effect, gradient] : {std::pair{_gradientImageInner, &inner}, {_gradientImageOuter, &outer}}) {
        if (!effect) continue;
        effect->ApplyColors(*gradient);
        // Switching off and on has the effect enabled afresh with its new colours; one that was
        // disabled ends up enabled too.
        effect->SetEnabled(false);
        effect->SetEnabled(true);
    }
}

void TimeLimitedRunBar::UpdateIcon(bool paused) {
    SetActiveIfChanged(_regularIcon, !paused);
    SetActiveIfChanged(_pausedIcon, paused);
}

void TimeLimitedRunBar::UpdateFill() {
    // A mode without a full clock would divide by zero, and a NaN fill draws nothing that the bar can follow.
    if (!_info || _info->TimeLeftMax <= 0) return SetBarFill(0);
    SetBarFill(std::max(_info->TimeLeft / _info->TimeLeftMax, 0.0f));
}

// Works in two phases. Until BarInitialized is set, it plays the opening: the pop-in clip, a wait
// of _barAppearTime, then a fill rising from empty towards the real value. After that it passes
// the value straight through. Both opening timers run down by one frame for each call, so it must
// be called no more than once a frame.
void TimeLimitedRunBar::SetBarFill(float value) {
    if (!_barFill) return;
    if (_info && _info->BarInitialized) {
        if (_fillFollower && !_fillFollower->IsEnabled()) _fillFollower->SetEnabled(true);
        _barFill->SetFillAmount(value);
        return;
    }
    if (_fillFollower) {
        if (const Ref<RectTransform> rect = _fillFollower->GetObject().GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition(Vector2{});
        }
    }
    // The exchange lets the clip start on the first call only, though the opening takes many.
    if (!std::exchange(_playedPopInAnimation, true) && _iconAnimation) _iconAnimation->Play(BarSpawnClip);
    if (_barAppearTimeLeft > 0) {
        _barAppearTimeLeft -= VovezurTime::unscaledDeltaTime;
        // The frame that uses up the wait goes straight on to the fill instead of returning.
        if (_barAppearTimeLeft > 0) return;
    }
    _barShowTimeLeft -= VovezurTime::unscaledDeltaTime;
    // With _firstBarUpdateTime at 2 and 0.5 left, t is 1 - 0.5 / 2 = 0.75. A duration of zero
    // gives 1 without dividing.
    float t = _firstBarUpdateTime > 0 ? 1 - _barShowTimeLeft / _firstBarUpdateTime : 1;
    if (_fillCurve) t = Math::Clamp01(_fillCurve->Evaluate(t));
    _barFill->SetFillAmount(t);
    // The rising fill hands over as soon as it reaches the real value: at t = 0.75 a clock at 0.7
    // is done. The second test ends the opening even if the curve never gets that high.
    if (value <= t || _barShowTimeLeft <= 0) {
        if (_info) _info->BarInitialized = true;
        if (_fillFollower) _fillFollower->SetEnabled(true);
    }
}

// The warning.

void TimeLimitedRunWarning::OnCreated() {
    _info = TimeLimitedRunInfo::Current();
}

void TimeLimitedRunWarning::UpdateWarning(bool low, std::string_view text) {
    // The text is left alone when time is not low, since the slice then switches the warning off
    // right after this call.
    if (low && _warningText) _warningText->SetText(text);
}

void TimeLimitedRunWarning::UpdateIcon() {
    const bool paused = _info && _info->IsPausedDueToJetpack;
    if (paused == _wasPaused) return;
    _wasPaused = paused;
    SetActiveIfChanged(_regularIconWarning, !paused);
    SetActiveIfChanged(_pausedIconWarning, paused);
}

// The sounds.

void TimeLimitedRunAudio::OnEnabled() {
    // The listeners follow enabling and not creation, so the sounds stay silent while this
    // component is disabled.
    EventProvider::Pickups_TimeBooster.AddListener(this, &TimeLimitedRunAudio::PlayTimeBoosterAudio);
    EventProvider::Pickups_Jetpack.AddListener(this, &TimeLimitedRunAudio::PlayJetpackPause);
    EventProvider::State_TLR_TimeRanOut.AddListener(this, &TimeLimitedRunAudio::OnLimboStart);
}

void TimeLimitedRunAudio::OnDisabled() {
    EventProvider::Pickups_TimeBooster.RemoveListeners(this);
    EventProvider::Pickups_Jetpack.RemoveListeners(this);
    EventProvider::State_TLR_TimeRanOut.RemoveListeners(this);
}

void TimeLimitedRunAudio::PlayTimeBoosterAudio() {
    AudioHandler::Play(_timeBoosterPickedUp);
}

void TimeLimitedRunAudio::PlayJetpackPause() {
    AudioHandler::Play(_jetpackPause);
}

void TimeLimitedRunAudio::OnLimboStart() {
    // The machine hears the event in every frame until it has moved; one ring is enough.
    if (_timesUpAudio && !std::exchange(_timesUpPlayed, true)) AudioHandler::Play(_timesUpAudio);
}

void TimeLimitedRunAudio::SetRelativeAlarmTime(float t) {
    _relativeAlarmTime = Math::Clamp01(t);
    // Makes the time's-up sound ready again. The slice calls this only while the clock is low but
    // above zero, so after extra time the next run-out can ring once more. The test uses t as
    // passed, before clamping.
    if (t < 1) _timesUpPlayed = false;
}

void TimeLimitedRunAudio::PlayWarningTick() {
    _warningSource = AudioHandler::Play(_lowWarning);
    if (!_warningSource || !_warningSource->IsPlaying() || !_alarmPitchCurve || !_lowWarning) return;
    // The curve picks a point between the clip's two pitches: with 1 and 2 as limits, a curve
    // value of 0.5 plays at 1.5.
    _warningSource->SetPitch(_lowWarning->MinPitch + _alarmPitchCurve->Evaluate(_relativeAlarmTime) *
                                                         (_lowWarning->MaxPitch - _lowWarning->MinPitch));
}

// The time gained.

void TimeLimitedRunTimeGained::OnCreated() {
    EventProvider::Pickups_TimeBooster.AddListener(this, &TimeLimitedRunTimeGained::OnGetTime);
    const Shared<TimeLimitedRunInfo> info = TimeLimitedRunInfo::Current();
    SimpleTimeData split;
    // The label is made once from the full pickup value, so it reads the same for each booster,
    // even when the clock has room for less.
    split.From(TimeSpan::FromSeconds(info ? info->PickupTimeValue : 0), 1);
    _text = "+" + TimeFormatter::FormatTimeSimple(split);
    if (!_text.empty() && _text.back() == ' ') _text.pop_back();
    // The fader only fades in from a text already clear; left as authored, the "+" would stand over the bar from the
    // start of the run, before any booster.
    if (_textField) _textField->SetAlpha(0);
}

void TimeLimitedRunTimeGained::OnGetTime() {
    // A second booster may come while the label is still moving; the old movement is dropped and
    // the label starts again from its origin, fully clear.
    _tween.Kill();
    if (_root) _root->SetAnchoredPosition(Vector2{});
    if (_textField) _textField->SetAlpha(0);
    if (_fader) _fader->FadeInText(_text, _fadeTime);
    if (!_root) return;
    const Ref<RectTransform> root = _root;
    // The fade-out begins early enough to end with the movement: with 1 second of movement and 0.3
    // of fade it starts at 0.7. A fade longer than the movement starts at once. Unscaled time
    // keeps the run's slow motion from stretching the movement.
    _tween = TweenSequence::Start(this)
                 .Append(Tweens::Value(root, 0.0f, _movementHeight, _movementTime,
                                       [root](float y) { root->SetAnchoredPosition({0, y}); }))
                 .InsertCallback(std::max(0.0f, _movementTime - _fadeTime), [this] { OnHideText(); })
                 .SetUnscaled();
}

void TimeLimitedRunTimeGained::OnHideText() {
    if (_fader) _fader->FadeOutText(_fadeTime);
}

void TimeLimitedRunTimeGained::OnDestroyed() {
    EventProvider::Pickups_TimeBooster.RemoveListeners(this);
    // The sequence's callback uses this object, so it must not outlive it.
    _tween.Kill();
}

// The time's-up banner.

void TimeLimitedRunTimesUp::OnCreated() {
    EventProvider::State_TLR_TimeRanOut.AddListener(this, &TimeLimitedRunTimesUp::OnLimboStart);
    EventProvider::State_TLR_LimboDone.AddListener(this, &TimeLimitedRunTimesUp::OnLimboDone);
    // Starts hidden, however the two objects were left in the scene.
    OnLimboDone();
}

void TimeLimitedRunTimesUp::OnDestroyed() {
    EventProvider::State_TLR_TimeRanOut.RemoveListeners(this);
    EventProvider::State_TLR_LimboDone.RemoveListeners(this);
}

void TimeLimitedRunTimesUp::OnLimboStart() {
    // The event can arrive in several frames running; the repeats change nothing.
    SetActiveIfChanged(_background, true);
    SetActiveIfChanged(_animatedText, true);
}

void TimeLimitedRunTimesUp::OnLimboDone() {
    // TimeLimitedStateTimeOut sends this event when it is left, so the banner stays up through the
    // wait and the offer.
    SetActiveIfChanged(_background, false);
    SetActiveIfChanged(_animatedText, false);
}

// The view.

void TimeLimitedRunSlice::OnCreated() {
    Slice::OnCreated();
    _info = TimeLimitedRunInfo::Current();
    _powerSystem = GetSystem<PowerSystem>();
    _previousTimeLeft = -1;
}

void TimeLimitedRunSlice::UpdateSlice() {
    Slice::UpdateSlice();
    if (!_info) return;
    const float timeLeft = _info->TimeLeft;
    // Zero does not count as low, so an empty clock drops the low colours. Being low also means
    // that the threshold is above zero, which makes the division below valid.
    const bool low = timeLeft < _info->ShowWarningUIThreshold && timeLeft > 0;
    if (low && !(_powerSystem && _powerSystem->IsFlightPowerActive()) && _timeLimitedRunAudio) {
        // With a threshold of 10 and 2.5 seconds left this gives 0.75; it nears 1 as the clock
        // empties, and the tick's pitch follows it.
        _timeLimitedRunAudio->SetRelativeAlarmTime(1 - timeLeft / _info->ShowWarningUIThreshold);
    }

    const std::string text = MinutesSeconds(timeLeft);
    // -1 stands for nothing shown yet; the text of a negative time reads as 00:00, so a clock that opens at zero
    // would otherwise never show its text.
    if (_previousTimeLeft < 0 || text != MinutesSeconds(_previousTimeLeft)) {
        _previousTimeLeft = timeLeft;
        if (_timeWarning) {
            _timeWarning->UpdateWarning(low, text);
            SetActiveIfChanged(Ref<SceneObject>(&_timeWarning->GetObject()), low);
        }
        if (_timeBar) _timeBar->UpdateBarText(text);
        // The tick belongs to the top tenth of a second: a text that changes at 7.95 ticks, while
        // one that changes at 7.4, as a booster's fill can make it, stays silent.
        if (low && std::fmod(timeLeft, 1.0f) > 0.9f && _timeLimitedRunAudio) _timeLimitedRunAudio->PlayWarningTick();
    }

    if (_timeWarning) _timeWarning->UpdateIcon();
    if (_timeBar) {
        _timeBar->UpdateBarColors(low);
        // A hidden bar is not filled, since each call uses up some of the opening's time and the
        // opening would pass unseen.
        if (_timeBar->GetObject().IsActiveInHierarchy()) _timeBar->UpdateFill();
    }
}

// The offer of extra time.

RunReviveScreen::BonusInfo TimeLimitedRunReviveScreen::GetBonusInfo() const {
    BonusInfo info = RunReviveScreen::GetBonusInfo();
    if (!ActiveBonus()) return info;
    const RewardList& items = ActiveBonus()->ReviveBonus();
    // Only the first reward names the bonus. The list is empty when the loot table gave nothing,
    // and the base class's text then stands.
    if (items.empty() || !items.front()) return info;
    const Shared<TimeLimitedRunInfo> clock = TimeLimitedRunInfo::Current();
    const float seconds = clock ? clock->ExtraTimeForAd : 0;
    // The name is a text with a hole for the seconds, such as "+{0}s and a magnet". A translation whose hole is
    // broken would throw here and take the whole offer down with it; the plain name is shown instead.
    try {
        info.Text = Format(LocalizationHelper::GetRewardName(*items.front(), false), seconds);
    } catch (const FormatException&) {
        info.Text = LocalizationHelper::GetRewardName(*items.front(), false);
    }
    return info;
}

void TimeLimitedRunReviveScreen::DismissEvent() {
    // Turning the offer down raises the event that connects OutOfTime to EndRun, so the run ends
    // here just as it does when no offers are left.
    EventProvider::State_TLR_RunEndedDueToTime.DispatchEvent();
}

}  // namespace Brantel::Vovezur
