#include "meta/challenges/claimable/claimable_item_widget.h"

#include "app/app_managers.h"
#include "meta/challenges/claimable/claimable_entries.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_transform.h"
#include "privacy/localization/localized_texts.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Vovezur {

DESCRIBE(ClaimableItemWidget) {
    FIELD(_button);
    FIELD(_rewardRoot, OptionalReference());
    FIELD(_scoreText, OptionalReference());
    FIELD(_readyToClaimIndicator, OptionalReference());
    FIELD(_notificationIconRoot, OptionalReference());
    FIELD(_tooltipAnchorPoint, OptionalReference());
    FIELD(_adsRoot, OptionalReference());
    METHOD(OnRewardClicked);
}

void ClaimableItemWidget::OnCreated() {
    _button->OnClick.Add(this, &ClaimableItemWidget::OnRewardClicked);
}

void ClaimableItemWidget::OnDestroyed() {
    if (_button) _button->OnClick.RemoveAll(this);
    if (_tooltipId > 0) AppManagers::Tooltips().HideTooltip(_tooltipId);
}

void ClaimableItemWidget::Initialize(Shared<ClaimableEntry> entry, float currentValue,
                                     ClaimCallback handleClaimRewardClicked, int index,
                                     Ref<SceneObject> tooltipContainer) {
    _entry = std::move(entry);
    _handleClaimRewardClicked = std::move(handleClaimRewardClicked);
    _index = index;
    _tooltipContainer = tooltipContainer;
    _claimable = _entry->Claimable(currentValue);
    RefreshState();
    SetupAds();
    DecorateSelf();
}

void ClaimableItemWidget::Refresh(float currentValue) {
    _claimable = _entry->Claimable(currentValue);
    RefreshState();
}

Ref<RectTransform> ClaimableItemWidget::GetRewardRoot(const RewardItemData* /*reward*/) const {
    return _rewardRoot ? _rewardRoot : GetObject().GetComponent<RectTransform>();
}

void ClaimableItemWidget::RefreshState() {
    if (_scoreText) _scoreText->SetText([this] { return GetRequirementText(); });
    if (_readyToClaimIndicator) _readyToClaimIndicator->GetObject().SetActive(_claimable);
    if (_notificationIconRoot) _notificationIconRoot->SetActive(_claimable && !_entry->HasEnforcedAds());
    OnRefreshState();
}

std::string ClaimableItemWidget::GetRequirementText() const {
    return FormatValue(_entry->Requirement);
}

void ClaimableItemWidget::SetupAds() {
    if (!_adsRoot) return;
    if (_entry->Claimed) return _adsRoot->SetActive(false);
    _adsRoot->SetActive(_entry->HasEnforcedAds());
    // TODO(AdsButtonWidget): animate the ad icon while claimable, and give the ad button the placement's data for one
    // request, with OnAdDonePlaying as its handler of a watched ad.
}

void ClaimableItemWidget::OnRewardClicked() {
    if (!_entry) return;
    if (_entry->Claimed) {
        if (ShowClaimedTooltip()) ShowTooltip();
    } else if (_claimable) {
        HandleUnclaimedClicked();
    } else {
        ShowTooltip();
    }
}

void ClaimableItemWidget::HandleUnclaimedClicked() {
    // TODO(AdsButtonWidget): a compulsory ad plays first unless its placement is capped, and an optional one opens
    // "ui_challenge_ad_reward_popup_view", whose answer sets MultiplierApplied. Without the ad button an entry that
    // must be paid for by an ad cannot be claimed, and an optional ad is passed over.
    if (_entry->HasEnforcedAds()) return;
    OnAdDonePlaying();
}

void ClaimableItemWidget::OnAdDonePlaying() {
    _entry->TryApplyOptionalMultiplier();
    _entry->Claimed = true;
    _claimable = false;
    if (_adsRoot) _adsRoot->SetActive(false);
    if (_handleClaimRewardClicked) _handleClaimRewardClicked(_index);
    HandleClaimed();
}

void ClaimableItemWidget::ShowTooltip() {
    TooltipIdentifier identifier = TooltipIdentifier::None;
    const Shared<TooltipData> data = CreateTooltipData(identifier);
    if (!data || !_tooltipAnchorPoint) return;
    if (_tooltipId > 0) AppManagers::Tooltips().HideTooltip(_tooltipId);
    _tooltipId =
        AppManagers::Tooltips().ForceShowTooltip(identifier, _tooltipAnchorPoint, _tooltipContainer, data).value_or(0);
}

}  // namespace Brantel::Vovezur
