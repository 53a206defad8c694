/*
 * Shows the run's total score multiplier on a label, counts up when it rises and blinks in a
 * colour for power-ups and boosters. Events from the run multiplier and the base multiplier change
 * _multiplierDisplayValue, at once or through a tween, and the frame update writes the text only
 * when that number has moved. The blinks are routines in real time whose handles tell whether they
 * run; when one runs to its end, EndBlink restores the resting colour. Disabling drops the
 * subscriptions, the tween and the blinks, and enabling subscribes again.
 */
#include "runner/session/screens/score_multiplier_effects.h"

#include "app/app_managers.h"
#include "meta/progress/score_multiplier_manager.h"
#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/base/maths.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/frame_time.h"
#include "runner/modes/game_mode_data.h"
#include "runner/modes/game_mode_info.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/scoring/core_run_multiplier.h"

namespace Brantel::Vovezur {

DESCRIBE(ScoreMultiplierEffects) {
    FIELD(_label);
    FIELD(_countupTime);
    FIELD(_idleColor);
    FIELD(_scoreBoosterBlinkColor);
    FIELD(_scoreDoublerPowerupBlinkColor);
    FIELD(_mysteryPowerupColor);
    FIELD(_blinkFrequency);
    FIELD(_mysteryBlinkFrequency);
    FIELD(_boosterBlinkingDuration);
    FIELD(_eventScoreColor);
}

namespace {

CoreRunMultiplier& RunMultiplier() {
    return AppManagers::CoreRunner().RunMultiplier();
}

}  // namespace

void ScoreMultiplierEffects::Initialize(std::string& stringBuilder) {
    _lastMultiplier = 0;
    // Only the address is kept, so the caller's buffer has to live as long as this label refreshes
    // its text.
    _stringBuilder = &stringBuilder;
    UpdateMultiplierValue(true);
    TryRefreshMultiplierText();
    // A power-up that was already active sent its event before this label was set up, so the
    // handler is called by hand to start the blink.
    HandleDoubleScoreApplied(RunMultiplier().DoubleScorePowerupActive());
    if (const Shared<GameModeInfo> mode = GameModeInfo::Current(); mode && mode->Entry->UIData) {
        const std::string& html = mode->Entry->UIData->EventScoreMultiplierColor;
        // An empty or unreadable colour text leaves the colour that the component already has.
        if (const auto color = html.empty() ? std::nullopt : Color::ParseHtml(html)) _eventScoreColor = *color;
    }
    _label->SetColor(GetNonBlinkColor());
}

void ScoreMultiplierEffects::OnEnabled() {
    _label->SetColor(GetNonBlinkColor());
    CoreRunMultiplier& multiplier = RunMultiplier();
    multiplier.OnScoreBoosterMultiplierApplied.Add(this, &ScoreMultiplierEffects::HandleBoosterApplied);
    multiplier.OnMysteryPowerupMultiplierApplied.Add(this, &ScoreMultiplierEffects::HandleMysteryApplied);
    multiplier.OnDoubleScorePowerupMultiplierApplied.Add(this, &ScoreMultiplierEffects::HandleDoubleScoreApplied);
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(this,
                                                                &ScoreMultiplierEffects::HandleBaseMultiplierUpdated);
}

void ScoreMultiplierEffects::OnDisabled() {
    _lastMultiplier = 0;
    // The run multiplier is reached through AppManagers, so without an instance there is nothing
    // to unsubscribe from. The tween and the blinks are stopped in either case.
    if (AppManagers::HasInstance()) {
        CoreRunMultiplier& multiplier = RunMultiplier();
        multiplier.OnScoreBoosterMultiplierApplied.RemoveAll(this);
        multiplier.OnMysteryPowerupMultiplierApplied.RemoveAll(this);
        multiplier.OnDoubleScorePowerupMultiplierApplied.RemoveAll(this);
        AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
    }
    _tweener.Kill();
    StopBlinks();
}

void ScoreMultiplierEffects::OnUpdate() {
    TryRefreshMultiplierText();
}

void ScoreMultiplierEffects::UpdateMultiplierValue(bool immediate) {
    const int target = RunMultiplier().TotalValue();
    // An older count-up left running would go on writing its own values over the new one.
    _tweener.Kill();
    // Only a rise is counted: from 5 to 8 the label passes through the numbers between within
    // _countupTime, while from 8 to 5 it jumps.
    if (immediate || _multiplierDisplayValue >= target) {
        _multiplierDisplayValue = target;
        return;
    }
    _tweener = Tweens::Value(this, _multiplierDisplayValue, target, _countupTime, [this](int value) {
                   _multiplierDisplayValue = value;
               }).SetUnscaled();
}

void ScoreMultiplierEffects::TryRefreshMultiplierText() {
    if (_multiplierDisplayValue == _lastMultiplier) return;
    _lastMultiplier = _multiplierDisplayValue;
    std::string& text = _stringBuilder != nullptr ? *_stringBuilder : _ownBuilder;
    text.clear();
    text.push_back(MultiplierPrefix);
    text += std::to_string(_multiplierDisplayValue);
    _label->SetText(text);
}

Color ScoreMultiplierEffects::GetNonBlinkColor() const {
    const CoreRunMultiplier& multiplier = RunMultiplier();
    // The mystery colour wins over the event colour. The limits differ because the mystery value
    // is an added bonus, where 1 already counts, while an event factor of 1 changes nothing.
    if (multiplier.MysteryPowerupMultiplier() >= 1) return _mysteryPowerupColor;
    if (multiplier.EventScoreMultiplier() > 1) return _eventScoreColor;
    return _idleColor;
}

bool ScoreMultiplierEffects::IsBlinking() const {
    return _boosterBlinkingRoutine.IsRunning() || _doublerBlinkingRoutine.IsRunning() ||
           _mysteryMultiplierBlinkingRoutine.IsRunning();
}

void ScoreMultiplierEffects::HandleBoosterApplied(int value) {
    UpdateMultiplierValue(false);
    // A value of 0 or less still updates the number above, but there is nothing to blink for.
    if (value <= 0) return;
    if (_boosterBlinkingRoutine.IsRunning()) {
        _boosterBlinkTime = 0;  // A further tier lengthens the running blink.
    } else {
        _boosterBlinkTime = 0;  // Each blink gets its whole length, not what an earlier one left.
        _boosterBlinkingRoutine = StartRoutine(BoosterBlink());
    }
}

void ScoreMultiplierEffects::HandleMysteryApplied(int value) {
    UpdateMultiplierValue(false);
    // A running booster or doubler blink keeps the colour to itself. When it ends,
    // GetNonBlinkColor picks the mystery colour if that bonus still holds.
    if (_boosterBlinkingRoutine.IsRunning() || _doublerBlinkingRoutine.IsRunning()) return;
    // A second plus-ten within the blink would start a second routine over the first: both would write the colour each
    // frame, and the first to end would clear the other's handle, so disabling the label could no longer stop it.
    if (value > 0 && !_mysteryMultiplierBlinkingRoutine.IsRunning()) {
        _mysteryMultiplierBlinkingRoutine = StartRoutine(MysteryBlink());
    }
    _label->SetColor(GetNonBlinkColor());
}

void ScoreMultiplierEffects::HandleDoubleScoreApplied(bool active) {
    UpdateMultiplierValue(true);
    // During a booster blink the doubler's is not started here; BoosterBlink starts it at its end
    // if the power-up is still active.
    if (active && !IsBlinking()) _doublerBlinkingRoutine = StartRoutine(DoublerBlink());
}

void ScoreMultiplierEffects::HandleBaseMultiplierUpdated() {
    // If a count-up is running, it is replaced by one from the number now shown to the new total;
    // otherwise the number jumps.
    UpdateMultiplierValue(!_tweener.IsPlaying());
}

void ScoreMultiplierEffects::StopBlinks() {
    // The handles are cleared too, so that a blink can start again once the label is enabled again.
    for (RoutineHandle* handle :
         {&_boosterBlinkingRoutine, &_doublerBlinkingRoutine, &_mysteryMultiplierBlinkingRoutine}) {
        handle->Stop();
        *handle = {};
    }
    _boosterBlinkTime = 0;
}

void ScoreMultiplierEffects::SetBlinkColor(Color blinkColor, float frequency, float elapsed) {
    // The phase swings between 0 and 1, so a full cycle takes 2 / frequency seconds. At frequency
    // 4 the label is white at 0, halfway at 0.125, in the full blink colour at 0.25 and white
    // again at 0.5.
    const float p = Math::PingPong(elapsed * frequency, 1);
    const Color white = Color::White();
    _label->SetColor(white + (blinkColor - white) * p);
}

void ScoreMultiplierEffects::EndBlink(RoutineHandle& handle) {
    _label->SetColor(GetNonBlinkColor());
    // The routine that owns this handle is the caller and is about to finish, so the handle is
    // cleared and not stopped; from then on IsBlinking no longer counts it.
    handle = {};
}

Routine ScoreMultiplierEffects::BoosterBlink() {
    float elapsed = 0;
    // The limit is a member so that HandleBoosterApplied can set it back during the blink: with a
    // duration of 2, a new tier at 1.5 moves the end to 3.5. The local elapsed is not set back, so
    // the colour keeps its rhythm.
    while (_boosterBlinkTime < _boosterBlinkingDuration) {
        SetBlinkColor(_scoreBoosterBlinkColor, _blinkFrequency, elapsed);
        co_await Wait::Frame();
        elapsed += FrameTime::UnscaledDelta();
        _boosterBlinkTime += FrameTime::UnscaledDelta();
    }
    EndBlink(_boosterBlinkingRoutine);
    if (RunMultiplier().DoubleScorePowerupActive() && !_doublerBlinkingRoutine.IsRunning()) {
        _doublerBlinkingRoutine = StartRoutine(DoublerBlink());
    }
}

Routine ScoreMultiplierEffects::DoublerBlink() {
    float elapsed = 0;
    // There is no time limit here; the power-up is asked again each frame, and the blink ends when
    // it does.
    while (RunMultiplier().DoubleScorePowerupActive()) {
        SetBlinkColor(_scoreDoublerPowerupBlinkColor, _blinkFrequency, elapsed);
        co_await Wait::Frame();
        elapsed += FrameTime::UnscaledDelta();
    }
    EndBlink(_doublerBlinkingRoutine);
}

Routine ScoreMultiplierEffects::MysteryBlink() {
    float elapsed = 0;
    // One clock serves as both phase and limit, since a repeated bonus does not lengthen this
    // blink.
    while (elapsed < _boosterBlinkingDuration) {
        SetBlinkColor(_mysteryPowerupColor, _mysteryBlinkFrequency, elapsed);
        co_await Wait::Frame();
        elapsed += FrameTime::UnscaledDelta();
    }
    EndBlink(_mysteryMultiplierBlinkingRoutine);
}

}  // namespace Brantel::Vovezur
