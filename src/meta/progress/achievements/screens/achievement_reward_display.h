#pragma once

#include <array>
#include <vector>

#include "meta/rewards/screens/squeezable_reward_display.h"
#include "platform/scene/routine.h"

namespace Brantel {
class Animator;
}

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
/// reward. A further tap goes on. Its time runs unscaled; hurried, the root, the bag and the can play at the boost
/// speed. The bag's animator takes the triggers "Squeeze" and "Open", and the end of its opening clip calls
/// `OpenAnimationEnded`.
class AchievementRewardDisplay final : public SqueezableRewardDisplay {
public:
    static constexpr auto SqueezeTrigger = "Squeeze";
    static constexpr auto OpenTrigger = "Open";

    void Display(Shared<RewardDisplayContent> content, Callback callback) override;
    /// The end of the bag's opening.
    void OpenAnimationEnded();
    /// Whether the player hurried the opening.
    bool IsSpedUp() const { return _speedUp; }
    /// "bronze", "silver", "gold" or "diamond", after "ui.achievements.".
    static const char* TierName(int tier);

protected:
    void OnDisabled() override;

private:
    DESCRIBED(AchievementRewardDisplay);

    void HandleSqueezed() override;
    void HandleOpened() override;
    void SpeedUp() override;
    void ExitDisplay() override;
    Routine ShowCanSoon();
    /// Each at the given speed, the claimed tier's can among them.
    void SetAnimatorSpeeds(float speed);
    Ref<Animator> ClaimedCanAnimator() const;

    Ref<Animator> _rootAnimator;
    Ref<Animator> _bagAnimator;
    Ref<SceneObject> _rewardTextGroup;
    Ref<BaseLocalized> _achievementNameText;
    Ref<BaseLocalized> _rewardTierText;
    Ref<BaseLocalized> _rewardAmountText;
    std::vector<Ref<SceneObject>> _canObjects;
    CallbackList<> _onSqueeze;
    CallbackList<> _onOpen;

    Shared<Achievement> _achievement;
    bool _speedUp = false;
    RoutineHandle _canRoutine;
};

}  // namespace Brantel::Vovezur
