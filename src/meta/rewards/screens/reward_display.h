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

namespace Brantel {
class Image;
class Sprite;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class ModularBackgroundColorReceiver;
class NumberLocalized;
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
    /// Puts the reward's picture, amount and name up, popping in. The picture is the item visuals' when they have one.
    void ShowReward(const RewardItemData& reward);
    static Shared<Sprite> GetItemVisualsIcon(const RewardItemData& reward);
    void HideReward();
    bool IsRewardShown() const;
    /// Once only for each content.
    void Finish();
    const RewardVisual* FindVisual(RewardType type, std::string_view id) const;
    /// Opens the details panel for the reward, with its own multiplier.
    void DisplayRewardDetails(const Shared<RewardItemData>& reward, bool withContentOrigin = false);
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

}  // namespace Brantel::Vovezur
