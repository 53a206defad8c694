/*
 * Shows one reward as a run of timed states that taps can shorten. Display stores the content and
 * calls Reset, which puts up the model and arms two timers: one lets taps in, the other brings the
 * details. ShowDetails, reached by timer or by tap, arms a third, after which a tap closes the
 * display. _rewardState decides what a timer or a tap may do.
 */
#include "meta/rewards/screens/single_reward_display.h"

#include "ads/screens/rewarded_ad_watching_control.h"
#include "core/events/event_provider.h"
#include "platform/animation/animator.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

namespace {

/// The context of a reward that an ad multiplied on these displays.
constexpr auto kRewardDoublerContext = "RewardDoubler";

}  // namespace

DESCRIBE(SingleRewardDisplay) {
    FIELD(_rewardDetailsDisplayTime);
    FIELD(_clickDelay);
    FIELD(_dismissDelay);
    FIELD(_animatorBoostSpeed);
    FIELD(_adWatchingControl, OptionalReference());
    METHOD(Tap);
}

void SingleRewardDisplay::Display(Shared<RewardDisplayContent> content, Callback callback) {
    // The content is moved away here, so the reward is read back from _rewardDisplayContent.
    RewardDisplay::Display(std::move(content), std::move(callback));
    _reward = _rewardDisplayContent->RewardItemData;
    Reset();
    if (_adWatchingControl && _reward) {
        DetailedRewardOrigin origin(RewardOrigin::RewardedVideo);
        origin.AddOriginAndContextFrom(_rewardDisplayContent->Origin);
        origin.AddContext(kRewardDoublerContext);
        _adWatchingControl->SetReward(_reward, origin);
    }
}

void SingleRewardDisplay::Reset() {
    _rewardState = RewardState::Default;
    _clickActivation.Kill();
    _detailsWait.Kill();
    _dismissWait.Kill();
    _clickActivation = Tweens::After(this, _clickDelay, [this] {
                           if (_rewardState == RewardState::Default) _rewardState = RewardState::Showing;
                       }).SetUnscaled();
    PrepareForShowingReward();
    if (_reward) ShowReward(*_reward, CreateRewardModel(*_reward));
    _currentAnimator = RewardAnimator();
    _detailsWait = Tweens::After(this, _rewardDetailsDisplayTime, [this] {
                       if (_rewardState == RewardState::Showing) ShowDetails();
                   }).SetUnscaled();
}

void SingleRewardDisplay::ShowDetails() {
    if (_rewardState == RewardState::Shown || AreRewardDetailsShown() || !_reward) return;
    EventProvider::Audio_MysteryBoxOpen.DispatchEvent();
    DisplayRewardDetails(_reward);
    _dismissWait = Tweens::After(this, _dismissDelay, [this] { _rewardState = RewardState::Shown; }).SetUnscaled();
}

void SingleRewardDisplay::SpeedUp() {
    if (_currentAnimator) _currentAnimator->SetSpeed(_animatorBoostSpeed);
    _rewardState = RewardState::SpeedUp;
}

void SingleRewardDisplay::Tap() {
    switch (_rewardState) {
        case RewardState::Shown:
            HideReward();
            // Default again before Finish, so another tap finds nothing to close.
            _rewardState = RewardState::Default;
            Finish();
            break;
        case RewardState::Showing:
            SpeedUp();
            ShowDetails();
            break;
        case RewardState::Default:
        case RewardState::SpeedUp:
            break;
    }
}

// The timers' callbacks change this display, so they are stopped with it.
void SingleRewardDisplay::OnDisabled() {
    _clickActivation.Kill();
    _detailsWait.Kill();
    _dismissWait.Kill();
}

}  // namespace Brantel::Vovezur
