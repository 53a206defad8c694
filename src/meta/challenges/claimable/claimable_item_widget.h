#pragma once

#include <functional>
#include <string>

#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "ui/tooltips/tooltip_types.h"

namespace Brantel {
class Image;
class RectTransform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AdsButtonWidget;
class BaseLocalized;
class ButtonBase;
struct ClaimableEntry;
struct RewardItemData;
struct TooltipData;

/// The button of one claimable entry: it shows the requirement and whether the entry can be claimed, claims it on a
/// tap, and explains a locked one in a tooltip. A subclass decorates it and says what the tooltip holds.
///
/// An entry with ads either must be paid for by one (no multiplier: the ad plays on the tap, and a capped placement
/// waives it) or offers to multiply its rewards for one ("ui_challenge_ad_reward_popup_view", which claims with or
/// without the multiplier). A widget without `_adsRoot` has no ad part and claims such an entry at once.
class ClaimableItemWidget : public Component {
public:
    using ClaimCallback = std::function<void(int index)>;

    void Initialize(Shared<ClaimableEntry> entry, float currentValue, ClaimCallback handleClaimRewardClicked, int index,
                    Ref<SceneObject> tooltipContainer);
    void Refresh(float currentValue);
    bool Claimable() const { return _claimable; }
    const Shared<ClaimableEntry>& Entry() const { return _entry; }
    /// Where rewards fly from.
    Ref<RectTransform> GetRewardRoot(const RewardItemData* reward = nullptr) const;
    /// Bound to the button.
    void OnRewardClicked();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    /// Whether a claimed entry still explains itself when tapped.
    virtual bool ShowClaimedTooltip() const { return false; }
    virtual void HandleUnclaimedClicked();
    /// Claims the entry, once any ad is done.
    virtual void OnAdDonePlaying();
    virtual void HandleClaimed() {}
    /// Null for no tooltip.
    virtual Shared<TooltipData> CreateTooltipData(TooltipIdentifier& identifier) const = 0;
    virtual void DecorateSelf() {}
    /// The placement of the entry's ad; empty for a widget whose entries have none.
    virtual std::string AdPlacement() const { return {}; }
    virtual std::string GetRequirementText() const;
    virtual void OnRefreshState() = 0;

    void RefreshState();
    void ShowTooltip();

    Ref<ButtonBase> _button;
    Ref<RectTransform> _rewardRoot;
    Ref<BaseLocalized> _scoreText;
    Ref<Image> _readyToClaimIndicator;
    Ref<SceneObject> _notificationIconRoot;
    Ref<SceneObject> _tooltipAnchorPoint;
    Ref<Component> _adTvAnimation;
    Ref<SceneObject> _adsRoot;
    Ref<AdsButtonWidget> _adsButton;
    ClaimCallback _handleClaimRewardClicked;
    int _index = 0;
    Ref<SceneObject> _tooltipContainer;
    Shared<ClaimableEntry> _entry;
    bool _claimable = false;
    int _tooltipId = 0;

private:
    DESCRIBED(ClaimableItemWidget);

    void SetupAds();
    void ShowAdPopup();
    void OnAdPopupDone(bool watchedAd);

    bool _listensToAds = false;
};

}  // namespace Brantel::Vovezur
