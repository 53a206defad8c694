#include "meta/rewards/screens/single_reward_display.h"

#include "ads/screens/rewarded_ad_watching_control.h"
#include "core/events/event_provider.h"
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
    FIELD(_adWatchingControl, OptionalReference());
    METHOD(Tap);
}

void SingleRewardDisplay::Display(Shared<RewardDisplayContent> content, Callback callback) {
    RewardDisplay::Display(std::move(content), std::move(callback));
    if (_adWatchingControl && _rewardDisplayContent->RewardItemData) {
        DetailedRewardOrigin origin(RewardOrigin::RewardedVideo);
        origin.AddOriginAndContextFrom(_rewardDisplayContent->Origin);
        origin.AddContext(kRewardDoublerContext);
        _adWatchingControl->SetReward(_rewardDisplayContent->RewardItemData, origin);
    }
    _rewardState = RewardState::Default;
    _clickActivation.Kill();
    _dismissWait.Kill();
    _clickActivation = Tweens::After(this, _clickDelay, [this] {
                           if (_rewardState == RewardState::Default) _rewardState = RewardState::Showing;
                       }).SetUnscaled();
    HideReward();
    _detailsWait = Tweens::After(this, _rewardDetailsDisplayTime, [this] {
                       if (_rewardState == RewardState::Showing) ShowDetails();
                   }).SetUnscaled();
}

void SingleRewardDisplay::ShowDetails() {
    if (_rewardState == RewardState::Shown || IsRewardShown() || !_rewardDisplayContent) return;
    EventProvider::Audio_MysteryBoxOpen.DispatchEvent();
    ShowReward(*_rewardDisplayContent->RewardItemData);
    // Its details offer the ad's multiple; a watched ad names where the shown reward came from.
    DisplayRewardDetails(_rewardDisplayContent->RewardItemData, true);
    _dismissWait = Tweens::After(this, _dismissDelay, [this] { _rewardState = RewardState::Shown; }).SetUnscaled();
}

void SingleRewardDisplay::Tap() {
    switch (_rewardState) {
        case RewardState::Shown:
            HideReward();
            _rewardState = RewardState::Default;
            Finish();
            break;
        case RewardState::Showing:
            _rewardState = RewardState::SpeedUp;
            ShowDetails();
            break;
        case RewardState::Default:
        case RewardState::SpeedUp:
            break;
    }
}

void SingleRewardDisplay::OnDisabled() {
    _clickActivation.Kill();
    _detailsWait.Kill();
    _dismissWait.Kill();
}

}  // namespace Brantel::Vovezur
