#pragma once

#include <functional>
#include <string>
#include <vector>

#include "meta/rewards/reward_display_content.h"
#include "platform/animation/tween.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "platform/canvas/ui_component.h"
#include "platform/scene/callback_list.h"

namespace Brantel {
class Animator;
class Image;
class Sprite;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AdsButtonWidget;
class EventCoinsMiniBar;
class ModularBackgroundColorReceiver;
class UIItemVisualsSystem;
class NumberLocalized;
class RewardDetailsWidget;

/// Shows one granted reward of the general reward view, and calls the slice back with whether an ad multiplied it.
/// The counters show the player's balances around the grant; an ad watched from its ads button puts the extra amount
/// in them.
class RewardDisplay : public UiComponent {
public:
    using Callback = std::function<void(bool multiplied)>;

    static constexpr auto kMissingHoverboardContainer =
        " trying to show hoverboard reward, but no container prefab was assigned";

    virtual void Display(Shared<RewardDisplayContent> content, Callback callback);
    virtual void UpdateCurrencyDisplays() { UpdateCurrencyDisplaysAfter(); }
    virtual void HandleBackButtonPressed() = 0;
    void UpdateCurrencyDisplaysBefore();
    void UpdateCurrencyDisplaysAfter();
    void SetRequiredObjectsActive(bool active);
    const Shared<RewardDisplayContent>& Content() const { return _rewardDisplayContent; }
    /// May be null.
    Ref<RewardDetailsWidget> GetRewardDetailsWidget() const { return _rewardDetails; }
    bool RewardMultiplied() const { return _rewardMultiplied; }
    /// The 3D model of the reward shown, if any.
    Ref<SceneObject> RewardInstance() const { return _rewardInstance; }
    /// What an ad watched from the ads button does: the reward counts as multiplied and the counters take the extra.
    void HandleAdWatched();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    /// Puts the reward up, popping in: the model where there is one, else its picture.
    void ShowReward(const RewardItemData& reward, const Ref<SceneObject>& model = nullptr);
    static Shared<Sprite> GetItemVisualsIcon(const RewardItemData& reward);
    /// Takes the reward and its model away, and closes its details.
    void HideReward();
    bool IsRewardShown() const;
    /// Once only for each content.
    void Finish();
    /// Opens the details panel for the reward, with its own multiplier.
    void DisplayRewardDetails(const Shared<RewardItemData>& reward);
    void CloseRewardDetails();
    bool AreRewardDetailsShown() const;
    /// Destroys the model of the reward shown before and switches the details off.
    void PrepareForShowingReward();
    /// Makes the item visuals' model of the reward under the reward root, in its layer; null for a reward without one.
    Ref<SceneObject> CreateRewardModel(const RewardItemData& reward);
    /// The animator of the reward's model, if it has one.
    Ref<Animator> RewardAnimator() const;

    Shared<RewardDisplayContent> _rewardDisplayContent;
    bool _rewardMultiplied = false;
    /// Shown once a reward has been multiplied; may be absent.
    Ref<SceneObject> _multipliedRewardStars;

private:
    DESCRIBED(RewardDisplay);

    Ref<SceneObject> GetRewardModel(const RewardItemData& reward) const;
    void ConfigureRewardModel(const RewardItemData& reward, SceneObject& model) const;

    Ref<ModularBackgroundColorReceiver> _modularColorReceiver;
    Ref<NumberLocalized> _coinsText;
    Ref<NumberLocalized> _keysText;
    Ref<EventCoinsMiniBar> _eventCoinsMiniBar;
    /// Where the reward's picture and model show; the model is made directly below it.
    Ref<SceneObject> _rewardRoot;
    Ref<Image> _rewardImage;
    /// The picture of a reward that the item visuals have no icon for.
    Shared<Sprite> _fallbackSprite;
    /// The model of a board reward: a menu hoverboard container.
    Ref<SceneObject> _hoverboardContainerPrefab;
    std::vector<Ref<SceneObject>> _relatedObjects;
    Ref<RewardDetailsWidget> _rewardDetails;
    /// Raised when the details are shown.
    CallbackList<> _onRewardDisplayed;
    /// May be absent; its watched ads multiply the reward.
    Ref<AdsButtonWidget> _adsButton;
    Ref<SceneObject> _rewardInstance;
    Ref<UIItemVisualsSystem> _itemVisualsSystem;
    Callback _callback;
};

}  // namespace Brantel::Vovezur
