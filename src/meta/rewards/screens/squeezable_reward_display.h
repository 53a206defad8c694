#pragma once

#include "meta/rewards/screens/reward_display.h"
#include "platform/canvas/input/pointer_event.h"
#include "platform/scene/callback_list.h"

namespace Brantel::Vovezur {

class BaseLocalized;

/// A reward that the player squeezes with a press and opens by letting go: the counters show the balances before the
/// grant until it opens. Its details follow after a while, then a prompt, and a further tap goes on. A tap while it
/// opens hurries it. Its clock runs unscaled, and faster once hurried.
class SqueezableRewardDisplay : public RewardDisplay, public IPressHandler {
public:
    enum class ScreenState { Closed, Squeezing, Opening, Open, Done, Exiting };

    static constexpr auto TapToContinueKey = "ui.openLootbox.tapToContinue";
    static constexpr auto TapToOpenKey = "ui.openLootbox.tapToOpen";

    void UpdateCurrencyDisplays() override { UpdateCurrencyDisplaysBefore(); }
    /// As a release, so it does nothing unless a press is held.
    void HandleBackButtonPressed() override { Release(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    ScreenState State() const { return _currentState; }

protected:
    using RewardDisplay::DisplayRewardDetails;

    /// Once the opening has run for the details' time.
    virtual void DisplayRewardDetails() {}
    /// On the release that opens it; the counters move on to the balances after the grant.
    virtual void HandleOpened() { UpdateCurrencyDisplaysAfter(); }
    /// On a release once the opening has run for the speed-up delay.
    virtual void SpeedUp() = 0;
    /// On a release once the prompt to go on has been up for its delay.
    virtual void ExitDisplay() = 0;
    /// On the press that squeezes a closed display.
    virtual void HandleSqueezed() {}

    void Press();
    void Release();
    void OnUpdate() override;
    void OnDisabled() override;
    void SetPrompt(const char* key);
    /// Back to shut, with the clock at rest.
    void ResetState(ScreenState state = ScreenState::Closed);

    Ref<BaseLocalized> _tapToContinueText;
    float _rewardDetailsDisplayTime = 1;
    float _speedUpDelay = 0.6f;
    float _animatorBoostSpeed = 2;
    float _tapToContinueTextDelay = 0.3f;
    float _tapToContinueDelay = 0.3f;
    CallbackList<> _onAllowTapToContinue;
    ScreenState _currentState = ScreenState::Closed;
    float _stateTime = 0;
    float _speed = 1;
    bool _hasTouch = false;

private:
    DESCRIBED(SqueezableRewardDisplay);
};

}  // namespace Brantel::Vovezur
