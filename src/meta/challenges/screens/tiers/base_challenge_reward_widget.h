#pragma once

#include <functional>
#include <string>

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class AdsButtonWidget;
struct ChallengeInstanceData;
struct RewardTierData;

/// A button for one reward tier of a challenge, read straight from the tier's state: a locked tier explains its
/// requirement in a tooltip, an unclaimed one is handed to the owner's callback, a claimed one does nothing. A
/// subclass says which text the tooltip takes and how an unclaimed tier is claimed; the owner fills the tier, its
/// index, the challenge, the callback and the tooltip's container.
class BaseChallengeRewardWidget : public Component {
public:
    using TierCallback = std::function<void(int tierIndex)>;

    /// Bound to the tier's button.
    void ButtonClicked();
    /// "ui.common.yougot" once claimed, the requirement in the subclass's text while locked, else nothing.
    std::string GetTooltipText() const;

protected:
    void OnDestroyed() override;

    virtual std::string GetTooltipTextKey() const = 0;
    /// Plays the unlock sound and hands the tier to the owner.
    virtual void HandleUnclaimedClicked();
    void HandleLockedClicked();

    Ref<SceneObject> _tooltipAnchorPoint;
    TierCallback _callback;
    int _tierIndex = 0;
    Shared<RewardTierData> _rewardTier;
    Shared<ChallengeInstanceData> _challengeInstance;
    Ref<SceneObject> _tooltipContainer;
    int _tooltipInstanceId = 0;

private:
    DESCRIBED(BaseChallengeRewardWidget);
};

/// A tier button with an ad part: a tier that must be paid for by an ad plays it before the claim, one with an
/// optional multiplier offers it in "ui_challenge_ad_reward_popup_view" and is claimed either way.
class AdEnabledChallengeTierWidget : public BaseChallengeRewardWidget {
protected:
    void OnCreated() override;
    void OnDestroyed() override;

    /// The challenge's reward description, the ad one when the tier cannot be had without an ad.
    std::string GetTooltipTextKey() const override;
    void HandleUnclaimedClicked() override;
    /// Hides the ad part and claims the tier.
    void OnAdDonePlaying();

    Ref<SceneObject> _adsRoot;
    Ref<AdsButtonWidget> _adsButton;

private:
    DESCRIBED(AdEnabledChallengeTierWidget);
};

}  // namespace Brantel::Vovezur
