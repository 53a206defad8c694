#pragma once

#include "meta/rewards/screens/reward_display.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class RewardMultiplierAdWatchingControl;

/// A single item: its model pops in, its details follow, and a tap or the back key takes it away. A tap before the
/// details hurries the model's animation and brings them at once.
class SingleRewardDisplay final : public RewardDisplay {
public:
    enum class RewardState { Default, Showing, SpeedUp, Shown };

    void Display(Shared<RewardDisplayContent> content, Callback callback) override;
    void HandleBackButtonPressed() override { Tap(); }
    /// Content binds it to the view's tap area.
    void Tap();
    RewardState State() const { return _rewardState; }

private:
    DESCRIBED(SingleRewardDisplay);

    void OnDisabled() override;
    void Reset();
    void ShowDetails();
    void SpeedUp();

    float _rewardDetailsDisplayTime = 1;
    float _clickDelay = 0.5f;
    float _dismissDelay = 0.3f;
    float _animatorBoostSpeed = 2;
    /// An offer of its own to multiply the reward with an ad; the details panel's serves where there is none.
    Ref<RewardMultiplierAdWatchingControl> _adWatchingControl;
    /// Of the reward's model, if it has one.
    Ref<Animator> _currentAnimator;
    Shared<RewardItemData> _reward;
    RewardState _rewardState = RewardState::Default;
    Tween _clickActivation;
    Tween _detailsWait;
    Tween _dismissWait;
};

}  // namespace Brantel::Vovezur
