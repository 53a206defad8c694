#pragma once

#include <array>
#include <vector>

#include "meta/rewards/screens/reward_display.h"
#include "platform/animation/tween.h"
#include "platform/canvas/input/pointer_event.h"
#include "platform/scene/routine.h"

namespace Brantel::Vovezur {

struct Achievement;

/// The key of the claim display, which turns about its own up axis and bobs, on unscaled time.
class AchievementRewardKeyAnimation final : public Component {
protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    DESCRIBED(AchievementRewardKeyAnimation);

    /// Degrees a second.
    float _yRotateSpeed = 0.1f;
    float _yBounceAmp = 0.1f;
    float _yBounceSpeed = 0.1f;
    float _timeOffset = 0;
    Vector3 _initialPosition;
};

/// What a claimed achievement tier shows in the general reward view: a bag that the player squeezes with a press and
/// opens by letting go; out of it comes the can of the claimed tier, then the achievement's name, the tier and the
/// reward. A further tap goes on. Its time runs unscaled, and faster once the player hurries it.
class AchievementRewardDisplay final : public RewardDisplay, public IPressHandler {
public:
    enum class ScreenState { Closed, Squeezing, Opening, Open, Done, Exiting };

    static constexpr auto SqueezeTrigger = "Squeeze";
    static constexpr auto OpenTrigger = "Open";
    static constexpr auto TapToOpenKey = "ui.openLootbox.tapToOpen";
    static constexpr auto TapToContinueKey = "ui.openLootbox.tapToContinue";

    void Display(Shared<RewardDisplayContent> content, Callback callback) override;
    void UpdateCurrencyDisplays() override { UpdateCurrencyDisplaysBefore(); }
    /// As a release, so it does nothing unless a press is held.
    void HandleBackButtonPressed() override { Release(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// The end of the bag's opening.
    void OpenAnimationEnded();
    ScreenState State() const { return _currentState; }
    /// "bronze", "silver", "gold" or "diamond", after "ui.achievements.".
    static const char* TierName(int tier);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    DESCRIBED(AchievementRewardDisplay);

    void Press();
    void Release();
    void HandleOpened();
    void SpeedUp();
    void ExitDisplay();
    Routine ShowCanSoon();
    void PlaySqueeze();
    void PlayOpen();

    Ref<Transform> _bag;
    Ref<SceneObject> _bagClosed;
    Ref<SceneObject> _bagOpen;
    Ref<SceneObject> _rewardTextGroup;
    Ref<BaseLocalized> _achievementNameText;
    Ref<BaseLocalized> _rewardTierText;
    Ref<BaseLocalized> _rewardAmountText;
    Ref<BaseLocalized> _tapToContinueText;
    std::vector<Ref<SceneObject>> _canObjects;
    float _squeezeSeconds = 0.5f;
    float _openSeconds = 0.6f;
    float _speedUpDelay = 0.6f;
    float _boostSpeed = 2;
    float _tapToContinueDelay = 0.3f;

    Shared<Achievement> _achievement;
    ScreenState _currentState = ScreenState::Closed;
    float _stateTime = 0;
    float _speed = 1;
    bool _hasTouch = false;
    bool _speedUp = false;
    TweenSequence _bagSequence;
    Tween _canPop;
    RoutineHandle _canRoutine;
};

}  // namespace Brantel::Vovezur
