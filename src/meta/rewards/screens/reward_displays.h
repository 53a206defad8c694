#pragma once

#include <functional>
#include <string>
#include <vector>

#include "meta/rewards/reward_display_content.h"
#include "platform/animation/tween.h"
#include "platform/canvas/input/pointer_event.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {
class Image;
class Sprite;
}  // namespace Brantel

namespace Brantel::Vovezur {

class NumberLocalized;
class BaseLocalized;
class ModularBackgroundColorReceiver;
class RewardDetailsWidget;

/// The picture and name of a kind of reward; an empty `Id` stands for every reward of the type.
struct RewardVisual {
    RewardType Type = RewardType::Default;
    std::string Id;
    Shared<Sprite> Sprite;
    /// A text key.
    std::string Name;
};

/// Shows one granted reward of the general reward view, and calls the slice back with whether an ad multiplied it.
/// The counters show the player's balances around the grant.
class RewardDisplay : public UiComponent {
public:
    using Callback = std::function<void(bool multiplied)>;

    virtual void Display(Shared<RewardDisplayContent> content, Callback callback);
    virtual void UpdateCurrencyDisplays() { UpdateCurrencyDisplaysAfter(); }
    virtual void HandleBackButtonPressed() = 0;
    void UpdateCurrencyDisplaysBefore();
    void UpdateCurrencyDisplaysAfter();
    void SetRequiredObjectsActive(bool active);
    const Shared<RewardDisplayContent>& Content() const { return _rewardDisplayContent; }
    /// May be null.
    Ref<RewardDetailsWidget> GetRewardDetailsWidget() const { return _rewardDetails; }

protected:
    /// Puts the reward's picture, amount and name up, popping in.
    void ShowReward(const RewardItemData& reward);
    void HideReward();
    bool IsRewardShown() const;
    /// Once only for each content.
    void Finish();
    const RewardVisual* FindVisual(RewardType type, std::string_view id) const;
    /// Opens the details panel for the reward, with its own multiplier.
    void DisplayRewardDetails(const Shared<RewardItemData>& reward);
    void CloseRewardDetails();
    bool AreRewardDetailsShown() const;

    Shared<RewardDisplayContent> _rewardDisplayContent;
    bool _rewardMultiplied = false;

private:
    DESCRIBED(RewardDisplay);

    static constexpr float kPopSeconds = 0.35f;

    void OnDestroyed() override { _pop.Kill(); }

    Ref<ModularBackgroundColorReceiver> _backgroundReceiver;
    Ref<NumberLocalized> _coinsText;
    Ref<NumberLocalized> _keysText;
    Ref<SceneObject> _rewardRoot;
    Ref<Image> _rewardImage;
    Ref<NumberLocalized> _rewardAmount;
    Ref<BaseLocalized> _rewardName;
    std::vector<RewardVisual> _rewardVisuals;
    Shared<Sprite> _fallbackSprite;
    std::vector<Ref<SceneObject>> _relatedObjects;
    Ref<RewardDetailsWidget> _rewardDetails;
    Callback _callback;
    Tween _pop;
};

/// A single item: it pops in, its details follow, and a tap or the back key takes it away.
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
    void ShowDetails();

    float _rewardDetailsDisplayTime = 1;
    float _clickDelay = 0.5f;
    float _dismissDelay = 0.3f;
    RewardState _rewardState = RewardState::Default;
    Tween _clickActivation;
    Tween _detailsWait;
    Tween _dismissWait;
};

/// A loot box that the player squeezes with a press and opens by letting go; what was inside comes out, and a
/// further tap goes on. Its time runs unscaled, and faster once the player hurries it.
class LootboxRewardDisplay final : public RewardDisplay, public IPressHandler {
public:
    enum class ScreenState { Closed, Squeezing, Opening, Open, Done, Exiting };

    static constexpr auto kTapToContinueKey = "ui.openLootbox.tapToContinue";
    static constexpr auto kTapToOpenKey = "ui.openLootbox.tapToOpen";

    void Display(Shared<RewardDisplayContent> content, Callback callback) override;
    void UpdateCurrencyDisplays() override { UpdateCurrencyDisplaysBefore(); }
    /// As a release, so it does nothing unless a press is held.
    void HandleBackButtonPressed() override { Release(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    ScreenState State() const { return _currentState; }

private:
    DESCRIBED(LootboxRewardDisplay);

    void OnUpdate() override;
    void OnDisabled() override;
    void PrepareBox();
    void Press();
    void Release();
    void HandleOpened();
    void SpeedUp();
    void ExitDisplay();
    void SetPrompt(const char* key);

    Ref<Image> _boxImage;
    Ref<SceneObject> _lootBoxStars;
    Ref<BaseLocalized> _tapToContinueText;
    float _rewardDetailsDisplayTime = 1;
    float _speedUpDelay = 0.6f;
    float _boostSpeed = 2;
    float _tapToContinueTextDelay = 0.3f;
    float _tapToContinueDelay = 0.3f;
    ScreenState _currentState = ScreenState::Closed;
    float _stateTime = 0;
    float _speed = 1;
    bool _hasTouch = false;
    Tween _boxTween;
};

}  // namespace Brantel::Vovezur
