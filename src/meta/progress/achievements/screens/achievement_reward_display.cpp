#include "meta/progress/achievements/screens/achievement_reward_display.h"

#include <cmath>

#include "core/events/event_provider.h"
#include "core/localization/localized_texts.h"
#include "meta/progress/achievements/achievement.h"
#include "meta/rewards/reward_display_content.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/wallet/currency.h"
#include "platform/animation/animator.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_helper.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(AchievementRewardKeyAnimation) {
    FIELD(_yRotateSpeed);
    FIELD(_yBounceAmp);
    FIELD(_yBounceSpeed);
    FIELD(_timeOffset);
}

DESCRIBE(AchievementRewardDisplay) {
    FIELD(_rootAnimator, OptionalReference());
    FIELD(_bagAnimator);
    FIELD(_rewardTextGroup);
    FIELD(_achievementNameText);
    FIELD(_rewardTierText);
    FIELD(_rewardAmountText);
    FIELD(_canObjects);
    FIELD(_onSqueeze);
    FIELD(_onOpen);
    METHOD(OpenAnimationEnded);
}

namespace {

/// Between the bag's opening and the can's coming out, in real time.
constexpr float kCanDelaySeconds = 0.05f;

}  // namespace

void AchievementRewardKeyAnimation::OnCreated() {
    _initialPosition = GetTransform().LocalPosition();
}

void AchievementRewardKeyAnimation::OnUpdate() {
    const double time = FrameTime::UnscaledTime() + _timeOffset;
    const float bounce = static_cast<float>(std::sin(time * _yBounceSpeed)) * _yBounceAmp;
    GetTransform().SetLocalPosition(_initialPosition + Vector3{0, bounce, 0});
    GetTransform().Rotate(Vector3{0, FrameTime::UnscaledDelta() * _yRotateSpeed, 0});
}

const char* AchievementRewardDisplay::TierName(int tier) {
    switch (tier) {
        case 1:
            return "silver";
        case 2:
            return "gold";
        case 3:
            return "diamond";
        default:
            return "bronze";
    }
}

void AchievementRewardDisplay::Display(Shared<RewardDisplayContent> content, Callback callback) {
    RewardDisplay::Display(std::move(content), std::move(callback));
    _achievement = _rewardDisplayContent ? _rewardDisplayContent->Achievement : nullptr;
    _speedUp = false;
    _canRoutine.Stop();
    HideReward();
    _rewardTextGroup->SetActive(false);
    for (const Ref<SceneObject>& can : _canObjects) {
        if (can) can->SetActive(false);
    }
    // The view is reused from one claim to the next: the bag starts closed again, at the normal speed.
    _bagAnimator->ResetState();
    SetAnimatorSpeeds(1);
    SetPrompt(TapToOpenKey);
    ResetState();
}

void AchievementRewardDisplay::HandleSqueezed() {
    _bagAnimator->SetTrigger(SqueezeTrigger);
    _onSqueeze.Invoke();
}

void AchievementRewardDisplay::HandleOpened() {
    SqueezableRewardDisplay::HandleOpened();
    _bagAnimator->SetTrigger(OpenTrigger);
    EventProvider::Audio_MysteryBoxOpen.DispatchEvent();
    _onOpen.Invoke();
    // The prompt would go on asking the player to tap to open a bag that is already opening; it comes back, as
    // "tap to continue", when the opening ends.
    _tapToContinueText->GetObject().SetActive(false);
    _canRoutine.Stop();
    _canRoutine = StartRoutine(ShowCanSoon());
}

Routine AchievementRewardDisplay::ShowCanSoon() {
    co_await Wait::RealSeconds(kCanDelaySeconds);
    _currentState = ScreenState::Opening;
    // The achievement's tier has moved on past the one just claimed. The can's animator plays its coming out as the
    // can appears.
    const int claimed = _achievement ? _achievement->PreviousTier() : 0;
    if (claimed >= 0 && claimed < std::ssize(_canObjects) && _canObjects[claimed]) {
        _canObjects[claimed]->SetActive(true);
        if (const Ref<Animator> can = ClaimedCanAnimator(); can && _speedUp) can->SetSpeed(_animatorBoostSpeed);
    }
}

Ref<Animator> AchievementRewardDisplay::ClaimedCanAnimator() const {
    const int claimed = _achievement ? _achievement->PreviousTier() : 0;
    if (claimed < 0 || claimed >= std::ssize(_canObjects) || !_canObjects[claimed]) return nullptr;
    return _canObjects[claimed]->GetComponent<Animator>();
}

void AchievementRewardDisplay::SetAnimatorSpeeds(float speed) {
    if (_rootAnimator) _rootAnimator->SetSpeed(speed);
    _bagAnimator->SetSpeed(speed);
    if (const Ref<Animator> can = ClaimedCanAnimator()) can->SetSpeed(speed);
}

void AchievementRewardDisplay::SpeedUp() {
    if (_speedUp) return;
    _speedUp = true;
    // Hurried, the animators play on at the boost speed, and so does the display's clock.
    _speed = _animatorBoostSpeed;
    SetAnimatorSpeeds(_animatorBoostSpeed);
}

void AchievementRewardDisplay::OpenAnimationEnded() {
    if (_currentState == ScreenState::Exiting) return;
    _currentState = ScreenState::Open;
    _stateTime = 0;
    _speed = 1;
    SetPrompt(TapToContinueKey);
    const int claimed = _achievement ? _achievement->PreviousTier() : 0;
    if (_achievement) {
        _achievementNameText->SetText(
            [title = LocalizationHelper::GetAchievementTitle(_achievement->Type())] { return title; });
    }
    _rewardTierText->SetKey(std::string("ui.achievements.") + TierName(claimed));
    const Shared<RewardItemData>& reward = _rewardDisplayContent ? _rewardDisplayContent->RewardItemData : nullptr;
    if (reward) {
        const CurrencyType currency = Currency::ToCurrency(reward->ID);
        // "+{0} {1}" with the currency's one name reads "+1 Keys" in English and worse in languages with more plural
        // forms; the currency's reward text says "1 Key" and "5 Keys" as each language wants them.
        _rewardAmountText->SetText([value = reward->Value, currency] {
            return "+" + LocalizationHelper::GetCurrencyRewardText(currency, value);
        });
    }
    _rewardTextGroup->SetActive(true);
}

void AchievementRewardDisplay::ExitDisplay() {
    _currentState = ScreenState::Exiting;
    CloseRewardDetails();
    HideReward();
    Finish();
}

void AchievementRewardDisplay::OnDisabled() {
    _canRoutine.Stop();
    SqueezableRewardDisplay::OnDisabled();
}

}  // namespace Brantel::Vovezur
