/*
 * Turns presses, releases and frame time into the steps of opening a reward. Press and Release
 * start the squeeze and the opening; OnUpdate then moves on to the details and the prompt by the
 * clock in _stateTime, which restarts at each of these steps. With the default delays and no
 * hurrying, the details come about 1 s after the opening release, the prompt at 1.3 s, and a
 * release exits from 1.6 s.
 */
#include "meta/rewards/screens/squeezable_reward_display.h"

#include "core/localization/localized_texts.h"
#include "platform/base/describe.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/scene_object.h"

namespace Brantel::Vovezur {

DESCRIBE(SqueezableRewardDisplay) {
    FIELD(_tapToContinueText);
    FIELD(_rewardDetailsDisplayTime);
    FIELD(_speedUpDelay);
    FIELD(_animatorBoostSpeed);
    FIELD(_tapToContinueTextDelay);
    FIELD(_tapToContinueDelay);
    FIELD(_onAllowTapToContinue);
}

void SqueezableRewardDisplay::OnPointerDown(const PointerEvent& /*event*/) {
    Press();
}

void SqueezableRewardDisplay::OnPointerUp(const PointerEvent& /*event*/) {
    Release();
}

void SqueezableRewardDisplay::ResetState(ScreenState state) {
    _currentState = state;
    // A press held across the reset is forgotten, so its release does not open the display.
    _hasTouch = false;
    _stateTime = 0;
    _speed = 1;
}

void SqueezableRewardDisplay::Press() {
    _hasTouch = true;
    if (_currentState != ScreenState::Closed) return;
    _stateTime = 0;
    _speed = 1;
    // The hook runs before the state changes: an override still sees Closed, and a state it sets
    // is overwritten.
    HandleSqueezed();
    _currentState = ScreenState::Squeezing;
}

void SqueezableRewardDisplay::Release() {
    // A release counts only after a press on this display.
    if (!_hasTouch) return;
    _hasTouch = false;
    if (_currentState == ScreenState::Closed || _currentState == ScreenState::Squeezing) {
        _stateTime = 0;
        _speed = 1;
        HandleOpened();
        _currentState = ScreenState::Opening;
    }
    if (_currentState == ScreenState::Opening) {
        // The release that opened the display gets here too, with the clock at 0, so it hurries
        // only when the delay is 0 or less.
        if (_stateTime >= _speedUpDelay) SpeedUp();
    } else if (_currentState == ScreenState::Done && _stateTime >= _tapToContinueDelay) {
        ExitDisplay();
    }
}

void SqueezableRewardDisplay::OnUpdate() {
    if (_currentState == ScreenState::Closed) return;
    if (_currentState == ScreenState::Opening && _stateTime >= _rewardDetailsDisplayTime) {
        DisplayRewardDetails();
        _currentState = ScreenState::Open;
        _stateTime = 0;
        // Any hurrying ends with the opening; the waits for the prompt and the exit run at normal
        // speed.
        _speed = 1;
    }
    if (_currentState == ScreenState::Open && _stateTime >= _tapToContinueTextDelay) {
        SetPrompt(TapToContinueKey);
        _onAllowTapToContinue.Invoke();
        _currentState = ScreenState::Done;
        _stateTime = 0;
    }
    _stateTime += FrameTime::UnscaledDelta() * _speed;
}

void SqueezableRewardDisplay::OnDisabled() {
    _hasTouch = false;
    RewardDisplay::OnDisabled();
}

void SqueezableRewardDisplay::SetPrompt(const char* key) {
    if (!_tapToContinueText) return;
    _tapToContinueText->GetObject().SetActive(true);
    _tapToContinueText->SetKey(key);
}

}  // namespace Brantel::Vovezur
